// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One sheet of today's names written for each profile: the names the release reads, or, where
// it lacks one, the text as typed with a note naming the field.
#include <gtest/gtest.h>

#include "item/item_config.h"
#include "item/potion_effects.h"
#include "mob/mob_config.h"
#include "vocabulary/profile.h"

namespace {

using core::TargetServer;
using vocabulary::Profile;

const Profile newest(TargetServer::Mm5);
const Profile classic(TargetServer::Mm4);
const Profile nether{TargetServer::Mm5, {1, 16, 5}};

mob::MobSheet warden() {
    mob::MobSheet sheet;
    sheet.identifier = "Warden1";
    sheet.entityType = "WARDEN";
    sheet.displayName = "监守者";
    sheet.health = "500";
    sheet.damage = "30";
    sheet.mainHand = "DIAMOND_SWORD";
    return sheet;
}

// A sword with today's enchantment, attribute and effect, as the dialogs of the newest profile
// add them.
item::ItemSheet sword() {
    item::ItemSheet sheet;
    sheet.identifier = "WardenSword";
    sheet.material = "DIAMOND_SWORD";
    sheet.enchantmentRows = {{"SHARPNESS", 5}};
    sheet.attributeRows = {{"    ATTACK_DAMAGE: 10", 1}};
    sheet.potionEffectRows = {*item::potionEffectRow("TRIAL_OMEN", "10", "1", newest).row};
    return sheet;
}

TEST(ProfileNames, EachProfileWritesTheNamesItsReleaseReads) {
    struct Case {
        Profile profile;
        std::vector<std::string> mobLines, itemLines;
        std::size_t mobNotes, itemNotes;
    };
    const Case cases[] = {
        {newest,
         {"  Type: WARDEN\r\n", "  - DIAMOND_SWORD HAND\r\n"},
         {"      ATTACK_DAMAGE: 10\r\n", "  - SHARPNESS 5\r\n", "  - TRIAL_OMEN 200 0\r\n"},
         0,
         0},
        // Before 1.20.5 the old enchantment name; no warden, no trial omen: as typed, told.
        {nether,
         {"  Type: WARDEN\r\n"},
         {"      ATTACK_DAMAGE: 10\r\n", "  - DAMAGE_ALL 5\r\n", "  - TRIAL_OMEN 200 0\r\n"},
         1,
         1},
        {classic,
         {"  Type: WARDEN\r\n", "  - DIAMOND_SWORD:0\r\n"},
         {"      Damage: 10\r\n", "  - DAMAGE_ALL:5\r\n", "  - TRIAL_OMEN 200 0\r\n"},
         1,
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(vocabulary::profileText(c.profile));
        const mob::MobGeneration mob = mob::generateMobConfig(warden(), "", c.profile);
        ASSERT_TRUE(mob.ready()) << mob.warning;
        for (const std::string &line : c.mobLines)
            EXPECT_NE(mob.text.find(line), std::string::npos) << line << mob.text;
        const std::vector<std::string> mobNotes = mob::mobSheetNotes(warden(), "", c.profile);
        EXPECT_EQ(mobNotes.size(), c.mobNotes);
        for (const std::string &note : mobNotes)
            EXPECT_TRUE(note.starts_with("怪物类型“WARDEN”")) << note;

        const item::ItemGeneration item = item::generateItemConfig(sword(), c.profile);
        ASSERT_TRUE(item.ready()) << item.warning;
        for (const std::string &line : c.itemLines)
            EXPECT_NE(item.text.find(line), std::string::npos) << line << item.text;
        const std::vector<std::string> itemNotes = item::itemSheetNotes(sword(), c.profile);
        EXPECT_EQ(itemNotes.size(), c.itemNotes);
        for (const std::string &note : itemNotes)
            EXPECT_TRUE(note.starts_with("药水效果列表第1行“TRIAL_OMEN”")) << note;
    }
}

// A Type typed into the list is a value like any other: quoted where YAML needs it, refused
// where no writing keeps it, and never a line of its own.
TEST(ProfileNames, ATypedTypeIsAValueNeverALine) {
    struct Case {
        std::string typed;
        std::string line;    // the Type line written, when the sheet is
        std::string warning; // else the refusal
    };
    const Case cases[] = {
        {"warden", "  Type: WARDEN\r\n", ""},
        {"my: type", "  Type: 'my: type'\r\n", ""},
        {"MY_MOB", "  Type: MY_MOB\r\n", ""},
        {"ZOMBIE\nHealth: 1", "", "怪物类型“ZOMBIE\\nHealth: 1”含有换行符或控制字符"},
    };
    for (const Case &c : cases) {
        mob::MobSheet sheet = warden();
        sheet.entityType = c.typed;
        const mob::MobGeneration generation = mob::generateMobConfig(sheet, "", newest);
        if (!c.warning.empty()) {
            EXPECT_TRUE(generation.warning.starts_with(c.warning)) << generation.warning;
            continue;
        }
        ASSERT_TRUE(generation.ready()) << generation.warning;
        EXPECT_NE(generation.text.find(c.line), std::string::npos) << generation.text;
    }
}

// MythicMobs 5 moved the armour stand's pose into a section of its own and dropped some
// options; rows of those are written where each generation reads them, and the dropped ones
// are told.
TEST(ProfileNames, OptionsGoWhereThePluginReadsThem) {
    mob::MobSheet stand = warden();
    stand.entityType = "ARMOR_STAND";
    stand.optionRows = {{"Small: true"}, {"LeftArm: 10,0,0"}, {"Persistent: true"}};
    const std::string mm5 = mob::generateMobConfig(stand, "", newest).text;
    EXPECT_NE(mm5.find("  Options:\r\n    Small: true\r\n    Persistent: true\r\n"
                       "  Pose:\r\n    LeftArm: 10,0,0\r\n\r\n"),
              std::string::npos)
        << mm5;
    const std::vector<std::string> notes = mob::mobSheetNotes(stand, "", newest);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("Persistent"), std::string::npos) << notes[0];

    // MythicMobs 4 has no Pose section: its reader would not know the key.
    const std::string mm4 = mob::generateMobConfig(stand, "", classic).text;
    EXPECT_EQ(mm4.find("  Pose:"), std::string::npos);
    EXPECT_EQ(mob::mobSheetNotes(stand, "", classic).size(), 1u); // LeftArm
}

TEST(ProfileNames, DurabilityOnlyWhenFilledOnMythicMobs5) {
    item::ItemSheet gem;
    gem.identifier = "Gem";
    EXPECT_EQ(item::generateItemConfig(gem, newest).text,
              "Gem:\r\n  Id: \r\n  Display: \r\n\r\n\r\n");
    EXPECT_EQ(item::generateItemConfig(gem, classic).text,
              "Gem:\r\n  Id: \r\n  Data: \r\n  Display: \r\n\r\n\r\n");
    gem.dataValue = "5";
    EXPECT_NE(item::generateItemConfig(gem, newest).text.find("  Durability: 5\r\n"),
              std::string::npos);
}

} // namespace
