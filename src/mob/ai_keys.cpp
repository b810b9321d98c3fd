// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/ai_keys.h"

#include "core/yaml_scalar.h"
#include "vocabulary/names.h"

namespace mob {
namespace {

constexpr std::string_view listMarker = "  - ";

bool isWholeNumber(std::string_view text) {
    const std::optional<std::string> number = core::decimalNumber(text);
    return number && number->find_first_of(".eE") == std::string::npos;
}

std::string_view firstWord(std::string_view text) {
    return text.substr(0, text.find(' '));
}

} // namespace

RowOutcome addAiLine(vocabulary::AiList list, std::string_view name, std::string_view argument,
                     std::string_view priority, core::TargetServer plugin) {
    const bool takesPriority = vocabulary::aiTakesPriority(plugin);
    if (takesPriority && priority.empty())
        return RowOutcome::warn(emptyAiPriorityWarning);
    if (takesPriority && !isWholeNumber(priority))
        return RowOutcome::warn(aiPriorityNotWholeWarning);
    if (name.empty())
        return RowOutcome::nothing();
    if (!vocabulary::isPlainName(name))
        return RowOutcome::warn("AI类型“" + std::string(name) +
                                "”只能由英文字母、数字和下划线组成！");
    std::string line(listMarker);
    if (takesPriority) {
        line += *core::decimalNumber(priority);
        line += ' ';
    }
    line += name;
    if (!argument.empty()) {
        line += ' ';
        line += argument;
    }
    return RowOutcome::add(std::move(line),
                           list == vocabulary::AiList::Goals ? aiGoalTag : aiTargetTag);
}

AiEntry aiEntryFor(std::string_view rowText, vocabulary::AiList list, core::TargetServer plugin,
                   std::string_view place) {
    std::string_view entry = rowText;
    if (entry.starts_with(listMarker))
        entry.remove_prefix(listMarker.size());
    std::string_view priority;
    std::string_view rest = entry;
    if (isWholeNumber(firstWord(entry)) && firstWord(entry).size() < entry.size()) {
        priority = firstWord(entry);
        rest = entry.substr(priority.size() + 1);
    }
    const std::string_view name = firstWord(rest);
    const vocabulary::AiSelector *selector = vocabulary::findAiSelector(list, name);
    const std::string_view written = selector ? vocabulary::aiName(*selector, plugin) : "";
    if (written.empty()) {
        if (!selector)
            return {std::string(entry), {}};
        return {std::string(entry),
                std::string(place) + "“" + std::string(name) + "”" +
                    (plugin == core::TargetServer::Mm4 ? "MythicMobs 4 没有"
                                                       : "MythicMobs 5 已不再读取") +
                    "，已按原样写入。"};
    }
    std::string text;
    if (!priority.empty() && vocabulary::aiTakesPriority(plugin)) {
        text += priority;
        text += ' ';
    }
    text += written;
    text += rest.substr(name.size());
    return {std::move(text), {}};
}

} // namespace mob
