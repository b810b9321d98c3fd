// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The tables the windows use today speak MythicMobs 4 on Minecraft 1.12. Every key they write
// must be a row of the vocabulary that the MythicMobs 4 / 1.12 profile writes byte for byte,
// so sheets opened from old files find their rows and the files stay as they are.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "item/attribute_types.h"
#include "item/banner_patterns.h"
#include "item/enchantment_types.h"
#include "item/potion_effects.h"
#include "mob/ai_keys.h"
#include "mob/entity_types.h"
#include "mob/mob_options.h"
#include "vocabulary/ai_selectors.h"
#include "vocabulary/mob_options.h"
#include "vocabulary/vocabulary.h"

namespace {

using core::TargetServer;
using vocabulary::List;

const vocabulary::Profile oldProfile = vocabulary::defaultProfile(TargetServer::Mm4);
const vocabulary::Profile newProfile = vocabulary::defaultProfile(TargetServer::Mm5);

// Whether the profile's release has the term is the vocabulary's to say: today's 1.12 tables
// offer potion effects and banner patterns of later releases.
void expectRowWritten(List list, std::string_view key, const vocabulary::Profile &profile) {
    const vocabulary::Term *term = vocabulary::find(list, key, profile);
    ASSERT_NE(term, nullptr) << key;
    EXPECT_EQ(vocabulary::keyFor(*term, profile), key);
}

void expectRowOffered(List list, std::string_view key, const vocabulary::Profile &profile) {
    expectRowWritten(list, key, profile);
    const vocabulary::Term *term = vocabulary::find(list, key, profile);
    ASSERT_NE(term, nullptr) << key;
    EXPECT_TRUE(vocabulary::row(*term, profile).available) << key;
}

TEST(LegacyTables, EntityTypesAreRowsOfTheOldProfile) {
    for (const mob::EntityType &type : mob::entityTypes)
        expectRowOffered(List::EntityTypes, type.key, oldProfile);
}

TEST(LegacyTables, EnchantmentsAreRowsOfTheOldProfileWithTheirHighestLevel) {
    for (const item::EnchantmentType &type : item::enchantmentTypes) {
        expectRowOffered(List::Enchantments, type.key, oldProfile);
        const vocabulary::Term *term = vocabulary::find(List::Enchantments, type.key, oldProfile);
        ASSERT_NE(term, nullptr);
        EXPECT_EQ(std::to_string(term->highestLevel), type.highestLevel) << type.key;
    }
}

TEST(LegacyTables, PotionEffectsAreRowsUnderEitherName) {
    for (const item::PotionEffectType &type : item::potionEffectTypes) {
        expectRowWritten(List::PotionEffects, type.legacyKey, oldProfile);
        expectRowWritten(List::PotionEffects, type.modernKey, newProfile);
        EXPECT_EQ(vocabulary::find(List::PotionEffects, type.legacyKey, newProfile),
                  vocabulary::find(List::PotionEffects, type.modernKey, oldProfile));
    }
}

TEST(LegacyTables, BannerPatternsAreRowsUnderEitherName) {
    for (const item::BannerPattern &pattern : item::bannerPatterns) {
        expectRowWritten(List::BannerPatterns, pattern.legacyKey, oldProfile);
        expectRowWritten(List::BannerPatterns, pattern.modernKey, newProfile);
        const vocabulary::Term *term =
            vocabulary::find(List::BannerPatterns, pattern.legacyKey, oldProfile);
        ASSERT_NE(term, nullptr);
        EXPECT_EQ(vocabulary::keyFor(*term, newProfile), pattern.modernKey);
    }
}

TEST(LegacyTables, AttributesAreRowsOfTheOldProfile) {
    for (const item::AttributeType &type : item::attributeTypes) {
        // "    Damage: " holds the key between the indent and the colon.
        std::string_view key = type.linePrefix;
        key.remove_prefix(key.find_first_not_of(' '));
        key = key.substr(0, key.find(':'));
        expectRowOffered(List::Attributes, key, oldProfile);
    }
}

// The MythicMobs 4 option of the key for some entity type, and the MythicMobs 5 key of it
// where MythicMobs 5 still reads it.
void expectOption(const std::string_view colonKey) {
    const std::string_view key = colonKey.substr(0, colonKey.size() - 1);
    const vocabulary::MobOption *option = nullptr;
    for (const vocabulary::Term &type : vocabulary::terms(List::EntityTypes))
        if ((option = vocabulary::findOption(type, key, TargetServer::Mm4)) &&
            option->mm4.key == key)
            break;
    ASSERT_NE(option, nullptr) << key;
    EXPECT_EQ(option->mm4.key, key);
    const std::string_view mm5 = mob::optionKeyFor(colonKey, TargetServer::Mm5);
    if (!option->mm5.key.empty()) {
        EXPECT_EQ(option->mm5.key, mm5.substr(0, mm5.size() - 1)) << key;
    } else {
        EXPECT_FALSE(option->note.empty()) << key << " is gone from MythicMobs 5 without a word";
    }
}

TEST(LegacyTables, MobOptionsAreOptionsOfMythicMobs4) {
    for (const mob::MobOption &option : mob::generalOptions)
        expectOption(option.key);
    for (const mob::EntityOptions &entity : mob::entityOptions) {
        const auto type =
            std::ranges::find(mob::entityTypes, entity.entityCaption, &mob::EntityType::caption);
        ASSERT_NE(type, mob::entityTypes.end());
        const vocabulary::Term *term = vocabulary::find(List::EntityTypes, type->key, oldProfile);
        ASSERT_NE(term, nullptr);
        for (const mob::MobOption &option : entity.rows) {
            const std::string_view key = option.key.substr(0, option.key.size() - 1);
            const vocabulary::MobOption *found =
                vocabulary::findOption(*term, key, TargetServer::Mm4);
            ASSERT_NE(found, nullptr) << type->key << ' ' << key;
            EXPECT_EQ(found->mm4.key, key) << type->key;
        }
    }
}

// Today's lines are "<priority>" followed by the row's fragment, " meleeattack".
TEST(LegacyTables, AiLinesAreWrittenAsBeforeForMythicMobs4) {
    const struct {
        vocabulary::AiList list;
        std::span<const mob::AiKey> keys;
    } lists[] = {{vocabulary::AiList::Goals, mob::aiGoalKeys},
                 {vocabulary::AiList::Targets, mob::aiTargetKeys}};
    for (const auto &[list, keys] : lists) {
        for (const mob::AiKey &key : keys) {
            std::string_view name = key.fragment.substr(1);
            name = name.substr(0, name.find(' '));
            const vocabulary::AiSelector *selector = vocabulary::findAiSelector(list, name);
            ASSERT_NE(selector, nullptr) << name;
            EXPECT_EQ(vocabulary::aiEntry(*selector, TargetServer::Mm4, "3"),
                      "3" + std::string(key.fragment));
        }
    }
}

} // namespace
