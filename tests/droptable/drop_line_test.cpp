// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "droptable/drop_line.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "droptable/drop_types.h"

namespace {

using core::TargetServer;
using droptable::DropLine;
using mob::RowOutcome;

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::size_t type(std::string_view key) {
    const auto row = droptable::dropTypeRow(key);
    EXPECT_TRUE(row) << key;
    return row.value_or(0);
}

TEST(DropTypes, SpellingsAreUniqueAndRowsConsistent) {
    std::set<std::string> spellings;
    std::set<std::string_view> captions;
    for (const droptable::DropType &row : droptable::dropTypes) {
        SCOPED_TRACE(row.caption);
        EXPECT_TRUE(captions.insert(row.caption).second);
        EXPECT_LE(row.mm4Attributes, row.attributes.size());
        // A line needs a key, a name or both to begin with.
        EXPECT_FALSE(row.key.empty() && row.nameCaption.empty());
        if (!row.key.empty()) {
            EXPECT_TRUE(spellings.insert(lowered(row.key)).second);
        }
        for (const std::string_view alias : skill::commaEntries(row.aliases))
            EXPECT_TRUE(spellings.insert(lowered(alias)).second) << alias;
    }
    for (const std::size_t named :
         {droptable::vanillaItemRow, droptable::mythicItemRow, droptable::dropTableRow})
        EXPECT_TRUE(droptable::dropTypes[named].key.empty());
}

struct AmountCase {
    const char *text;
    bool whole;
    bool accepted;
};

// Amounts as drops/Drops writes them: a number or a range with "-" or "to"; the right end is
// never reached, so a range must grow.
TEST(DropAmount, AcceptsNumbersAndGrowingRanges) {
    const AmountCase cases[] = {
        {"1", true, true},    {"1-3", true, true},  {"100to600", true, true},
        {"0", true, true},    {"3-1", true, false}, {"2-2", true, false},
        {"1.5", true, false}, {"1.5", false, true}, {"0.5to2.5", false, true},
        {"-1", true, false},  {"1-", true, false},  {"to3", true, false},
        {"a", true, false},   {"", true, false},    {"1to3to5", true, false},
    };
    for (const AmountCase &c : cases)
        EXPECT_EQ(droptable::isDropAmount(c.text, c.whole), c.accepted)
            << c.text << (c.whole ? " whole" : "");
    for (const auto &[text, accepted] : std::vector<std::pair<std::string, bool>>{{"0.5", true},
                                                                                  {"1", true},
                                                                                  {"0", true},
                                                                                  {"10%", true},
                                                                                  {"100%", true},
                                                                                  {"100.5%", false},
                                                                                  {"1.01", false},
                                                                                  {"-0.5", false},
                                                                                  {"%", false},
                                                                                  {"50", false}})
        EXPECT_EQ(droptable::isDropChance(text), accepted) << text;
}

struct ComposeCase {
    const char *what;
    DropLine line;
    TargetServer target;
    std::string expected;
};

TEST(DropLineCompose, WritesTheDocumentedForms) {
    const std::vector<ComposeCase> cases = {
        {"vanilla item with range and chance",
         {.type = droptable::vanillaItemRow, .name = "DIAMOND", .amount = "1-3", .chance = "0.5"},
         TargetServer::Mm4,
         "DIAMOND 1-3 0.5"},
        {"exp with a percentage chance",
         {.type = type("exp"), .amount = "100to600", .chance = "12%"},
         TargetServer::Mm4,
         "exp 100to600 12%"},
        {"drop table by name alone",
         {.type = droptable::dropTableRow, .name = "rare_snowsword_droptable"},
         TargetServer::Mm4,
         "rare_snowsword_droptable"},
        {"money takes a fraction",
         {.type = type("money"), .amount = "１５．５"},
         TargetServer::Mm4,
         "money 15.5"},
        {"command with its attributes, quoted",
         {.type = type("cmd"),
          .attributes = {{0, "say Hello <drop.amount>"}, {3, "true"}},
          .amount = "1-10",
          .chance = "1"},
         TargetServer::Mm5,
         "command{command=\"say Hello <drop.amount>\";asop=true} 1-10 1"},
        {"command as MythicMobs 4 reads it",
         {.type = type("command"), .attributes = {{0, "warp <trigger.name> spawn"}}},
         TargetServer::Mm4,
         "command{command=\"warp <trigger.name> spawn\"}"},
        {"mythic item with its attributes on the name",
         {.type = droptable::mythicItemRow,
          .name = "SuperCoolItem",
          .attributes = {{1, "true"}},
          .amount = "2",
          .chance = "0.5"},
         TargetServer::Mm5,
         "SuperCoolItem{lootsplosion=true} 2 0.5"},
        {"plugin item after the key",
         {.type = type("mythicdrop"), .name = "CoolSword", .amount = "1"},
         TargetServer::Mm4,
         "mythicdrop CoolSword 1"},
        {"summoned mob",
         {.type = type("mythicmob"),
          .attributes = {{0, "IncredibleLootchest"}, {6, "1"}, {8, "true"}},
          .amount = "1",
          .chance = "1"},
         TargetServer::Mm5,
         "mythicmob{type=IncredibleLootchest;velocity=1;onSurface=true} 1 1"},
        {"nothing as a weight", {.type = type("nothing")}, TargetServer::Mm5, "nothing"},
        {"free text as typed",
         {.freeText = " LEATHER_HELMET HELMET 1 1 "},
         TargetServer::Mm4,
         "LEATHER_HELMET HELMET 1 1"},
    };
    for (const ComposeCase &c : cases)
        EXPECT_EQ(droptable::composeDropLine(c.line, c.target), RowOutcome::add(c.expected))
            << c.what;
}

struct RefusalCase {
    const char *what;
    DropLine line;
    TargetServer target;
    std::string warning;
};

TEST(DropLineCompose, RefusesWithAWarningNamingTheField) {
    const std::vector<RefusalCase> cases = {
        {"no item id", {.type = droptable::vanillaItemRow}, TargetServer::Mm5, "请填写物品ID！"},
        {"item id with a blank",
         {.type = droptable::vanillaItemRow, .name = "DIAMOND SWORD"},
         TargetServer::Mm5,
         "物品ID不能含空格、双引号或花括号！"},
        {"amount upside down",
         {.type = type("exp"), .amount = "5-1"},
         TargetServer::Mm5,
         "掉落数量应是不小于0的整数或从小到大的范围，例如 1、1-3 或 1to3！"},
        {"fractional item amount",
         {.type = droptable::vanillaItemRow, .name = "DIAMOND", .amount = "1.5"},
         TargetServer::Mm5,
         "掉落数量应是不小于0的整数或从小到大的范围，例如 1、1-3 或 1to3！"},
        {"money word",
         {.type = type("money"), .amount = "lots"},
         TargetServer::Mm5,
         "掉落数量应是不小于0的数字或从小到大的范围，例如 10、1.5 或 10-20！"},
        {"chance above one",
         {.type = type("exp"), .amount = "1", .chance = "1.5"},
         TargetServer::Mm5,
         "掉落几率应是0到1之间的数字或0%到100%的百分比，例如 0.5 或 10%！"},
        {"chance without amount",
         {.type = type("exp"), .chance = "0.5"},
         TargetServer::Mm5,
         "填写掉落几率时请同时填写掉落数量！"},
        {"control character in the chance",
         {.type = type("exp"), .amount = "1", .chance = "0.5\t"},
         TargetServer::Mm5,
         "掉落几率含有换行、制表符等控制字符或无效字符！"},
        {"attribute of its kind",
         {.type = type("mythicmob"), .attributes = {{1, "two"}}},
         TargetServer::Mm5,
         "参数“amount”必须是整数！"},
        {"type MythicMobs 4 does not read",
         {.type = type("nothing")},
         TargetServer::Mm4,
         "掉落类型“不掉落(占权重)”需要 MythicMobs 5，目标服务器为 MythicMobs 4 时不能使用！"},
        {"attribute MythicMobs 4 does not read",
         {.type = type("command"), .attributes = {{0, "say hi"}, {1, "true"}}},
         TargetServer::Mm4,
         "参数“ascaster”需要 MythicMobs 5，目标服务器为 MythicMobs 4 时请留空！"},
        {"free text with an open quote",
         {.freeText = "cmd{c=\"say hi} 1"},
         TargetServer::Mm5,
         "自定义掉落的双引号不成对！"},
    };
    for (const RefusalCase &c : cases)
        EXPECT_EQ(droptable::composeDropLine(c.line, c.target), RowOutcome::warn(c.warning))
            << c.what;
    EXPECT_EQ(droptable::composeDropLine({.type = droptable::dropTypes.size()}, TargetServer::Mm5),
              RowOutcome::nothing());
    EXPECT_EQ(droptable::composeDropLine({.type = type("exp"), .attributes = {{0, "1"}}},
                                         TargetServer::Mm5),
              RowOutcome::nothing());
}

struct ParseCase {
    const char *text;
    DropLine expected;
};

TEST(DropLineParse, ReadsTheFormsTheWikiWrites) {
    const std::string tables[] = {"rare_snowsword_droptable"};
    const std::vector<ParseCase> cases = {
        {"diamond 3 0.2",
         {.type = droptable::vanillaItemRow, .name = "diamond", .amount = "3", .chance = "0.2"}},
        {"GOLD_NUGGET 1 1",
         {.type = droptable::vanillaItemRow, .name = "GOLD_NUGGET", .amount = "1", .chance = "1"}},
        {"rare_snowsword_droptable",
         {.type = droptable::dropTableRow, .name = "rare_snowsword_droptable"}},
        {"SuperCoolItem{lootsplosion=true} 2 0.5",
         {.type = droptable::mythicItemRow,
          .name = "SuperCoolItem",
          .attributes = {{1, "true"}},
          .amount = "2",
          .chance = "0.5"}},
        {"exp 75-125 1", {.type = type("exp"), .amount = "75-125", .chance = "1"}},
        {"  EXP 420 ", {.type = type("exp"), .amount = "420"}},
        {"cmd{c=\"crate give <trigger.name> RewardCrate 1\"} 1 0.6",
         {.type = type("command"),
          .attributes = {{0, "crate give <trigger.name> RewardCrate 1"}},
          .amount = "1",
          .chance = "0.6"}},
        {"vault 1500", {.type = type("money"), .amount = "1500"}},
        {"mythicdrop CoolSword 1",
         {.type = type("mythicdrop"), .name = "CoolSword", .amount = "1"}},
        {"vanillaLootTable minecraft:table_name 2 0.5",
         {.type = type("vanillaLootTable"),
          .name = "minecraft:table_name",
          .amount = "2",
          .chance = "0.5"}},
        {"mmoitems{type=SWORD;id=CUTLASS} 1 1",
         {.type = type("mmoitems"),
          .attributes = {{0, "SWORD"}, {1, "CUTLASS"}},
          .amount = "1",
          .chance = "1"}},
        {"nothing", {.type = type("nothing")}},
    };
    for (const ParseCase &c : cases)
        EXPECT_EQ(droptable::parseDropLine(c.text, tables), c.expected) << c.text;
}

// What the table cannot show field by field stays one line of text, and composing it gives
// the line back.
TEST(DropLineParse, KeepsWhatTheTableLacksAsText) {
    const std::string kept[] = {
        "leather_chestplate{name=\"Dark Leather\";color=BLACK} 1 1",
        "LEATHER_HELMET HELMET 1 1",
        "exp 10 0.5 extra",
        "exp ten",
        "DIAMOND 1 2",
        "mythicdrop",
        "command{nosuch=1} 1",
        "cmd{c=\"say hi\"}x 1",
        "mythicmob{amount=two} 1",
        "mmoitems{type=\"a\"b} 1",
    };
    for (const std::string &text : kept) {
        const DropLine line = droptable::parseDropLine(text);
        EXPECT_EQ(line, DropLine{.freeText = text}) << text;
        EXPECT_EQ(droptable::composeDropLine(line, TargetServer::Mm5), RowOutcome::add(text));
    }
}

// A line composed from fields reads back into the same fields.
TEST(DropLineParse, ReadsBackComposedLines) {
    const std::vector<DropLine> lines = {
        {.type = type("exp"), .amount = "1to5", .chance = "50%"},
        {.type = type("command"),
         .attributes = {{0, "give <trigger.name> diamond 1"}, {2, "false"}},
         .amount = "1"},
        {.type = type("phatloot"), .name = "Chest_A", .amount = "1", .chance = "0.25"},
        {.type = type("money"), .attributes = {{0, "false"}}, .amount = "2.5"},
        {.type = droptable::mythicItemRow, .name = "Boss_Sword", .attributes = {{0, "3"}}},
    };
    for (const DropLine &line : lines) {
        const RowOutcome composed = droptable::composeDropLine(line, TargetServer::Mm5);
        ASSERT_TRUE(composed.row) << composed.warning;
        EXPECT_EQ(droptable::parseDropLine(composed.row->text), line) << composed.row->text;
    }
}

} // namespace
