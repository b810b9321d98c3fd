// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_entry.h"
#include "mob/row_outcome.h"

namespace item {

struct AttributeSlot {
    std::string_view caption;
    std::string_view key; // the section the plugin reads the slot's attributes from
};

// The rows of the slot drop-down list; the row index is the tag of an attribute row.
inline constexpr std::array<AttributeSlot, 7> attributeSlots = {{
    {"属性在所有装备栏生效", "All"},
    {"属性只在主手时生效", "MainHand"},
    {"属性只在副手时生效", "OffHand"},
    {"属性只在头盔栏生效", "Head"},
    {"属性只在胸甲栏生效", "Chest"},
    {"属性只在护腿栏生效", "Legs"},
    {"属性只在靴子栏生效", "Feet"},
}};

inline constexpr std::string_view attributeValueWarning = "属性数值必须是数字！";

// The row for the selected slot, an attribute name (one word), the value typed, which must be a
// number, and an operation of MythicMobs 5 (empty for its default, ADD): "    ATTACK_DAMAGE: 10"
// or "    ATTACK_DAMAGE: 0.1 MULTIPLY", tagged with the slot. No slot or no name gives nothing.
mob::RowOutcome attributeRow(int slot, std::string_view key, std::string_view value,
                             std::string_view operation);

// The attribute name a row holds ("ATTACK_DAMAGE" of "    ATTACK_DAMAGE: 10").
std::string_view attributeKeyOf(std::string_view row);

// The warning for a row of a slot whose list already holds a row of the same attribute (under
// any of its names) ("“属性只在主手时生效”中已有“攻击伤害”"), which would be a second key of
// the same name in the file; empty when there is none, or when the slot is no row.
std::string duplicateAttributeWarning(const std::vector<core::ListEntry> &rows, int slot,
                                      std::string_view key, std::string_view caption);

// What the list shows of a row: the slot as the game names it before the line, "主手 Damage: 5";
// a row of no slot shows its text.
std::string attributeListText(const core::ListEntry &row);

// "3分9秒:添加属性成功!": minute and second without zero padding.
std::string attributeAddedStatus(int minute, int second);

} // namespace item
