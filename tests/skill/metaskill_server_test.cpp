// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <tuple>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "document/config_file.h"
#include "skill/condition_catalogue.h"
#include "skill/condition_line.h"
#include "skill/keyed_entry.h"
#include "skill/metaskill_keys.h"
#include "support/server_reader.h"

namespace {

using Entry = std::tuple<std::string, std::string, std::string>; // path, type, value

std::vector<Entry> entriesOf(const testsupport::ServerTree &tree) {
    std::vector<Entry> entries;
    for (const auto &leaf : tree.leaves)
        entries.emplace_back(leaf.path, leaf.type, leaf.value);
    return entries;
}

// Each key reads back as the kind the plugin reads: numbers, a boolean, names and the rows.
TEST(MetaskillServerRead, KeysReadBackTyped) {
    SKIP_WITHOUT_SERVER_READER();
    skill::MetaskillSheet sheet{
        .identifier = "Boss_Opener",
        .cancelIfNoTargets = "true",
        .failedConditionsSkill = "yes",
        .cooldown = "0.5",
        .onCooldownSkill = "010",
        .skill = "Boss:Echo",
        .conditionRows = {{"health{health=<50} true"}, {"stance defensive power 0.5"}},
        .targetConditionRows = {{"distance{distance=>7} castinstead Far"}},
        .triggerConditionRows = {{"# not a comment"}},
        .skillRows = {{"message{m=\"<caster.name>: 你好\"}"}, {"delay 20"}},
    };
    const skill::EntryText text = skill::metaskillText(sheet, core::TargetServer::Mm5);
    ASSERT_TRUE(text.ready()) << text.warning;
    const testsupport::ServerTree tree =
        testsupport::readAsServer(text.text, testsupport::ServerCharset::Utf8);
    ASSERT_TRUE(tree.loaded()) << tree.error;
    const std::vector<Entry> expected = {
        {"Boss_Opener", "section", "9"},
        {"Boss_Opener.CancelIfNoTargets", "bool", "true"},
        {"Boss_Opener.Conditions", "list", "2"},
        {"Boss_Opener.Conditions[0]", "string", "health{health=<50} true"},
        {"Boss_Opener.Conditions[1]", "string", "stance defensive power 0.5"},
        {"Boss_Opener.TargetConditions", "list", "1"},
        {"Boss_Opener.TargetConditions[0]", "string", "distance{distance=>7} castinstead Far"},
        {"Boss_Opener.TriggerConditions", "list", "1"},
        {"Boss_Opener.TriggerConditions[0]", "string", "# not a comment"},
        {"Boss_Opener.FailedConditionsSkill", "string", "yes"},
        {"Boss_Opener.Cooldown", "double", "0.5"},
        {"Boss_Opener.OnCooldownSkill", "string", "010"},
        {"Boss_Opener.Skill", "string", "Boss:Echo"},
        {"Boss_Opener.Skills", "list", "2"},
        {"Boss_Opener.Skills[0]", "string", "message{m=\"<caster.name>: 你好\"}"},
        {"Boss_Opener.Skills[1]", "string", "delay 20"},
    };
    EXPECT_EQ(entriesOf(tree), expected) << tree.dump();
}

// Every catalogue condition, composed with its documented defaults, reads back from a
// Conditions list exactly as composed.
TEST(MetaskillServerRead, EveryComposedConditionReadsBack) {
    SKIP_WITHOUT_SERVER_READER();
    skill::MetaskillSheet sheet{.identifier = "AllConditions"};
    for (std::size_t row = 0; row < skill::conditions.size(); ++row) {
        skill::ConditionLine line{.condition = row, .action = 0};
        for (std::size_t i = 0; i < skill::conditions[row].parameters.size(); ++i)
            line.parameters[i] = std::string(skill::conditions[row].parameters[i].defaultValue);
        const mob::RowOutcome outcome = skill::composeConditionLine(line);
        ASSERT_TRUE(outcome.row) << outcome.warning;
        sheet.conditionRows.push_back(*outcome.row);
    }
    const skill::EntryText text = skill::metaskillText(sheet, core::TargetServer::Mm4);
    ASSERT_TRUE(text.ready()) << text.warning;
    const testsupport::ServerTree tree =
        testsupport::readAsServer(text.text, testsupport::ServerCharset::Utf8);
    ASSERT_TRUE(tree.loaded()) << tree.error;
    for (std::size_t i = 0; i < sheet.conditionRows.size(); ++i) {
        const testsupport::ServerLeaf *leaf =
            tree.find("AllConditions.Conditions[" + std::to_string(i) + "]");
        ASSERT_NE(leaf, nullptr) << i;
        EXPECT_EQ(leaf->type, "string");
        EXPECT_EQ(leaf->value, sheet.conditionRows[i].text);
    }
}

// An opened metaskill edited in place reads back with the values as typed, next to the keys it
// had.
TEST(MetaskillServerRead, EditedEntryReadsBackTyped) {
    SKIP_WITHOUT_SERVER_READER();
    const std::string text = "FireRing:\r\n  Skills:\r\n  - heal # first\r\n  Variables:\r\n"
                             "    x: 1\r\n";
    auto file = std::get<document::ConfigFile>(document::ConfigFile::parse(text));
    const core::yaml::Entry entry = file.entries().at(0);
    skill::MetaskillSheet sheet = skill::readKeyedEntry(entry, skill::metaskillKeys).sheet;
    sheet.cooldown = "０.5";
    sheet.cancelIfNoTargets = "否";
    sheet.conditionRows = {{"health{h=<50%} true"}};
    sheet.skillRows.push_back({"message{m=\"<caster.name>: 火\"} @PlayersInRadius{r=20}"});
    sheet.skillRows.push_back({"delay 20"});
    const core::yaml::EntryEdits edits =
        skill::metaskillEntryEdits(entry, sheet, core::TargetServer::Mm5);
    ASSERT_TRUE(edits.ready()) << edits.warning;
    ASSERT_FALSE(file.apply(edits.edits));
    const testsupport::ServerTree tree =
        testsupport::readAsServer(file.text(), testsupport::ServerCharset::Utf8);
    ASSERT_TRUE(tree.loaded()) << tree.error;
    const std::vector<Entry> expected = {
        {"FireRing", "section", "5"},
        {"FireRing.Skills", "list", "3"},
        {"FireRing.Skills[0]", "string", "heal"},
        {"FireRing.Skills[1]", "string", "message{m=\"<caster.name>: 火\"} @PlayersInRadius{r=20}"},
        {"FireRing.Skills[2]", "string", "delay 20"},
        {"FireRing.Variables", "section", "1"},
        {"FireRing.Variables.x", "int", "1"},
        {"FireRing.CancelIfNoTargets", "bool", "false"},
        {"FireRing.Conditions", "list", "1"},
        {"FireRing.Conditions[0]", "string", "health{h=<50%} true"},
        {"FireRing.Cooldown", "double", "0.5"},
    };
    EXPECT_EQ(entriesOf(tree), expected) << tree.dump() << file.text();
}

} // namespace
