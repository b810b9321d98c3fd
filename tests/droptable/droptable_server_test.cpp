// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "droptable/drop_line.h"
#include "droptable/drop_types.h"
#include "droptable/droptable_keys.h"
#include "support/server_reader.h"

namespace {

using Entry = std::tuple<std::string, std::string, std::string>; // path, type, value

// Counts read back as integers, the bonus range as a text, and composed drop lines, quotes,
// braces and percentages included, as the strings composed.
TEST(DropTableServerRead, KeysAndDropLinesReadBackTyped) {
    SKIP_WITHOUT_SERVER_READER();
    std::vector<core::ListEntry> drops;
    const std::vector<droptable::DropLine> lines = {
        {.type = droptable::dropTypeRow("command"),
         .attributes = {{0, "say 你好 <trigger.name>: #1"}},
         .amount = "1",
         .chance = "10%"},
        {.type = droptable::vanillaItemRow, .name = "DIAMOND", .amount = "1-3", .chance = "0.5"},
        {.type = droptable::dropTableRow, .name = "Other_Table"},
        {.type = droptable::dropTypeRow("exp"), .amount = "010"},
    };
    for (const droptable::DropLine &line : lines) {
        const mob::RowOutcome outcome = droptable::composeDropLine(line, core::TargetServer::Mm5);
        ASSERT_TRUE(outcome.row) << outcome.warning;
        drops.push_back(*outcome.row);
    }
    const droptable::DropTableSheet sheet{
        .identifier = "Boss_Loot",
        .minItems = "1",
        .maxItems = "0３",
        .bonusLevelItems = "0.2to0.5",
        .bonusLuckItems = "1.5",
        .triggerConditionRows = {{"haspermission{permission=vip.loot} true"}},
        .dropRows = drops,
    };
    const skill::EntryText text = droptable::dropTableText(sheet, core::TargetServer::Mm5);
    ASSERT_TRUE(text.ready()) << text.warning;
    const testsupport::ServerTree tree =
        testsupport::readAsServer(text.text, testsupport::ServerCharset::Utf8);
    ASSERT_TRUE(tree.loaded()) << tree.error;
    std::vector<Entry> entries;
    for (const auto &leaf : tree.leaves)
        entries.emplace_back(leaf.path, leaf.type, leaf.value);
    const std::vector<Entry> expected = {
        {"Boss_Loot", "section", "6"},
        {"Boss_Loot.MinItems", "int", "1"},
        {"Boss_Loot.MaxItems", "int", "3"},
        {"Boss_Loot.BonusLuckItems", "double", "1.5"},
        {"Boss_Loot.BonusLevelItems", "string", "0.2to0.5"},
        {"Boss_Loot.TriggerConditions", "list", "1"},
        {"Boss_Loot.TriggerConditions[0]", "string", "haspermission{permission=vip.loot} true"},
        {"Boss_Loot.Drops", "list", "4"},
        {"Boss_Loot.Drops[0]", "string", "command{command=\"say 你好 <trigger.name>: #1\"} 1 10%"},
        {"Boss_Loot.Drops[1]", "string", "DIAMOND 1-3 0.5"},
        {"Boss_Loot.Drops[2]", "string", "Other_Table"},
        {"Boss_Loot.Drops[3]", "string", "exp 010"},
    };
    EXPECT_EQ(entries, expected) << tree.dump();
}

} // namespace
