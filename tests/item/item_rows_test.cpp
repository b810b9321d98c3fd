// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "item/attribute_types.h"
#include "item/enchantment_types.h"

namespace {

using core::ListEntry;
using mob::RowOutcome;

TEST(AttributeRow, KeyValueAndOperation) {
    struct Case {
        int slot;
        std::string key, value, operation;
        RowOutcome row;
    };
    const std::vector<Case> cases = {
        {1, "Damage", "10", "", RowOutcome::add("    Damage: 10", 1)},
        {6, "MovementSpeed", "-0.1", "", RowOutcome::add("    MovementSpeed: -0.1", 6)},
        {0, "AttackSpeed", "１.６", "", RowOutcome::add("    AttackSpeed: 1.6", 0)},
        {1, "ATTACK_DAMAGE", "0.2", "MULTIPLY_BASE",
         RowOutcome::add("    ATTACK_DAMAGE: 0.2 MULTIPLY_BASE", 1)},
        // The value is a number, else the field is named.
        {3, "Health", "", "", RowOutcome::warn(item::attributeValueWarning)},
        {0, "AttackSpeed", "1.6x", "", RowOutcome::warn(item::attributeValueWarning)},
        {0, "AttackSpeed", "很多", "", RowOutcome::warn(item::attributeValueWarning)},
        // A name that would break the line is refused; no slot or no name gives nothing.
        {1, "Damage: 1\n", "1", "",
         RowOutcome::warn("属性类型“Damage: 1\n”只能由英文字母、数字和下划线组成！")},
        {-1, "Damage", "10", "", RowOutcome::nothing()},
        {7, "Damage", "10", "", RowOutcome::nothing()},
        {1, "", "10", "", RowOutcome::nothing()},
    };
    for (const Case &c : cases)
        EXPECT_EQ(item::attributeRow(c.slot, c.key, c.value, c.operation), c.row)
            << c.slot << " " << c.key << " [" << c.value << "]";
}

// One attribute once per slot, under whichever of its names.
TEST(AttributeRow, TheSameAttributeTwiceInASlotIsRefused) {
    const std::vector<ListEntry> rows = {{"    Damage: 10", 1}, {"    ARMOR: 2", 4}};
    EXPECT_EQ(item::duplicateAttributeWarning(rows, 1, "ATTACK_DAMAGE", "攻击伤害"),
              "“属性只在主手时生效”中已有“攻击伤害”，不能重复添加！");
    EXPECT_EQ(item::duplicateAttributeWarning(rows, 4, "armor", "盔甲值"),
              "“属性只在胸甲栏生效”中已有“盔甲值”，不能重复添加！");
    EXPECT_EQ(item::duplicateAttributeWarning(rows, 0, "Damage", "攻击伤害"), "");
    EXPECT_EQ(item::duplicateAttributeWarning(rows, 1, "Armor", "盔甲值"), "");
    EXPECT_EQ(item::duplicateAttributeWarning(rows, 9, "Damage", "攻击伤害"), "");
}

TEST(AttributeRow, StatusHasNoZeroPadding) {
    EXPECT_EQ(item::attributeAddedStatus(3, 9), "3分9秒:添加属性成功!");
    EXPECT_EQ(item::attributeAddedStatus(0, 0), "0分0秒:添加属性成功!");
    EXPECT_EQ(item::attributeAddedStatus(59, 10), "59分10秒:添加属性成功!");
}

TEST(EnchantmentRow, KeyAndAWholeLevel) {
    struct Case {
        std::string key, level;
        RowOutcome row;
    };
    const std::vector<Case> cases = {
        {"DAMAGE_ALL", "3", RowOutcome::add("DAMAGE_ALL", 3)},
        {"SHARPNESS", "5", RowOutcome::add("SHARPNESS", 5)},
        {"WATER_WORKER", "7", RowOutcome::add("WATER_WORKER", 7)}, // above the highest shown
        {"THORNS", "３", RowOutcome::add("THORNS", 3)},
        {"THORNS", "32767", RowOutcome::add("THORNS", 32767)},
        {"THORNS", "三", RowOutcome::warn(item::enchantmentLevelWarning)},
        {"THORNS", "", RowOutcome::warn(item::enchantmentLevelWarning)},
        {"THORNS", "2.5", RowOutcome::warn(item::enchantmentLevelWarning)},
        {"THORNS", "0", RowOutcome::warn(item::enchantmentLevelWarning)},
        {"THORNS", "-1", RowOutcome::warn(item::enchantmentLevelWarning)},
        {"THORNS", "32768", RowOutcome::warn(item::enchantmentLevelWarning)},
        {"THORNS", "1e3", RowOutcome::warn(item::enchantmentLevelWarning)},
        // The level is checked before the name.
        {"", "三", RowOutcome::warn(item::enchantmentLevelWarning)},
        {"", "3", RowOutcome::nothing()},
        {"A B", "3", RowOutcome::warn("附魔类型“A B”只能由英文字母、数字和下划线组成！")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(item::enchantmentRow(c.key, c.level), c.row) << c.key << " [" << c.level << "]";
}

// Two rows that write differently look different in the list.
TEST(ItemListTexts, ShowTheSlotOfAnAttributeAndTheLevelOfAnEnchantment) {
    const std::vector<std::pair<ListEntry, std::string>> attributes = {
        {{"    ATTACK_DAMAGE: 10", 1}, "主手 ATTACK_DAMAGE: 10"},
        {{"    ATTACK_DAMAGE: 10", 2}, "副手 ATTACK_DAMAGE: 10"},
        {{"    ARMOR: 2", 4}, "胸甲 ARMOR: 2"},
        {{"    LUCK: 1", 0}, "全部 LUCK: 1"},
        {{"    LUCK: 1", 7}, "    LUCK: 1"},
    };
    for (const auto &[row, shown] : attributes)
        EXPECT_EQ(item::attributeListText(row), shown) << row.text;
    EXPECT_EQ(item::enchantmentListText({"SHARPNESS", 5}), "SHARPNESS 等级5");
    EXPECT_EQ(item::enchantmentListText({"{ SHARPNESS: 5 }", core::rawRowTag}), "{ SHARPNESS: 5 }");
}

} // namespace
