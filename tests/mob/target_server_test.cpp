// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What the server reads from the files written for each target: every typed value reads back
// as typed (numbers as the number typed), or the save is refused naming the place.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "item/item_config.h"
#include "mob/mob_config.h"
#include "support/example_sheets.h"
#include "support/gbk.h"
#include "support/server_reader.h"

namespace {

using core::TargetServer;
using testsupport::ServerCharset;

constexpr std::array<TargetServer, 2> targets = {TargetServer::Mm4, TargetServer::Mm5};

testsupport::ServerTree readForTarget(const std::string &utf8, TargetServer target) {
    return target == TargetServer::Mm4
               ? testsupport::readAsServer(testsupport::gbkBytes(utf8), ServerCharset::Gbk)
               : testsupport::readAsServer(utf8, ServerCharset::Utf8);
}

mob::MobSheet dummy() {
    mob::MobSheet sheet;
    sheet.identifier = "Dummy";
    sheet.displayName = "木桩";
    sheet.health = "20";
    sheet.damage = "0";
    return sheet;
}

// One typed value put into one place of a mob sheet, and where the server finds it.
struct MobField {
    const char *place; // as the warning names it
    std::function<void(mob::MobSheet &, const std::string &)> put;
    std::string path; // in the server's tree, for the Dummy mob
};

const std::vector<MobField> mobFields = {
    {"怪物名称", [](mob::MobSheet &s, const std::string &t) { s.displayName = t; },
     "Dummy.Display"},
    {"怪物血量", [](mob::MobSheet &s, const std::string &t) { s.health = t; }, "Dummy.Health"},
    {"怪物伤害", [](mob::MobSheet &s, const std::string &t) { s.damage = t; }, "Dummy.Damage"},
    {"掉落数据列表第1行",
     [](mob::MobSheet &s, const std::string &t) { s.dropRows = {{"  - " + t}}; }, "Dummy.Drops[0]"},
    {"击杀信息列表第1行", [](mob::MobSheet &s, const std::string &t) { s.killMessageRows = {{t}}; },
     "Dummy.KillMessages[0]"},
    {"AI数据列表第1行",
     [](mob::MobSheet &s, const std::string &t) {
         s.aiRows = {{"  - " + t, 0}};
     },
     "Dummy.AIGoalSelectors[0]"},
    {"技能数据列表第1行", [](mob::MobSheet &s, const std::string &t) { s.skillRows = {{t}}; },
     "Dummy.Skills[0]"},
    {"怪物选项列表第1行",
     [](mob::MobSheet &s, const std::string &t) { s.optionRows = {{"Note: " + t}}; },
     "Dummy.Options.Note"},
};

bool takesNumbers(const MobField &field) {
    return field.place == std::string("怪物血量") || field.place == std::string("怪物伤害");
}

// Hostile texts: what the server must read for each, or the refusal's words.
struct Hostile {
    std::string typed;
    std::string readsAs; // the value the server reads; empty with refusal set
    std::string refusal; // part of the warning when the save is refused
};

const std::string lineBreak = "含有换行符或控制字符";
const std::string otherValue = "会被服务器读成别的数值";

// For text places: everything reads back as typed, line breaks are refused.
const std::vector<Hostile> textCases = {
    {"&c宝石 1 1", "&c宝石 1 1", ""},
    {"a: b", "a: b", ""},
    {"*ref", "*ref", ""},
    {"@x", "@x", ""},
    {"yes", "yes", ""},
    {"~", "~", ""},
    {"007", "007", ""},
    {"1:30", "1:30", ""},
    {"'q'", "'q'", ""},
    {"&l&n粗体&r", "&l&n粗体&r", ""},
    {"😀聞聯聰聲職", "😀聞聯聰聲職", ""},
    {"a\r\n  Health: 999999", "", lineBreak},
    {"a\tb", "", lineBreak},
};

// For option values: a yes/no word is the boolean an option wants, a number the number
// typed, a value form that is neither is refused, and any other text reads back as typed.
const std::vector<Hostile> optionCases = {
    {"yes", "true", ""},      {"false", "false", ""},  {"0.3", "0.3", ""},
    {"０.５", "0.5", ""},     {"007", "", otherValue}, {"1:30", "", otherValue},
    {"&c宝石", "&c宝石", ""}, {"a: b", "a: b", ""},    {"~", "~", ""},
    {"a\nb", "", lineBreak},
};

// For number places: decimal numbers read as typed, other value forms are refused, and so is
// a number with a character the server cannot read beside it.
const std::vector<Hostile> numberCases = {
    {"200", "200", ""},       {"0.5", "0.5", ""},        {"１２", "12", ""},
    {"-3", "-3", ""},         {"010", "", otherValue},   {"1_000", "", otherValue},
    {"0x1F", "", otherValue}, {"12:30", "", otherValue}, {"2024-01-01", "", otherValue},
    {"yes", "", otherValue},  {"abc", "abc", ""},        {"&c", "&c", ""},
    {"a\nb", "", lineBreak},  {"1\r", "", lineBreak},    {"\xE2\x80\xA8-1", "", lineBreak},
};

// Health, damage and an item's durability are numbers: anything else is refused as none.
const std::string notNumber = "不是数字";
const std::vector<Hostile> strictNumberCases = {
    {"200", "200", ""},      {"0.5", "0.5", ""},       {"１２", "12", ""},
    {"-3", "-3", ""},        {"010", "", notNumber},   {"1_000", "", notNumber},
    {"0x1F", "", notNumber}, {"12:30", "", notNumber}, {"2024-01-01", "", notNumber},
    {"yes", "", notNumber},  {"abc", "", notNumber},   {"很多", "", notNumber},
    {"a\nb", "", notNumber}, {"1\r", "", notNumber},   {"\xE2\x80\xA8-1", "", notNumber},
};

TEST(TargetServerFiles, EveryMobFieldReadsBackAsTypedOrIsRefused) {
    SKIP_WITHOUT_SERVER_READER();
    for (const TargetServer target : targets) {
        for (const MobField &field : mobFields) {
            const bool number = takesNumbers(field);
            const bool option = field.path == "Dummy.Options.Note";
            for (const Hostile &c : number ? strictNumberCases : option ? optionCases : textCases) {
                if (field.place == std::string("怪物名称") && c.typed == "a\tb")
                    continue; // covered by the line-break case
                SCOPED_TRACE(std::string(field.place) + " [" + c.typed + "] target " +
                             (target == TargetServer::Mm4 ? "mm4" : "mm5"));
                mob::MobSheet sheet = dummy();
                field.put(sheet, c.typed);
                const mob::MobGeneration generation = mob::generateMobConfig(sheet, "", target);
                if (!c.refusal.empty()) {
                    EXPECT_NE(generation.warning.find(field.place), std::string::npos)
                        << generation.warning;
                    EXPECT_NE(generation.warning.find(c.refusal), std::string::npos)
                        << generation.warning;
                    EXPECT_TRUE(generation.text.empty());
                    continue;
                }
                if (target == TargetServer::Mm4 && c.typed.find("😀") != std::string::npos)
                    continue; // GBK lacks it: the save names it, see the window tests
                ASSERT_TRUE(generation.ready()) << generation.warning;
                const testsupport::ServerTree tree = readForTarget(generation.text, target);
                ASSERT_TRUE(tree.loaded()) << tree.error << "\n" << generation.text;
                const testsupport::ServerLeaf *leaf = tree.find(field.path);
                ASSERT_NE(leaf, nullptr) << tree.dump();
                EXPECT_EQ(leaf->value, c.readsAs) << tree.dump();
                EXPECT_EQ(tree.find("Dummy.Health")->value,
                          number && field.path == "Dummy.Health" ? c.readsAs : "20");
            }
        }
    }
}

TEST(TargetServerFiles, IdentifiersTheServerWouldReadOtherwiseAreRefused) {
    SKIP_WITHOUT_SERVER_READER();
    const std::vector<std::pair<std::string, bool>> cases = {
        {"boss.1", false}, {"007", false},  {"yes", false}, {"~", false},
        {"My Mob", false}, {"a\nb", false}, {"Boss", true}, {"&boss", true},
        {"骷髅王", true},  {"a:b", true},   {"a#b", true},  {"a\\b", true},
    };
    for (const TargetServer target : targets) {
        for (const auto &[identifier, accepted] : cases) {
            SCOPED_TRACE(identifier);
            mob::MobSheet sheet = dummy();
            sheet.identifier = identifier;
            const mob::MobGeneration generation = mob::generateMobConfig(sheet, "", target);
            ASSERT_EQ(generation.ready(), accepted) << generation.warning;
            if (!accepted) {
                EXPECT_TRUE(generation.warning.starts_with("怪物编号“")) << generation.warning;
                continue;
            }
            const testsupport::ServerTree tree = readForTarget(generation.text, target);
            ASSERT_NE(tree.find(identifier + ".Type"), nullptr) << tree.dump();
        }
    }
}

TEST(TargetServerFiles, ItemFieldsReadBackAsTypedOrAreRefused) {
    SKIP_WITHOUT_SERVER_READER();
    for (const TargetServer target : targets) {
        for (const Hostile &c : textCases) {
            if (target == TargetServer::Mm4 && c.typed.find("😀") != std::string::npos)
                continue;
            SCOPED_TRACE(c.typed);
            item::ItemSheet sheet;
            sheet.identifier = "Gem";
            sheet.material = c.typed;
            sheet.displayName = c.typed;
            sheet.description = "first\r\n" + c.typed;
            // The dialog offers only its table's keys; a row is checked as composed all the same.
            sheet.enchantmentRows = {{c.typed, 3}};
            const item::ItemGeneration generation = item::generateItemConfig(sheet, target);
            if (!c.refusal.empty()) {
                EXPECT_NE(generation.warning.find(c.refusal), std::string::npos);
                continue;
            }
            ASSERT_TRUE(generation.ready()) << generation.warning;
            const testsupport::ServerTree tree = readForTarget(generation.text, target);
            ASSERT_TRUE(tree.loaded()) << tree.error;
            for (const char *path : {"Gem.Id", "Gem.Display", "Gem.Lore[1]"}) {
                const testsupport::ServerLeaf *leaf = tree.find(path);
                ASSERT_NE(leaf, nullptr) << path << "\n" << tree.dump();
                EXPECT_EQ(leaf->value, c.readsAs) << path;
            }
            const testsupport::ServerLeaf *enchantment = tree.find("Gem.Enchantments[0]");
            ASSERT_NE(enchantment, nullptr) << tree.dump();
            EXPECT_EQ(enchantment->value, c.readsAs + (target == TargetServer::Mm4 ? ":3" : " 3"));
        }
        // The Data of MythicMobs 4, the Durability of MythicMobs 5.
        const std::string durability = target == TargetServer::Mm4 ? "Gem.Data" : "Gem.Durability";
        for (const Hostile &c : strictNumberCases) {
            SCOPED_TRACE(c.typed);
            item::ItemSheet sheet;
            sheet.identifier = "Gem";
            sheet.dataValue = c.typed;
            const item::ItemGeneration generation = item::generateItemConfig(sheet, target);
            if (!c.refusal.empty()) {
                EXPECT_NE(generation.warning.find("物品耐久“"), std::string::npos);
                EXPECT_NE(generation.warning.find(c.refusal), std::string::npos);
                continue;
            }
            const testsupport::ServerTree tree = readForTarget(generation.text, target);
            EXPECT_EQ(tree.find(durability)->value, c.readsAs) << tree.dump();
        }
        // Rows of files written by hand keep what the plugin reads there, ranges and all.
        for (const Hostile &c : numberCases) {
            SCOPED_TRACE(c.typed);
            item::ItemSheet sheet;
            sheet.identifier = "Gem";
            sheet.attributeRows = {{"    Damage: " + c.typed, 1}};
            const item::ItemGeneration generation = item::generateItemConfig(sheet, target);
            if (!c.refusal.empty()) {
                EXPECT_NE(generation.warning.find(c.refusal), std::string::npos);
                continue;
            }
            const testsupport::ServerTree tree = readForTarget(generation.text, target);
            const std::string attribute = target == TargetServer::Mm4
                                              ? "Gem.Attributes.MainHand.Damage"
                                              : "Gem.Attributes.MainHand.ATTACK_DAMAGE";
            EXPECT_EQ(tree.find(attribute)->value, c.readsAs) << tree.dump();
        }
    }
}

// The worked examples written for MythicMobs 5 on the newest release: its syntax and its names,
// as the server reads them.
TEST(TargetServerFiles, WorkedExamplesForTheNewestProfile) {
    SKIP_WITHOUT_SERVER_READER();
    const auto leaves = [](const std::string &text) {
        std::vector<std::string> out;
        for (const testsupport::ServerLeaf &leaf : readForTarget(text, TargetServer::Mm5).leaves)
            if (leaf.type != "section" && leaf.type != "list")
                out.push_back(leaf.path + " " + leaf.value);
        return out;
    };
    // The sheet shows MythicMobs 5 lists top row first: switching the target turns them over.
    const mob::MobSheet king = testsupport::mobSheetOf(testsupport::skeletonKing());
    // The lists as MythicMobs 5 shows them, top row first as the file holds them.
    mob::MobSheet kingShownForMm5 = king;
    mob::reverseBottomUpLists(kingShownForMm5);
    EXPECT_EQ(leaves(mob::generateMobConfig(kingShownForMm5, "", TargetServer::Mm5).text),
              (std::vector<std::string>{
                  "SkeletonKing.Type SKELETON",
                  "SkeletonKing.Display &c骷髅之王",
                  "SkeletonKing.Health 200",
                  "SkeletonKing.Damage 8",
                  "SkeletonKing.Drops[0] exp 10 1",
                  "SkeletonKing.Drops[1] diamond 2 0.5",
                  "SkeletonKing.Drops[2] money 50 0.25",
                  "SkeletonKing.Equipment[0] IRON_CHESTPLATE CHEST",
                  "SkeletonKing.Equipment[1] BOW HAND",
                  "SkeletonKing.Equipment[2] GOLDEN_HELMET HEAD",
                  "SkeletonKing.Options.ShowHealth true",
                  "SkeletonKing.Options.MovementSpeed 0.3",
                  "SkeletonKing.KillMessages[0] 骷髅之王又赢了",
                  "SkeletonKing.KillMessages[1] <target.name>被骷髅之王击杀了",
                  "SkeletonKing.AIGoalSelectors[0] meleeattack",
                  "SkeletonKing.AIGoalSelectors[1] clear",
                  "SkeletonKing.AITargetSelectors[0] players",
                  "SkeletonKing.AITargetSelectors[1] clear",
              }));

    item::ItemSheet sword = testsupport::itemSheetOf(testsupport::fireSword());
    item::reverseBottomUpLists(sword);
    EXPECT_EQ(leaves(item::generateItemConfig(sword, TargetServer::Mm5).text),
              (std::vector<std::string>{
                  "FireSword.Id DIAMOND_SWORD",
                  "FireSword.Durability 0",
                  "FireSword.Display &c烈焰之剑",
                  "FireSword.Lore[0] 第一行",
                  "FireSword.Lore[1] 第二行",
                  "FireSword.Attributes.All.MOVEMENT_SPEED 0.1",
                  "FireSword.Attributes.MainHand.ATTACK_SPEED 1.6",
                  "FireSword.Attributes.MainHand.ATTACK_DAMAGE 10",
                  "FireSword.Enchantments[0] SHARPNESS 5",
                  "FireSword.Enchantments[1] FIRE_ASPECT 2",
              }));
}

TEST(TargetServerFiles, RenamedOptionKeysForMythicMobs5) {
    mob::MobSheet sheet = dummy();
    sheet.optionRows = {{"VillagerType: FARMER"},
                        {"HorseSaddled: true"},
                        {"HorseTamed: true"},
                        {"HorseCarryingChest: false"},
                        {"MovementSpeed: 0.3"}};
    const std::string oldText = mob::generateMobConfig(sheet, "", TargetServer::Mm4).text;
    const std::string newText = mob::generateMobConfig(sheet, "", TargetServer::Mm5).text;
    EXPECT_NE(oldText.find("    MovementSpeed: 0.3\r\n    HorseCarryingChest: false\r\n"
                           "    HorseTamed: true\r\n    HorseSaddled: true\r\n"
                           "    VillagerType: FARMER\r\n"),
              std::string::npos);
    // For MythicMobs 5 in the order shown.
    EXPECT_NE(newText.find("    Profession: FARMER\r\n    Saddled: true\r\n    Tamed: true\r\n"
                           "    CarryingChest: false\r\n    MovementSpeed: 0.3\r\n"),
              std::string::npos);
}

} // namespace
