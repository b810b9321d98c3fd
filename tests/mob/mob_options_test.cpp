// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/mob_options.h"

#include <gtest/gtest.h>

#include "vocabulary/vocabulary.h"

namespace {

using core::TargetServer;
using mob::RowOutcome;

const vocabulary::Profile mm4(TargetServer::Mm4);
const vocabulary::Profile mm5(TargetServer::Mm5);

// The form the dialog hands over with the row of the option.
const vocabulary::OptionForm *formOf(std::string_view entity, std::string_view key,
                                     TargetServer plugin) {
    const vocabulary::Term *type = vocabulary::find(vocabulary::List::EntityTypes, entity, mm5);
    const vocabulary::MobOption *option = vocabulary::findOption(*type, key, plugin);
    return option ? &vocabulary::optionForm(*option, plugin) : nullptr;
}

// Each value is checked by the kind of its option and written as the plugin reads it.
TEST(MobOptionLines, ValuesCheckedByKind) {
    struct Case {
        const char *entity, *key, *value;
        TargetServer plugin;
        RowOutcome expected;
    };
    for (const Case &c : {
             Case{"ZOMBIE", "MovementSpeed", "0.3", TargetServer::Mm4,
                  RowOutcome::add("MovementSpeed: 0.3")},
             Case{"ZOMBIE", "MovementSpeed", "０.５", TargetServer::Mm4,
                  RowOutcome::add("MovementSpeed: 0.5")},
             Case{"ZOMBIE", "MovementSpeed", "快", TargetServer::Mm4,
                  RowOutcome::warn("属性数值必须是数字！")},
             Case{"ZOMBIE", "ShowHealth", "true", TargetServer::Mm4,
                  RowOutcome::add("ShowHealth: true")},
             Case{"ZOMBIE", "ShowHealth", "是", TargetServer::Mm4,
                  RowOutcome::add("ShowHealth: true")},
             Case{"ZOMBIE", "ShowHealth", "否", TargetServer::Mm5,
                  RowOutcome::add("ShowHealth: false")},
             Case{"ZOMBIE", "ShowHealth", "yes", TargetServer::Mm5,
                  RowOutcome::warn("属性数值只能是“是”或“否”！")},
             Case{"CREEPER", "ExplosionRadius", "3", TargetServer::Mm4,
                  RowOutcome::add("ExplosionRadius: 3")},
             Case{"CREEPER", "ExplosionRadius", "2.5", TargetServer::Mm4,
                  RowOutcome::warn("属性数值必须是整数！")},
             Case{"CREEPER", "ExplosionRadius", "true", TargetServer::Mm4,
                  RowOutcome::warn("属性数值必须是整数！")},
             Case{"VILLAGER", "Profession", "farmer", TargetServer::Mm5,
                  RowOutcome::add("Profession: FARMER")},
             Case{"VILLAGER", "Profession", "MINER", TargetServer::Mm5,
                  RowOutcome::warn("属性数值必须是以下之一：NONE、ARMORER、BUTCHER、CARTOGRAPHER、"
                                   "CLERIC、FARMER、FISHERMAN、FLETCHER、LEATHERWORKER、LIBRARIAN、"
                                   "MASON、NITWIT、SHEPHERD、TOOLSMITH、WEAPONSMITH！")},
             Case{"ARMOR_STAND", "ItemBody", "DIAMOND_CHESTPLATE", TargetServer::Mm4,
                  RowOutcome::add("ItemBody: DIAMOND_CHESTPLATE")},
             // The empty value is refused first.
             Case{"ZOMBIE", "ShowHealth", "", TargetServer::Mm4,
                  RowOutcome::warn("请输入选项数值！")},
         }) {
        EXPECT_EQ(mob::addMobOption(c.key, formOf(c.entity, c.key, c.plugin), c.value), c.expected)
            << c.entity << ' ' << c.key << " [" << c.value << "]";
    }
    // No option: nothing; an option no list describes takes its value as text; a key that
    // would break the line is refused.
    EXPECT_EQ(mob::addMobOption("", nullptr, "1"), RowOutcome::nothing());
    EXPECT_EQ(mob::addMobOption("Custom", nullptr, "a b"), RowOutcome::add("Custom: a b"));
    EXPECT_EQ(mob::addMobOption("a: b", nullptr, "1"),
              RowOutcome::warn("属性类型“a: b”只能由英文字母、数字和下划线组成！"));
}

// A row keeps the key it was added under; the file gets the key of the profile's plugin, in the
// section it reads it from.
TEST(MobOptionPlaces, KeyAndSectionOfTheProfile) {
    struct Case {
        const char *row, *entity;
        vocabulary::Profile profile;
        const char *key, *section;
        bool noted;
    };
    for (const Case &c : {
             Case{"HorseSaddled", "HORSE", mm5, "Saddled", "Options", false},
             Case{"Saddled", "HORSE", mm4, "HorseSaddled", "Options", false},
             Case{"VillagerType", "VILLAGER", mm5, "Profession", "Options", false},
             Case{"Profession", "ZOMBIE_VILLAGER", mm4, "Profession", "Options", false},
             Case{"LeftArm", "ARMOR_STAND", mm5, "LeftArm", "Pose", false},
             Case{"Pose", "ARMOR_STAND", mm4, "Pose", "Options", false},
             Case{"Pose", "ARMOR_STAND", mm5, "Pose", "Options", true},
             Case{"HorseType", "HORSE", mm5, "HorseType", "Options", true},
             Case{"Persistent", "ZOMBIE", mm5, "Persistent", "Options", true},
             Case{"Scale", "ZOMBIE", mm4, "Scale", "Options", true},
             Case{"movementspeed", "ZOMBIE", mm5, "MovementSpeed", "Options", false},
             Case{"Unbreakable", "ZOMBIE", mm5, "Unbreakable", "Options", false},
             // An entity type no list knows still has the universal options.
             Case{"ShowHealth", "MY_MODDED_MOB", mm5, "ShowHealth", "Options", false},
         }) {
        const mob::OptionPlace place = mob::optionPlace(c.row, c.entity, c.profile);
        EXPECT_EQ(place.key, c.key) << c.row;
        EXPECT_EQ(place.section, c.section) << c.row;
        EXPECT_EQ(!place.note.empty(), c.noted) << c.row << ": " << place.note;
    }
}

} // namespace
