// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "droptable/droptable_keys.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using core::TargetServer;
using droptable::DropTableSheet;

TEST(DropTableText, WritesTheFilledKeysInOrder) {
    const DropTableSheet sheet{
        .identifier = "LuckyDroptable",
        .totalItems = "5",
        .bonusLuckItems = "２to５",
        .conditionRows = {{"biome{biome=ICE_PLAINS}"}, {"playerwithin{distance=20}"}},
        .dropRows = {{"GOLD_NUGGET 1 1"}, {"DIAMOND 1 0.2"}},
    };
    const skill::EntryText text = droptable::dropTableText(sheet, TargetServer::Mm4);
    EXPECT_EQ(text.warning, "");
    EXPECT_EQ(text.text, "LuckyDroptable:\r\n"
                         "  TotalItems: 5\r\n"
                         "  BonusLuckItems: 2to5\r\n"
                         "  Conditions:\r\n"
                         "  - biome{biome=ICE_PLAINS}\r\n"
                         "  - playerwithin{distance=20}\r\n"
                         "  Drops:\r\n"
                         "  - GOLD_NUGGET 1 1\r\n"
                         "  - DIAMOND 1 0.2\r\n");
}

struct RefusalCase {
    const char *what;
    DropTableSheet sheet;
    TargetServer target;
    std::string warning;
};

TEST(DropTableText, RefusesWithAWarningNamingTheField) {
    const std::vector<RefusalCase> cases = {
        {"no identifier", {.dropRows = {{"exp 1"}}}, TargetServer::Mm5, "请输入掉落表编号！"},
        {"fractional count",
         {.identifier = "T", .totalItems = "2.5"},
         TargetServer::Mm5,
         "“掉落总数”必须是不小于0的整数！"},
        {"negative count",
         {.identifier = "T", .maxItems = "-1"},
         TargetServer::Mm5,
         "“最多掉落数”必须是不小于0的整数！"},
        {"bonus range upside down",
         {.identifier = "T", .totalItems = "1", .bonusLevelItems = "0.5to0.2"},
         TargetServer::Mm5,
         "“等级加成倍率”的范围应从小到大写，例如 2to5！"},
        {"bonus with a dash",
         {.identifier = "T", .totalItems = "1", .bonusLuckItems = "2-5"},
         TargetServer::Mm5,
         "“幸运加成倍率”应是不小于0的数字或范围，例如 2 或 2to5！"},
        {"bonus without a count",
         {.identifier = "T", .bonusLuckItems = "2"},
         TargetServer::Mm5,
         "加成倍率需要同时填写“掉落总数”“最少掉落数”或“最多掉落数”之一！"},
        {"minimum above maximum",
         {.identifier = "T", .minItems = "５", .maxItems = "3"},
         TargetServer::Mm5,
         "“最少掉落数”不能大于“最多掉落数”！"},
        {"bias stat on MythicMobs 4",
         {.identifier = "T", .biasStat = "LOOT_BIAS"},
         TargetServer::Mm4,
         "“稀有掉落偏向属性”(BiasStat)需要 MythicMobs 5，目标服务器为 MythicMobs 4 时请留空！"},
    };
    for (const RefusalCase &c : cases) {
        const skill::EntryText text = droptable::dropTableText(c.sheet, c.target);
        EXPECT_EQ(text.warning, c.warning) << c.what;
        EXPECT_EQ(text.text, "") << c.what;
    }
}

} // namespace
