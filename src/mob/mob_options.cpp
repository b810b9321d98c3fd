// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/mob_options.h"

#include <algorithm>

#include "core/yaml_scalar.h"
#include "vocabulary/names.h"
#include "vocabulary/vocabulary.h"

namespace mob {
namespace {

using vocabulary::ValueKind;

bool isWholeNumber(std::string_view value) {
    const std::optional<std::string> number = core::decimalNumber(value);
    return number && number->find_first_of(".eE") == std::string::npos;
}

// The value as the plugin reads it, or the warning that names the field.
RowOutcome checkedValue(std::string line, const vocabulary::OptionForm &form,
                        std::string_view value) {
    switch (form.kind) {
    case ValueKind::Boolean:
        if (value == "是" || vocabulary::sameName(value, "true"))
            return RowOutcome::add(line + "true");
        if (value == "否" || vocabulary::sameName(value, "false"))
            return RowOutcome::add(line + "false");
        return RowOutcome::warn("属性数值只能是“是”或“否”！");
    case ValueKind::Number:
        if (const std::optional<std::string> number = core::decimalNumber(value))
            return RowOutcome::add(line + *number);
        return RowOutcome::warn("属性数值必须是数字！");
    case ValueKind::Integer:
        if (isWholeNumber(value))
            return RowOutcome::add(line + *core::decimalNumber(value));
        return RowOutcome::warn("属性数值必须是整数！");
    case ValueKind::Choice: {
        const auto chosen = std::ranges::find_if(form.choices, [value](std::string_view choice) {
            return vocabulary::sameName(choice, value);
        });
        if (chosen != form.choices.end())
            return RowOutcome::add(line + std::string(*chosen));
        std::string choices;
        for (const std::string_view choice : form.choices)
            choices += (choices.empty() ? "" : "、") + std::string(choice);
        return RowOutcome::warn("属性数值必须是以下之一：" + choices + "！");
    }
    case ValueKind::Text:
        break;
    }
    return RowOutcome::add(line + std::string(value));
}

} // namespace

RowOutcome addMobOption(std::string_view key, const vocabulary::OptionForm *form,
                        std::string_view value) {
    if (value.empty())
        return RowOutcome::warn(emptyOptionValueWarning);
    if (key.empty())
        return RowOutcome::nothing();
    if (!vocabulary::isPlainName(key) || key.find(':') != std::string_view::npos)
        return RowOutcome::warn("属性类型“" + std::string(key) +
                                "”只能由英文字母、数字和下划线组成！");
    std::string line(key);
    line += ": ";
    if (!form)
        return RowOutcome::add(line + std::string(value));
    return checkedValue(std::move(line), *form, value);
}

OptionPlace optionPlace(std::string_view rowKey, std::string_view entityType,
                        const vocabulary::Profile &profile) {
    const vocabulary::Term *type =
        vocabulary::find(vocabulary::List::EntityTypes, entityType, profile);
    const vocabulary::MobOption *option =
        type ? vocabulary::findOption(*type, rowKey, profile.plugin) : nullptr;
    if (!option)
        option = vocabulary::findAnyOption(rowKey, profile.plugin);
    if (!option)
        return {std::string(rowKey), "Options", {}};
    const vocabulary::OptionForm &form = vocabulary::optionForm(*option, profile.plugin);
    if (form.key.empty())
        return {std::string(rowKey), "Options",
                "属性“" + std::string(rowKey) + "”" + vocabulary::profileText(profile) +
                    " 已不再读取" +
                    (option->note.empty() ? "" : "（" + std::string(option->note) + "）") +
                    "，已按原样写入。"};
    return {std::string(form.key), form.section, {}};
}

} // namespace mob
