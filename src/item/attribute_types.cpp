// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/attribute_types.h"

#include "core/number.h"
#include "core/table_row.h"
#include "core/yaml_scalar.h"
#include "vocabulary/names.h"
#include "vocabulary/vocabulary.h"

namespace item {
namespace {

// The slots as the game names them, in the order of attributeSlots.
constexpr std::array<std::string_view, 7> slotNames = {"全部", "主手", "副手", "头盔",
                                                       "胸甲", "护腿", "靴子"};
static_assert(slotNames.size() == attributeSlots.size());

} // namespace

mob::RowOutcome attributeRow(int slot, std::string_view key, std::string_view value,
                             std::string_view operation) {
    if (!core::tableRow(attributeSlots, slot) || key.empty())
        return mob::RowOutcome::nothing();
    if (!vocabulary::isPlainName(key) || key.find(':') != std::string_view::npos)
        return mob::RowOutcome::warn("属性类型“" + std::string(key) +
                                     "”只能由英文字母、数字和下划线组成！");
    const std::optional<std::string> number = core::decimalNumber(value);
    if (!number)
        return mob::RowOutcome::warn(attributeValueWarning);
    std::string text = "    " + std::string(key) + ": " + *number;
    if (!operation.empty())
        text += " " + std::string(operation);
    return mob::RowOutcome::add(std::move(text), slot);
}

std::string_view attributeKeyOf(std::string_view row) {
    row.remove_prefix(std::min(row.find_first_not_of(' '), row.size()));
    return row.substr(0, row.find(':'));
}

std::string duplicateAttributeWarning(const std::vector<core::ListEntry> &rows, int slot,
                                      std::string_view key, std::string_view caption) {
    const AttributeSlot *slotRow = core::tableRow(attributeSlots, slot);
    if (!slotRow)
        return {};
    // Any profile finds a term by all its names.
    const vocabulary::Profile lookup;
    const vocabulary::Term *term = vocabulary::find(vocabulary::List::Attributes, key, lookup);
    for (const core::ListEntry &row : rows) {
        if (row.tag != slot)
            continue;
        const std::string_view held = attributeKeyOf(row.text);
        if (vocabulary::sameName(held, key) ||
            (term && vocabulary::find(vocabulary::List::Attributes, held, lookup) == term))
            return "“" + std::string(slotRow->caption) + "”中已有“" + std::string(caption) +
                   "”，不能重复添加！";
    }
    return {};
}

std::string attributeListText(const core::ListEntry &row) {
    if (!core::tableRow(attributeSlots, row.tag))
        return row.text;
    const std::string_view line = row.text;
    return std::string(slotNames[static_cast<std::size_t>(row.tag)]) + " " +
           std::string(line.substr(std::min(line.find_first_not_of(' '), line.size())));
}

std::string attributeAddedStatus(int minute, int second) {
    return core::formatInteger(minute) + "分" + core::formatInteger(second) + "秒:添加属性成功!";
}

} // namespace item
