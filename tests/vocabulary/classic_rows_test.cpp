// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The classic rows speak MythicMobs 4 on Minecraft 1.12. Every key they write must be a row of
// the vocabulary that the MythicMobs 4 / 1.12 profile writes byte for byte, so sheets opened
// from old files find their rows and the files stay as they are.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "vocabulary/ai_selectors.h"
#include "vocabulary/classic_rows.h"
#include "vocabulary/mob_options.h"
#include "vocabulary/shown_rows.h"
#include "vocabulary/vocabulary.h"

namespace {

using core::TargetServer;
using vocabulary::List;

const vocabulary::Profile classic(TargetServer::Mm4);

TEST(ClassicRows, EveryKeyIsAnOfferedRowOfTheClassicProfile) {
    for (const List list : {List::EntityTypes, List::Enchantments, List::Attributes}) {
        EXPECT_FALSE(vocabulary::classicRows(list).empty());
        for (const vocabulary::ClassicRow &row : vocabulary::classicRows(list)) {
            const vocabulary::Term *term = vocabulary::find(list, row.key, classic);
            ASSERT_NE(term, nullptr) << row.key;
            EXPECT_EQ(vocabulary::keyFor(*term, classic), row.key);
            EXPECT_TRUE(vocabulary::row(*term, classic).available) << row.key;
        }
    }
}

// The classic profile shows them first, in their order and under their captions; the other
// profiles show the game's names.
TEST(ClassicRows, FirstOnTheClassicProfileOnly) {
    for (const List list : {List::EntityTypes, List::Enchantments, List::Attributes}) {
        const std::span<const vocabulary::ClassicRow> rows = vocabulary::classicRows(list);
        const std::vector<vocabulary::ShownRow> shown = vocabulary::shownRows(list, classic);
        ASSERT_GE(shown.size(), rows.size());
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(shown[i].key, rows[i].key);
            EXPECT_EQ(shown[i].caption, rows[i].caption);
        }
    }
    const std::vector<vocabulary::ShownRow> creeper =
        vocabulary::shownRows(List::EntityTypes, {TargetServer::Mm4, {1, 16, 5}});
    const auto found =
        std::ranges::find(creeper, std::string_view("CREEPER"), &vocabulary::ShownRow::key);
    ASSERT_NE(found, creeper.end());
    EXPECT_EQ(found->caption, "苦力怕");
}

TEST(ClassicRows, EnchantmentsKeepTheirHighestLevel) {
    const std::pair<std::string_view, int> cases[] = {
        {"DAMAGE_ALL", 5}, {"DURABILITY", 3}, {"WATER_WORKER", 1}, {"SWEEPING_EDGE", 3}};
    for (const auto &[key, level] : cases) {
        const vocabulary::Term *term = vocabulary::find(List::Enchantments, key, classic);
        ASSERT_NE(term, nullptr) << key;
        EXPECT_EQ(term->highestLevel, level) << key;
    }
}

// The MythicMobs 4 option of the key, and the MythicMobs 5 key of it where MythicMobs 5 still
// reads it, or what replaced it.
TEST(ClassicRows, OptionsAreOptionsOfMythicMobs4) {
    for (const vocabulary::ClassicRow &row : vocabulary::classicGeneralOptions()) {
        const vocabulary::MobOption *option = vocabulary::findAnyOption(row.key, TargetServer::Mm4);
        ASSERT_NE(option, nullptr) << row.key;
        EXPECT_EQ(option->mm4.key, row.key);
        EXPECT_TRUE(!option->mm5.key.empty() || !option->note.empty()) << row.key;
    }
    for (const vocabulary::ClassicRow &type : vocabulary::classicRows(List::EntityTypes)) {
        const vocabulary::Term *term = vocabulary::find(List::EntityTypes, type.key, classic);
        ASSERT_NE(term, nullptr);
        for (const vocabulary::ClassicRow &row : vocabulary::classicEntityOptions(type.key)) {
            const vocabulary::MobOption *option =
                vocabulary::findOption(*term, row.key, TargetServer::Mm4);
            ASSERT_NE(option, nullptr) << type.key << ' ' << row.key;
            EXPECT_EQ(option->mm4.key, row.key) << type.key;
        }
    }
}

TEST(ClassicRows, AiLinesAreWrittenAsBeforeForMythicMobs4) {
    for (const vocabulary::AiList list : {vocabulary::AiList::Goals, vocabulary::AiList::Targets}) {
        for (const vocabulary::ClassicRow &row : vocabulary::classicAiRows(list)) {
            const vocabulary::AiSelector *selector = vocabulary::findAiSelector(list, row.key);
            ASSERT_NE(selector, nullptr) << row.key;
            EXPECT_EQ(vocabulary::aiName(*selector, TargetServer::Mm4), row.key);
        }
    }
}

} // namespace
