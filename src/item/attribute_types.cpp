// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/attribute_types.h"

#include "core/number.h"
#include "core/table_row.h"

namespace item {
namespace {

// The slots as the game names them, in the order of attributeSlots.
constexpr std::array<std::string_view, 7> slotNames = {"全部", "主手", "副手", "头盔",
                                                       "胸甲", "护腿", "靴子"};
static_assert(slotNames.size() == attributeSlots.size());

} // namespace

std::optional<core::ListEntry> attributeRow(int slot, int type, std::string_view value) {
    const AttributeType *attribute = core::tableRow(attributeTypes, type);
    if (!core::tableRow(attributeSlots, slot) || !attribute)
        return std::nullopt;
    std::string text(attribute->linePrefix);
    text += value;
    return core::ListEntry{std::move(text), slot};
}

std::string duplicateAttributeWarning(const std::vector<core::ListEntry> &rows, int slot,
                                      int type) {
    const AttributeSlot *slotRow = core::tableRow(attributeSlots, slot);
    const AttributeType *attribute = core::tableRow(attributeTypes, type);
    if (!slotRow || !attribute)
        return {};
    for (const core::ListEntry &row : rows)
        if (row.tag == slot && std::string_view(row.text).starts_with(attribute->linePrefix))
            return "“" + std::string(slotRow->caption) + "”中已有“" +
                   std::string(attribute->caption) + "”，不能重复添加！";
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
