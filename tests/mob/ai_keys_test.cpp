// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/ai_keys.h"

#include <gtest/gtest.h>

#include "vocabulary/shown_rows.h"

namespace {

using mob::RowOutcome;

// Every row of both lists, so a slip in any fragment shows.
using vocabulary::AiList;

const vocabulary::Profile classic(core::TargetServer::Mm4);

// The line of the classic row at index, as the dialog adds it on the classic profile.
RowOutcome classicLine(AiList list, int index, std::string_view priority) {
    const std::vector<vocabulary::ShownRow> rows = vocabulary::shownAiRows(list, classic);
    const vocabulary::ShownRow &row = rows.at(static_cast<std::size_t>(index));
    return mob::addAiLine(list, row.key, row.selector ? row.selector->argument : "", priority,
                          core::TargetServer::Mm4);
}

// Every classic row of both lists, so a slip in any name or argument shows.
TEST(AiLines, EveryClassicGoalRow) {
    const char *const fragments[] = {"clear",
                                     "breakdoors",
                                     "eatgrass",
                                     "float",
                                     "lookatplayers",
                                     "opendoors",
                                     "closedoors",
                                     "randomlookaround",
                                     "avoidarrows",
                                     "avoidcreepers",
                                     "avoidskeletons",
                                     "avoidzombies",
                                     "fleesun",
                                     "meleeattack",
                                     "movetowardstarget",
                                     "randomstroll",
                                     "restrictsun",
                                     "fleeplayers",
                                     "fleegolems",
                                     "fleevillagers",
                                     "spiderattack",
                                     "leapattarget",
                                     "moveindoors",
                                     "movethroughvillage",
                                     "movetowardsrestriction",
                                     "patrol x1,y1,z1;x2,y2,z2;x3,y3,z3",
                                     "gotolocation x,y,z",
                                     "gotoowner",
                                     "arrowattack",
                                     "bowattack"};
    for (int row = 0; row < int(std::size(fragments)); ++row)
        EXPECT_EQ(classicLine(AiList::Goals, row, "2"),
                  RowOutcome::add(std::string("  - 2 ") + fragments[row], 0))
            << row;
}

TEST(AiLines, EveryClassicTargetRow) {
    const char *const fragments[] = {"clear",
                                     "attacker",
                                     "players",
                                     "villagers",
                                     "golems",
                                     "OtherFaction",
                                     "OtherFactionMonsters",
                                     "OtherFactionVillagers",
                                     "SpecificFaction [派系名称]",
                                     "SpecificFactionMonsters [派系名称]",
                                     "ownerattacker",
                                     "ownertarget"};
    for (int row = 0; row < int(std::size(fragments)); ++row)
        EXPECT_EQ(classicLine(AiList::Targets, row, "1"),
                  RowOutcome::add(std::string("  - 1 ") + fragments[row], 1))
            << row;
}

TEST(AiLines, PriorityIsAWholeNumberWhereThePluginTakesOne) {
    using core::TargetServer;
    struct Case {
        AiList list;
        std::string name, argument, priority;
        TargetServer plugin;
        RowOutcome expected;
    };
    const Case cases[] = {
        {AiList::Goals, "clear", "", "0", TargetServer::Mm4, RowOutcome::add("  - 0 clear", 0)},
        {AiList::Targets, "clear", "", "0", TargetServer::Mm4, RowOutcome::add("  - 0 clear", 1)},
        {AiList::Goals, "clear", "", "１", TargetServer::Mm4, RowOutcome::add("  - 1 clear", 0)},
        {AiList::Goals, "clear", "", "", TargetServer::Mm4, RowOutcome::warn("请输入优先级")},
        {AiList::Goals, "", "", "", TargetServer::Mm4, RowOutcome::warn("请输入优先级")},
        {AiList::Goals, "clear", "", "高", TargetServer::Mm4,
         RowOutcome::warn(mob::aiPriorityNotWholeWarning)},
        {AiList::Goals, "clear", "", " ", TargetServer::Mm4,
         RowOutcome::warn(mob::aiPriorityNotWholeWarning)},
        {AiList::Goals, "clear", "", "1.5", TargetServer::Mm4,
         RowOutcome::warn(mob::aiPriorityNotWholeWarning)},
        {AiList::Goals, "", "", "1", TargetServer::Mm4, RowOutcome::nothing()},
        // MythicMobs 5 takes the order of the list: no priority, none asked for.
        {AiList::Goals, "meleeattack", "", "", TargetServer::Mm5,
         RowOutcome::add("  - meleeattack", 0)},
        {AiList::Goals, "gotolocation", "x,y,z", "高", TargetServer::Mm5,
         RowOutcome::add("  - gotolocation x,y,z", 0)},
        {AiList::Targets, "irongolems", "", "", TargetServer::Mm5,
         RowOutcome::add("  - irongolems", 1)},
        // A name typed that would break the line is refused.
        {AiList::Goals, "clear\n  Health: 1", "", "", TargetServer::Mm5,
         RowOutcome::warn("AI类型“clear\n  Health: 1”只能由英文字母、数字和下划线组成！")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(mob::addAiLine(c.list, c.name, c.argument, c.priority, c.plugin), c.expected)
            << c.name << " [" << c.priority << "]";
}

// Rows made for one plugin generation are written as the other reads them.
TEST(AiLines, EntriesInTheFormAndNamesOfThePlugin) {
    using core::TargetServer;
    struct Case {
        AiList list;
        std::string row;
        TargetServer plugin;
        std::string text;
        bool noted;
    };
    const Case cases[] = {
        {AiList::Goals, "  - 1 meleeattack", TargetServer::Mm4, "1 meleeattack", false},
        {AiList::Goals, "  - 1 meleeattack", TargetServer::Mm5, "meleeattack", false},
        {AiList::Goals, "  - 2 patrol 1,2,3;4,5,6", TargetServer::Mm5, "patrol 1,2,3;4,5,6", false},
        {AiList::Targets, "  - 3 golems", TargetServer::Mm5, "irongolems", false},
        {AiList::Targets, "  - irongolems", TargetServer::Mm4, "golems", false},
        {AiList::Goals, "  - opendoors", TargetServer::Mm5, "opendoor", false},
        {AiList::Goals, "  - 4 closedoors", TargetServer::Mm5, "4 closedoors", true},
        {AiList::Goals, "  - breed", TargetServer::Mm4, "breed", true},
        {AiList::Goals, "  - 5 myownai", TargetServer::Mm5, "5 myownai", false},
    };
    for (const Case &c : cases) {
        const mob::AiEntry entry = mob::aiEntryFor(c.row, c.list, c.plugin, "AI数据列表第1行");
        EXPECT_EQ(entry.text, c.text) << c.row;
        EXPECT_EQ(!entry.note.empty(), c.noted) << c.row << ": " << entry.note;
    }
}

} // namespace
