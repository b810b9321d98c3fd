// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Mob options and AI selectors per plugin generation: what MythicMobs 5 renamed, dropped or
// moved, and which options an entity type is offered.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "vocabulary/ai_selectors.h"
#include "vocabulary/mob_options.h"
#include "vocabulary/vocabulary.h"

namespace {

using core::TargetServer;
using vocabulary::List;

const vocabulary::Profile mm4 = vocabulary::defaultProfile(TargetServer::Mm4);
const vocabulary::Profile mm5 = vocabulary::defaultProfile(TargetServer::Mm5);

const vocabulary::Term &entity(std::string_view key) {
    const vocabulary::Term *term = vocabulary::find(List::EntityTypes, key, mm5);
    if (!term)
        throw std::runtime_error("no entity type " + std::string(key));
    return *term;
}

std::string_view keyIn(const std::vector<vocabulary::OptionRow> &rows, std::string_view caption) {
    const auto found = std::ranges::find_if(rows, [caption](const vocabulary::OptionRow &row) {
        return row.option->caption == caption;
    });
    return found == rows.end() ? std::string_view("<none>") : found->key;
}

TEST(MobOptions, EachGenerationWritesItsOwnKey) {
    const struct {
        std::string entity;
        std::string key; // of either generation
        std::string mm4; // empty: MythicMobs 4 has no such option
        std::string mm5; // empty: MythicMobs 5 dropped it
        std::string section5;
    } cases[] = {
        {"HORSE", "HorseSaddled", "HorseSaddled", "Saddled", "Options"},
        {"DONKEY", "CarryingChest", "HorseCarryingChest", "CarryingChest", "Options"},
        {"HORSE", "HorseType", "HorseType", "", ""},
        {"OCELOT", "ocelot", "Ocelot", "", ""},
        {"ZOMBIE", "Persistent", "Persistent", "", ""},
        {"ARMOR_STAND", "Pose", "Pose", "", ""},
        {"ARMOR_STAND", "LeftArm", "", "LeftArm", "Pose"},
        {"VILLAGER", "VillagerType", "VillagerType", "Profession", "Options"},
        {"ZOMBIE", "despawn", "Despawn", "Despawn", "Options"},
        {"WOLF", "Color", "Color", "Color", "Options"},
        {"BEE", "HasNectar", "", "HasNectar", "Options"},
    };
    for (const auto &c : cases) {
        const vocabulary::MobOption *option =
            vocabulary::findOption(entity(c.entity), c.key, TargetServer::Mm5);
        ASSERT_NE(option, nullptr) << c.key;
        EXPECT_EQ(option->mm4.key, c.mm4) << c.key;
        EXPECT_EQ(option->mm5.key, c.mm5) << c.key;
        if (!c.mm5.empty()) {
            EXPECT_EQ(option->mm5.section, c.section5) << c.key;
        } else {
            EXPECT_FALSE(option->note.empty()) << c.key;
        }
    }
}

TEST(MobOptions, ValuesChangedKindBetweenGenerations) {
    const vocabulary::MobOption *despawn =
        vocabulary::findOption(entity("ZOMBIE"), "Despawn", TargetServer::Mm4);
    ASSERT_NE(despawn, nullptr);
    EXPECT_EQ(despawn->mm4.kind, vocabulary::ValueKind::Boolean);
    EXPECT_EQ(despawn->mm5.kind, vocabulary::ValueKind::Choice);
    EXPECT_TRUE(std::ranges::find(despawn->mm5.choices, "PERSISTENT") !=
                despawn->mm5.choices.end());

    const vocabulary::MobOption *colour =
        vocabulary::findOption(entity("SHEEP"), "Color", TargetServer::Mm4);
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->mm4.kind, vocabulary::ValueKind::Integer);
    EXPECT_EQ(colour->mm5.choices.size(), 16u);
}

TEST(MobOptions, AnEntityIsOfferedTheUniversalOptionsAndItsOwn) {
    const std::vector<vocabulary::OptionRow> creeper5 =
        vocabulary::optionRows(entity("CREEPER"), mm5);
    EXPECT_EQ(keyIn(creeper5, "爆炸半径"), "ExplosionRadius");
    EXPECT_EQ(keyIn(creeper5, "移动速度"), "MovementSpeed");
    EXPECT_EQ(keyIn(creeper5, "马铠"), "<none>"); // horses only
    EXPECT_EQ(creeper5.front().group, &vocabulary::optionGroups().front());

    // Rows the generation does not read are listed, greyed.
    const std::vector<vocabulary::OptionRow> zombie5 =
        vocabulary::optionRows(entity("ZOMBIE"), mm5);
    const std::vector<vocabulary::OptionRow> zombie4 =
        vocabulary::optionRows(entity("ZOMBIE"), mm4);
    EXPECT_EQ(keyIn(zombie5, "指令无法清除"), "");
    EXPECT_EQ(keyIn(zombie4, "指令无法清除"), "Persistent");
    EXPECT_EQ(keyIn(zombie4, "不会转化"), "");
    EXPECT_EQ(keyIn(zombie5, "不会转化"), "PreventConversion");
    for (const auto *rows : {&zombie4, &zombie5})
        for (const vocabulary::OptionRow &row : *rows)
            EXPECT_EQ(row.available, !row.key.empty()) << row.option->caption;

    // The plugin's variants are offered the options of their kind.
    EXPECT_EQ(keyIn(vocabulary::optionRows(entity("BABY_PIG_ZOMBIE"), mm5), "生成时被激怒"),
              "Angry");
}

TEST(MobOptions, AnOptionOfANewerReleaseIsNotAvailableBefore) {
    const vocabulary::Profile mm5Nether{TargetServer::Mm5, {1, 16, 5}};
    for (const auto &[profile, available] : {std::pair{mm5Nether, false}, std::pair{mm5, true}}) {
        const std::vector<vocabulary::OptionRow> rows =
            vocabulary::optionRows(entity("ZOMBIE"), profile);
        const auto scale = std::ranges::find_if(
            rows, [](const vocabulary::OptionRow &row) { return row.key == "Scale"; });
        ASSERT_NE(scale, rows.end());
        EXPECT_EQ(scale->available, available);
    }
}

TEST(AiSelectors, EachGenerationWritesItsOwnNameAndForm) {
    using vocabulary::AiList;
    const struct {
        AiList list;
        std::string name; // of either generation or an alias
        std::string mm4;  // the entry with priority 2; empty: MythicMobs 4 had none
        std::string mm5;  // empty: MythicMobs 5 dropped it
    } cases[] = {
        {AiList::Goals, "meleeattack", "2 meleeattack", "meleeattack"},
        {AiList::Goals, "opendoor", "2 opendoors", "opendoor"},
        {AiList::Goals, "arrowattack", "2 arrowattack", "rangedattack"},
        {AiList::Goals, "closedoors", "2 closedoors", ""},
        {AiList::Goals, "AvoidZombies", "2 avoidzombies", ""},
        {AiList::Goals, "gotolocation", "2 gotolocation x,y,z", "gotolocation x,y,z"},
        {AiList::Goals, "runfromwolves", "", "fleewolf"},
        {AiList::Targets, "golems", "2 golems", "irongolems"},
        {AiList::Targets, "iron_golem", "2 golems", "irongolems"},
        {AiList::Targets, "damager", "2 attacker", "hurtbytarget"},
        {AiList::Targets, "OtherFactionVillagers", "2 OtherFactionVillagers", ""},
        {AiList::Targets, "SpecificFaction", "2 SpecificFaction [派系名称]",
         "SpecificFaction [派系名称]"},
    };
    for (const auto &c : cases) {
        const vocabulary::AiSelector *selector = vocabulary::findAiSelector(c.list, c.name);
        ASSERT_NE(selector, nullptr) << c.name;
        EXPECT_EQ(vocabulary::aiEntry(*selector, TargetServer::Mm4, "2"), c.mm4) << c.name;
        EXPECT_EQ(vocabulary::aiEntry(*selector, TargetServer::Mm5, "2"), c.mm5) << c.name;
    }
    EXPECT_EQ(vocabulary::findAiSelector(AiList::Goals, "players"), nullptr); // a target
    EXPECT_TRUE(vocabulary::aiTakesPriority(TargetServer::Mm4));
    EXPECT_FALSE(vocabulary::aiTakesPriority(TargetServer::Mm5));
}

// No name of one generation may stand for another selector under the other generation.
TEST(AiSelectors, NamesAndAliasesAreUniqueInEachList) {
    for (const vocabulary::AiList list : {vocabulary::AiList::Goals, vocabulary::AiList::Targets}) {
        for (const vocabulary::AiSelector &selector : vocabulary::aiSelectors(list)) {
            std::vector<std::string_view> names(selector.aliases.begin(), selector.aliases.end());
            for (const std::string_view name : {selector.mm4, selector.mm5})
                if (!name.empty())
                    names.push_back(name);
            ASSERT_FALSE(names.empty()) << selector.caption;
            for (const std::string_view name : names)
                EXPECT_EQ(vocabulary::findAiSelector(list, name), &selector) << name;
        }
    }
}

} // namespace
