// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Looking terms up by any of their names, and the key each profile writes for them.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "vocabulary/attribute_operations.h"
#include "vocabulary/vocabulary.h"

namespace {

using core::TargetServer;
using vocabulary::GameVersion;
using vocabulary::List;
using vocabulary::Profile;

const Profile mm4Old{TargetServer::Mm4, {1, 12, 2}};
const Profile mm4Nether{TargetServer::Mm4, {1, 16, 5}};
const Profile mm5Nether{TargetServer::Mm5, {1, 16, 5}};
const Profile mm5Before{TargetServer::Mm5, {1, 20, 4}};
const Profile mm5Newest = vocabulary::defaultProfile(TargetServer::Mm5);

struct Lookup {
    List list;
    std::string name; // as a config may hold it
    Profile profile;
    std::string key; // what the profile writes for the term found
};

// Old names find the row a new profile writes under its new name, and the other way round.
const Lookup lookups[] = {
    {List::Enchantments, "DAMAGE_ALL", mm5Newest, "SHARPNESS"},
    {List::Enchantments, "sharpness", mm4Old, "DAMAGE_ALL"},
    {List::Enchantments, "Sharpness", mm5Before, "DAMAGE_ALL"},
    {List::Enchantments, "minecraft:sweeping", mm5Newest, "SWEEPING_EDGE"},
    {List::Enchantments, "LUCK", mm5Newest, "LUCK_OF_THE_SEA"},
    {List::Enchantments, " durability ", mm5Newest, "UNBREAKING"},
    {List::PotionEffects, "slow", mm5Newest, "SLOWNESS"},
    {List::PotionEffects, "SLOWNESS", mm5Nether, "SLOW"},
    {List::PotionEffects, "INCREASE_DAMAGE", mm5Newest, "STRENGTH"},
    {List::BannerPatterns, "STRIPE_SMALL", mm5Newest, "SMALL_STRIPES"},
    {List::BannerPatterns, "minecraft:small_stripes", mm4Old, "STRIPE_SMALL"},
    {List::EntityTypes, "PIG_ZOMBIE", mm5Newest, "ZOMBIFIED_PIGLIN"},
    {List::EntityTypes, "zombified_piglin", mm4Nether, "PIG_ZOMBIE"},
    {List::EntityTypes, "PIG_ZOMBIE_VILLAGER", mm5Nether, "ZOMBIFIED_PIGLIN_VILLAGER"},
    {List::EntityTypes, "mooshroom", mm5Newest, "MUSHROOM_COW"},
    {List::EntityTypes, "snow_golem", mm4Old, "SNOWMAN"},
    {List::EntityTypes, "villager_golem", mm5Newest, "IRON_GOLEM"},
    {List::Attributes, "Damage", mm5Newest, "ATTACK_DAMAGE"},
    {List::Attributes, "MAX_HEALTH", mm4Old, "Health"},
    {List::Attributes, "oxygen_bonus", mm5Newest, "OXYGEN"},
    {List::Materials, "WOOD_SWORD", mm5Newest, "WOODEN_SWORD"},
    {List::Materials, "minecraft:wooden_sword", mm4Old, "WOOD_SWORD"},
    {List::Materials, "POTATO_ITEM", mm4Nether, "POTATO"},
    {List::Materials, "diamond_sword", mm4Old, "DIAMOND_SWORD"},
};

TEST(VocabularyLookup, AnyNameFindsTheRowAndTheProfileItsKey) {
    for (const Lookup &lookup : lookups) {
        const vocabulary::Term *term = vocabulary::find(lookup.list, lookup.name, lookup.profile);
        ASSERT_NE(term, nullptr) << lookup.name;
        EXPECT_EQ(vocabulary::keyFor(*term, lookup.profile), lookup.key) << lookup.name;
        EXPECT_EQ(vocabulary::find(lookup.list, lookup.key, lookup.profile), term) << lookup.key;
    }
}

TEST(VocabularyLookup, UnknownAndEmptyNamesFindNothing) {
    for (const std::string name : {"", "  ", "minecraft:", "DAMAGE", "SHARPNESS_ALL"})
        EXPECT_EQ(vocabulary::find(List::Enchantments, name, mm5Newest), nullptr) << name;
    // Names of one list are no names of another.
    EXPECT_EQ(vocabulary::find(List::EntityTypes, "SHARPNESS", mm5Newest), nullptr);
}

// DIAGONAL_RIGHT names diagonal_up_right before 1.20.5 and diagonal_right after: a name is
// read as the profile reads it.
TEST(VocabularyLookup, ANameThatChangedMeaningIsReadAsTheProfileReadsIt) {
    const vocabulary::Term *old =
        vocabulary::find(List::BannerPatterns, "DIAGONAL_RIGHT", mm5Before);
    const vocabulary::Term *current =
        vocabulary::find(List::BannerPatterns, "DIAGONAL_RIGHT", mm5Newest);
    ASSERT_TRUE(old && current);
    EXPECT_EQ(vocabulary::gameIdFor(*old, {1, 20, 4}), "diagonal_up_right");
    EXPECT_EQ(vocabulary::keyFor(*old, mm5Newest), "DIAGONAL_UP_RIGHT");
    EXPECT_EQ(vocabulary::gameIdFor(*current, {1, 21, 0}), "diagonal_right");
    EXPECT_EQ(vocabulary::keyFor(*current, mm5Before), "DIAGONAL_RIGHT_MIRROR");

    // 1.12's SNOW is the layer, while the block was SNOW_BLOCK; from 1.13 on SNOW is the block
    // the game calls snow.
    const vocabulary::Term *layer = vocabulary::find(List::Materials, "SNOW", mm4Old);
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(vocabulary::gameIdFor(*layer, {1, 12, 2}), "snow_layer");
    const vocabulary::Term *snow = vocabulary::find(List::Materials, "SNOW", mm5Newest);
    ASSERT_NE(snow, nullptr);
    EXPECT_EQ(vocabulary::keyFor(*snow, mm4Old), "SNOW_BLOCK");
}

struct Absent {
    List list;
    std::string name;
    Profile profile;
    GameVersion since; // the first release that has it
    GameVersion until; // the first release without it again
    bool keyed;        // whether the profile's plugin has a name for it
};

// Rows the profile cannot use are listed all the same, with what a window shows for them.
const Absent absent[] = {
    {List::EntityTypes, "BREEZE", mm5Nether, {1, 20, 3}, {}, true},
    {List::EntityTypes, "BLOCK_DISPLAY", mm4Old, {1, 19, 4}, {}, true},
    {List::Enchantments, "SWIFT_SNEAK", mm5Nether, {1, 19, 0}, {}, true},
    {List::PotionEffects, "DARKNESS", mm4Nether, {1, 19, 0}, {}, true},
    {List::BannerPatterns, "FLOW", mm5Before, {1, 20, 5}, {}, true},
    {List::BannerPatterns, "GLOBE", mm4Old, {1, 14, 0}, {}, true},
    {List::Attributes, "FLYING_SPEED", mm4Old, {1, 12, 0}, {}, false},
    {List::Materials, "SAPLING", mm5Newest, {1, 12, 0}, {1, 13, 0}, true},
    {List::Materials, "NETHERITE_INGOT", mm4Old, {1, 16, 0}, {}, true},
};

TEST(VocabularyRows, RowsTheProfileCannotUseAreListedWithWhenTheyExist) {
    for (const Absent &entry : absent) {
        const vocabulary::Term *term = vocabulary::find(entry.list, entry.name, entry.profile);
        ASSERT_NE(term, nullptr) << entry.name;
        const vocabulary::Row row = vocabulary::row(*term, entry.profile);
        EXPECT_FALSE(row.available) << entry.name;
        EXPECT_EQ(row.since, entry.since) << entry.name;
        EXPECT_EQ(row.until, entry.until) << entry.name;
        EXPECT_EQ(!row.key.empty(), entry.keyed) << entry.name;
        const bool exists = entry.profile.game >= entry.since &&
                            (entry.until == GameVersion{} || entry.profile.game < entry.until);
        EXPECT_EQ(vocabulary::gameIdFor(*term, entry.profile.game).empty(), !exists) << entry.name;
        const std::vector<vocabulary::Row> rows = vocabulary::rows(entry.list, entry.profile);
        EXPECT_TRUE(std::ranges::any_of(rows, [term](const vocabulary::Row &listed) {
            return listed.term == term;
        })) << entry.name;
    }
}

TEST(VocabularyRows, CaptionsAreTheGamesChineseNames) {
    const struct {
        List list;
        std::string key;
        std::string caption;
    } named[] = {
        {List::EntityTypes, "CREEPER", "苦力怕"},
        {List::EntityTypes, "PIG_ZOMBIE", "僵尸猪灵"},
        {List::Enchantments, "DAMAGE_ALL", "锋利"},
        {List::Enchantments, "DURABILITY", "耐久"},
        {List::PotionEffects, "INCREASE_DAMAGE", "力量"},
        {List::Attributes, "KnockbackResistance", "击退抗性"},
        {List::Attributes, "Armor", "盔甲值"},
        {List::BannerPatterns, "GUSTER", "旋风"},
    };
    for (const auto &entry : named) {
        const vocabulary::Term *term = vocabulary::find(entry.list, entry.key, mm5Newest);
        ASSERT_NE(term, nullptr) << entry.key;
        EXPECT_EQ(term->caption, entry.caption) << entry.key;
    }
}

// Bukkit kept the names of these registries from 1.12 until 1.20.4 and renamed them all at
// once with 1.20.5; a key that changes on any other release is a misplaced boundary.
TEST(VocabularyRows, RegistryKeysChangeOnlyWithBukkitsRenaming) {
    const GameVersion lastOld{1, 20, 4};
    for (const List list : {List::Enchantments, List::PotionEffects, List::BannerPatterns}) {
        for (const vocabulary::Term &term : vocabulary::terms(list)) {
            for (const TargetServer plugin : {TargetServer::Mm4, TargetServer::Mm5}) {
                const std::string_view newest =
                    vocabulary::keyFor(term, {plugin, vocabulary::newestRelease()});
                EXPECT_EQ(vocabulary::keyFor(term, {plugin, vocabulary::bukkitRenames}), newest);
                if (term.since <= lastOld) {
                    EXPECT_EQ(vocabulary::keyFor(term, {plugin, term.since}),
                              vocabulary::keyFor(term, {plugin, lastOld}))
                        << newest;
                }
            }
        }
    }
}

TEST(VocabularyProfiles, EachPluginHasItsDefaultReleaseAndTheReleasesCompareInOrder) {
    EXPECT_EQ(vocabulary::defaultProfile(TargetServer::Mm4), mm4Old);
    EXPECT_EQ(mm5Newest.plugin, TargetServer::Mm5);
    EXPECT_EQ(mm5Newest.game, vocabulary::newestRelease());
    EXPECT_EQ(vocabulary::versionText(vocabulary::newestRelease()).substr(0, 5), "1.21.");
    EXPECT_EQ(vocabulary::versionText({1, 21, 0}), "1.21");
    EXPECT_EQ(vocabulary::versionText({1, 20, 4}), "1.20.4");
    EXPECT_FALSE(vocabulary::readsRenamedBukkitNames({1, 20, 4}));
    EXPECT_TRUE(vocabulary::readsRenamedBukkitNames({1, 20, 5}));
    EXPECT_TRUE(vocabulary::readsRenamedBukkitNames({1, 21, 0}));
    EXPECT_LT((GameVersion{1, 9, 4}), (GameVersion{1, 12, 0}));
    EXPECT_EQ(vocabulary::profileText(mm5Before), "MythicMobs 5 · Minecraft 1.20.4");
}

TEST(AttributeOperations, MythicMobs5ReadsThemByAnyNameAndMythicMobs4HasNone) {
    EXPECT_TRUE(vocabulary::attributeOperations(TargetServer::Mm4).empty());
    ASSERT_EQ(vocabulary::attributeOperations(TargetServer::Mm5).size(), 3u);
    EXPECT_EQ(vocabulary::attributeOperations(TargetServer::Mm5).front().key, "ADD");
    const struct {
        std::string name;
        std::string key;
    } names[] = {{"add", "ADD"},
                 {"0", "ADD"},
                 {"ADD_NUMBER", "ADD"},
                 {"1", "MULTIPLY_BASE"},
                 {"add_scalar", "MULTIPLY_BASE"},
                 {"2", "MULTIPLY"},
                 {"MULTIPLY_SCALAR", "MULTIPLY"}};
    for (const auto &[name, key] : names) {
        const vocabulary::AttributeOperation *operation = vocabulary::findAttributeOperation(name);
        ASSERT_NE(operation, nullptr) << name;
        EXPECT_EQ(operation->key, key) << name;
    }
    EXPECT_EQ(vocabulary::findAttributeOperation("3"), nullptr);
}

} // namespace
