// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/item_config.h"

#include <gtest/gtest.h>

// The cross build for Windows has no yaml-cpp.
#ifdef VELTRANE_YAML_CPP
#include "support/yaml_read.h"
#endif

namespace {

// The text of a sheet for MythicMobs 4, which every example here must give.
std::string itemText(const item::ItemSheet &sheet) {
    const item::ItemGeneration generation =
        item::generateItemConfig(sheet, core::TargetServer::Mm4);
    EXPECT_TRUE(generation.ready()) << generation.warning;
    return generation.text;
}

std::string loreBlock(std::string_view description) {
    core::ValueWriter writer;
    return item::buildLoreBlock(description, writer);
}

std::string attributeBlock(const std::vector<core::ListEntry> &rows) {
    core::ValueWriter writer;
    return item::buildAttributeBlock(rows, core::TargetServer::Mm4, writer);
}

std::string enchantmentBlock(const std::vector<core::ListEntry> &rows) {
    core::ValueWriter writer;
    return item::buildEnchantmentBlock(rows, core::TargetServer::Mm4, writer);
}

using core::ListEntry;
using item::ItemSheet;
using Rows = std::vector<ListEntry>;

ItemSheet fireSwordSheet() {
    ItemSheet sheet;
    sheet.identifier = "FireSword";
    sheet.material = "DIAMOND_SWORD";
    sheet.dataValue = "0";
    sheet.displayName = "&c烈焰之剑";
    sheet.description = "第一行\r\n第二行";
    sheet.attributeRows = {
        {"    Damage: 10", 1}, {"    AttackSpeed: 1.6", 1}, {"    MovementSpeed: 0.1", 0}};
    sheet.enchantmentRows = {{"FIRE_ASPECT", 2}, {"DAMAGE_ALL", 5}};
    return sheet;
}

// The display name starts with a colour code, so it is quoted; otherwise it would read back
// as an anchor with no value. The slot sections stand under their parent key Attributes,
// each header four blanks deep and its rows six.
TEST(ItemConfigExamples, FireSword) {
    EXPECT_EQ(itemText(fireSwordSheet()), "FireSword:\r\n"
                                          "  Id: DIAMOND_SWORD\r\n"
                                          "  Data: 0\r\n"
                                          "  Display: '&c烈焰之剑'\r\n"
                                          "  Lore:\r\n"
                                          "  - 第一行\r\n"
                                          "  - 第二行\r\n"
                                          "\r\n"
                                          "  Attributes:\r\n"
                                          "    All:\r\n"
                                          "      MovementSpeed: 0.1\r\n"
                                          "    MainHand:\r\n"
                                          "      AttackSpeed: 1.6\r\n"
                                          "      Damage: 10\r\n"
                                          "\r\n"
                                          "  Enchantments:\r\n"
                                          "  - DAMAGE_ALL:5\r\n"
                                          "  - FIRE_ASPECT:2\r\n");
}

// Quoted display name for the same reason as above; the Data line keeps its trailing blank.
TEST(ItemConfigExamples, GemWithEmptyDataAndOnlyAnEnchantment) {
    ItemSheet sheet;
    sheet.identifier = "Gem";
    sheet.material = "EMERALD";
    sheet.displayName = "&a宝石";
    sheet.enchantmentRows = {{"DURABILITY", 3}};
    EXPECT_EQ(itemText(sheet), "Gem:\r\n"
                               "  Id: EMERALD\r\n"
                               "  Data: \r\n"
                               "  Display: '&a宝石'\r\n"
                               "\r\n"
                               "\r\n"
                               "  Enchantments:\r\n"
                               "  - DURABILITY:3\r\n");
}

TEST(ItemConfigExamples, OnlyAnIdentifierGivesTheBaseLinesAndTwoEmptyLines) {
    ItemSheet sheet;
    sheet.identifier = "Stone";
    EXPECT_EQ(itemText(sheet), "Stone:\r\n  Id: \r\n  Data: \r\n  Display: \r\n\r\n\r\n");
}

TEST(ItemConfigExamples, AnEmptyIdentifierIsRefusedLikeTheMobOne) {
    EXPECT_EQ(item::generateItemConfig(ItemSheet{}, core::TargetServer::Mm4).warning,
              "请输入物品编号!");
}

TEST(ItemConfigLore, OneEntryPerLineBetweenCrLf) {
    // Empty lines and lines that would not read back as typed are quoted.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ""},
        {"A", "  - A\r\n"},
        {"A\r\n", "  - A\r\n"},
        {"\r\n", "  - ''\r\n"},
        {"A\r\n\r\nB", "  - A\r\n  - ''\r\n  - B\r\n"},
        {"A\r\n\r\n", "  - A\r\n  - ''\r\n"},
        {"第一行\r\n第二行", "  - 第一行\r\n  - 第二行\r\n"},
        {"  ", "  - '  '\r\n"},
        {"&7锋利 #1\r\n'&c剑'\r\nit's", "  - '&7锋利 #1'\r\n  - '''&c剑'''\r\n  - it's\r\n"},
        {"100\r\nyes", "  - '100'\r\n  - 'yes'\r\n"},
    };
    for (const auto &[description, entries] : cases) {
        const std::string block = loreBlock(description);
        EXPECT_EQ(block, entries.empty() ? "" : "  Lore:\r\n" + entries) << description;
    }
}

TEST(ItemConfigAttributes, SectionsInSlotOrderRowsFromTheBottomUp) {
    const std::vector<std::pair<Rows, std::string>> cases = {
        {{}, ""},
        {{{"    Armor: 2", 3}}, "    Head:\r\n      Armor: 2\r\n"},
        {{{"    a", 6}, {"    b", 0}}, "    All:\r\n      b\r\n    Feet:\r\n      a\r\n"},
        {{{"    A", 4}, {"    B", 4}}, "    Chest:\r\n      B\r\n      A\r\n"},
        {{{"    Luck: 1", 5}}, "    Legs:\r\n      Luck: 1\r\n"},
        {{{"    a", 2}, {"    b", 1}, {"    c", 2}, {"    d", 1}},
         "    MainHand:\r\n      d\r\n      b\r\n    OffHand:\r\n      c\r\n      a\r\n"},
        {{{"    x", 7}, {"    y", -1}, {"    z", 3}}, "    Head:\r\n      z\r\n"},
        {{{"    x", 7}}, ""}, // no row of a known slot: no parent key either
        {{{"    Health: ", 3}}, "    Head:\r\n      Health: \r\n"},
    };
    for (const auto &[rows, sections] : cases)
        EXPECT_EQ(attributeBlock(rows), sections.empty() ? "" : "  Attributes:\r\n" + sections);
}

// For MythicMobs 5 the rows come as shown, each slot where its first row is.
TEST(ItemConfigAttributes, ForMythicMobs5SectionsAndRowsInTheOrderShown) {
    const std::vector<std::pair<Rows, std::string>> cases = {
        {{{"    a", 6}, {"    b", 0}}, "    Feet:\r\n      a\r\n    All:\r\n      b\r\n"},
        {{{"    A", 4}, {"    B", 4}}, "    Chest:\r\n      A\r\n      B\r\n"},
        {{{"    a", 2}, {"    b", 1}, {"    c", 2}, {"    d", 1}},
         "    OffHand:\r\n      a\r\n      c\r\n    MainHand:\r\n      b\r\n      d\r\n"},
        {{{"    x", 7}, {"    y", -1}, {"    z", 3}}, "    Head:\r\n      z\r\n"},
    };
    for (const auto &[rows, sections] : cases) {
        core::ValueWriter writer;
        EXPECT_EQ(item::buildAttributeBlock(rows, core::TargetServer::Mm5, writer),
                  "  Attributes:\r\n" + sections);
    }
    core::ValueWriter writer;
    EXPECT_EQ(
        item::buildEnchantmentBlock({{"LURE", 1}, {"LUCK", 3}}, core::TargetServer::Mm5, writer),
        "  Enchantments:\r\n  - LURE 1\r\n  - LUCK_OF_THE_SEA 3\r\n");
}

TEST(ItemConfigEnchantments, KeyColonLevelFromTheBottomUp) {
    const std::vector<std::pair<Rows, std::string>> cases = {
        {{}, ""},
        {{{"DAMAGE_ALL", 3}}, "  - DAMAGE_ALL:3\r\n"},
        {{{"THORNS", 0}}, "  - THORNS:0\r\n"},
        {{{"THORNS", -1}, {"LURE", 2147483647}, {"LUCK", -2147483647 - 1}},
         "  - LUCK:-2147483648\r\n  - LURE:2147483647\r\n  - THORNS:-1\r\n"},
        {{{"MENDING", 1}, {"MENDING", 1}}, "  - MENDING:1\r\n  - MENDING:1\r\n"},
        // Quoted as the composed entry, between rows written as they are.
        {{{"LURE", 1}, {"&x", 2}, {"LUCK", 3}}, "  - LUCK:3\r\n  - '&x:2'\r\n  - LURE:1\r\n"},
        {{{"'x", 1}}, "  - '''x:1'\r\n"},
        {{{"a #b", 4}}, "  - 'a #b:4'\r\n"},
    };
    for (const auto &[rows, lines] : cases)
        EXPECT_EQ(enchantmentBlock(rows), lines.empty() ? "" : "  Enchantments:\r\n" + lines);
}

TEST(ItemConfigDisplayName, QuotedOnlyWhenItWouldNotReadBackAsTyped) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"Sword", "Sword"},
        {"烈焰之剑", "烈焰之剑"},
        {"Bob's sword", "Bob's sword"},
        {"&c剑", "'&c剑'"},
        {"'&c剑'", "'''&c剑'''"}, // the user's quotes are part of the name
        {"007", "'007'"},
        {"'&c剑' x", "'''&c剑'' x'"}, // not one quoted scalar: quoted as a whole
        {"Key: value", "'Key: value'"},
        {" 剑", "' 剑'"},
        {"", ""}, // no value: the item keeps its default name
    };
    for (const auto &[name, written] : cases) {
        ItemSheet sheet;
        sheet.identifier = "Sword";
        sheet.displayName = name;
        EXPECT_NE(itemText(sheet).find("\r\n  Display: " + written + "\r\n"), std::string::npos)
            << name;
    }
}

TEST(ItemConfigFields, OtherFieldsAndRowsAreQuotedWhereTheyWouldNotReadBack) {
    ItemSheet sheet;
    sheet.identifier = "&a剑";
    sheet.material = " &x";
    sheet.dataValue = "１";
    sheet.attributeRows = {{"    Damage: &1 #x", 0}, {"    Armor: ２", 0}};
    sheet.enchantmentRows = {{"23", 3}};
    const std::string text = itemText(sheet);
    EXPECT_TRUE(text.starts_with("'&a剑':\r\n  Id: ' &x'\r\n  Data: 1\r\n  Display: \r\n")) << text;
    EXPECT_NE(text.find("\r\n      Armor: 2\r\n      Damage: '&1 #x'\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n  - '23:3'\r\n"), std::string::npos); // else read as 1383
}

#ifdef VELTRANE_YAML_CPP
TEST(ItemConfigYaml, EveryPartReadsBackUnderThePluginsKeys) {
    ItemSheet sheet = fireSwordSheet();
    sheet.displayName = "&6Bob's \"剑\" # : [x]";
    sheet.description = "&7第一行\r\n\r\n'&c引号'\r\n- 列表: 值 #注释\r\n 前后空格 \r\nno\r\n~";
    sheet.attributeRows.push_back({"    Armor: 5", 5});
    sheet.attributeRows.push_back({"    Health: 4", 6});
    sheet.enchantmentRows.push_back({"DIG_SPEED", -3});

    const YAML::Node root = testsupport::readYaml(itemText(sheet));
    const YAML::Node item = root["FireSword"];
    ASSERT_TRUE(item.IsMap());
    EXPECT_EQ(item["Id"].as<std::string>(), "DIAMOND_SWORD");
    EXPECT_EQ(item["Data"].as<int>(), 0);
    EXPECT_EQ(item["Display"].as<std::string>(), sheet.displayName);

    // Every line reads back as typed, the user's quotes included.
    const std::vector<std::string> lore = {"&7第一行",   "",   "'&c引号'", "- 列表: 值 #注释",
                                           " 前后空格 ", "no", "~"};
    ASSERT_TRUE(item["Lore"].IsSequence());
    ASSERT_EQ(item["Lore"].size(), lore.size());
    for (std::size_t i = 0; i < lore.size(); ++i) {
        ASSERT_TRUE(item["Lore"][i].IsScalar()) << i;
        EXPECT_EQ(item["Lore"][i].as<std::string>(), lore[i]) << i;
    }

    const YAML::Node attributes = item["Attributes"];
    ASSERT_TRUE(attributes.IsMap());
    EXPECT_EQ(attributes.size(), 4u);
    EXPECT_EQ(attributes["All"]["MovementSpeed"].as<double>(), 0.1);
    EXPECT_EQ(attributes["MainHand"]["AttackSpeed"].as<double>(), 1.6);
    EXPECT_EQ(attributes["MainHand"]["Damage"].as<int>(), 10);
    EXPECT_EQ(attributes["Legs"]["Armor"].as<int>(), 5);
    EXPECT_EQ(attributes["Feet"]["Health"].as<int>(), 4);

    const std::vector<std::string> enchantments = {"DIG_SPEED:-3", "DAMAGE_ALL:5", "FIRE_ASPECT:2"};
    ASSERT_EQ(item["Enchantments"].size(), enchantments.size());
    for (std::size_t i = 0; i < enchantments.size(); ++i)
        EXPECT_EQ(item["Enchantments"][i].as<std::string>(), enchantments[i]);
}
#endif

TEST(ItemSheetTexts, EveryPlaceIsNamed) {
    ItemSheet sheet = fireSwordSheet();
    sheet.description = "甲\r\n\r\n丙\r\n";
    std::vector<std::pair<std::string, std::string>> named;
    for (const core::NamedText &text : item::itemSheetTexts(sheet))
        named.emplace_back(text.place, std::string(text.text));
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"物品编号", "FireSword"},
        {"物品种类", "DIAMOND_SWORD"},
        {"物品耐久", "0"},
        {"物品名称", "&c烈焰之剑"},
        {"物品描述第1行", "甲"},
        {"物品描述第2行", ""},
        {"物品描述第3行", "丙"},
        {"物品属性列表第1行", "    Damage: 10"},
        {"物品属性列表第2行", "    AttackSpeed: 1.6"},
        {"物品属性列表第3行", "    MovementSpeed: 0.1"},
        {"物品附魔列表第1行", "FIRE_ASPECT"},
        {"物品附魔列表第2行", "DAMAGE_ALL"},
    };
    EXPECT_EQ(named, expected);
}

} // namespace
