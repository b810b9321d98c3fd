// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What each list shows for a profile: the offered rows first, then the others, greyed, saying
// where they can be had.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "vocabulary/classic_rows.h"
#include "vocabulary/shown_rows.h"

namespace {

using core::TargetServer;
using vocabulary::List;
using vocabulary::Profile;
using vocabulary::ShownRow;

const Profile classic(TargetServer::Mm4);
const Profile newest(TargetServer::Mm5);
const Profile mm4Nether{TargetServer::Mm4, {1, 16, 5}};

const ShownRow *rowNamed(const std::vector<ShownRow> &rows, std::string_view caption) {
    const auto found = std::ranges::find_if(
        rows, [caption](const ShownRow &row) { return row.caption.starts_with(caption); });
    return found == rows.end() ? nullptr : &*found;
}

bool offeredFirst(const std::vector<ShownRow> &rows) {
    return std::ranges::is_partitioned(rows, &ShownRow::offered);
}

TEST(ShownRows, OfferedFirstTheRestGreyedWithWhereToHaveThem) {
    struct Case {
        List list;
        Profile profile;
        std::string caption; // the start of the row's caption
        bool offered;
        std::string shown; // the whole caption
    };
    const Case cases[] = {
        {List::EntityTypes, classic, "监守者", false, "监守者（1.19 起）"},
        {List::EntityTypes, newest, "监守者", true, "监守者"},
        {List::EntityTypes, classic, "苦力怕", true, "苦力怕"},
        {List::EntityTypes, newest, "苦力怕", true, "苦力怕"},
        {List::Enchantments, classic, "锋利", true, "锋利[增加近战攻击伤害]"},
        {List::Enchantments, classic, "破甲", false, "破甲（1.20.5 起）"},
        {List::Enchantments, newest, "锋利", true, "锋利"},
        {List::PotionEffects, classic, "试炼之兆", false, "试炼之兆（1.20.5 起）"},
        {List::PotionEffects, classic, "缓降", false, "缓降（1.13 起）"},
        {List::Attributes, mm4Nether, "尺寸", false, "尺寸（1.21 起）"},
        {List::Attributes, newest, "攻击伤害", true, "攻击伤害"},
        {List::BannerPatterns, classic, "涡流", false, "涡流（1.20.5 起）"},
    };
    for (const Case &c : cases) {
        const std::vector<ShownRow> rows = vocabulary::shownRows(c.list, c.profile);
        EXPECT_TRUE(offeredFirst(rows));
        const ShownRow *row = rowNamed(rows, c.caption);
        ASSERT_NE(row, nullptr) << c.caption;
        EXPECT_EQ(row->offered, c.offered) << c.caption;
        EXPECT_EQ(row->caption, c.shown);
    }
}

TEST(ShownRows, OptionsOfTheEntityTypeForThePlugin) {
    const auto term = [](std::string_view key) {
        return vocabulary::find(List::EntityTypes, key, newest);
    };
    // The classic rows, all of MythicMobs 4's; then what MythicMobs 5 adds, greyed.
    const vocabulary::ShownOptions zombie = vocabulary::shownOptions(term("ZOMBIE"), classic);
    EXPECT_TRUE(offeredFirst(zombie.rows));
    EXPECT_EQ(std::ranges::count(zombie.rows, true, &ShownRow::offered), 31);
    EXPECT_EQ(zombie.entityOptions, 1);
    EXPECT_EQ(zombie.rows[30].caption, "[僵尸]几率加成伤害");
    const ShownRow *sunburn = rowNamed(zombie.rows, "不在阳光下燃烧");
    ASSERT_NE(sunburn, nullptr);
    EXPECT_EQ(sunburn->caption, "不在阳光下燃烧（仅 MythicMobs 5）");

    const vocabulary::ShownOptions horse = vocabulary::shownOptions(term("HORSE"), newest);
    const ShownRow *saddled = rowNamed(horse.rows, "[马、驴和骡]装备鞍");
    ASSERT_NE(saddled, nullptr);
    EXPECT_TRUE(saddled->offered);
    EXPECT_EQ(saddled->key, "Saddled");
    const ShownRow *variant = rowNamed(horse.rows, "[马、驴和骡]马的种类");
    ASSERT_NE(variant, nullptr);
    EXPECT_FALSE(variant->offered);
    EXPECT_NE(variant->caption.find("Minecraft 1.11 起改选怪物类型"), std::string::npos);

    // A type no list knows: the universal options.
    const vocabulary::ShownOptions unknown = vocabulary::shownOptions(nullptr, newest);
    EXPECT_EQ(unknown.entityOptions, 0);
    EXPECT_NE(rowNamed(unknown.rows, "不在阳光下燃烧"), nullptr);
}

TEST(ShownRows, AiSelectorsOfThePlugin) {
    const std::vector<ShownRow> classicGoals =
        vocabulary::shownAiRows(vocabulary::AiList::Goals, classic);
    const std::span<const vocabulary::ClassicRow> rows =
        vocabulary::classicAiRows(vocabulary::AiList::Goals);
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(classicGoals[i].caption, rows[i].caption);
    const std::vector<ShownRow> goals = vocabulary::shownAiRows(vocabulary::AiList::Goals, newest);
    EXPECT_TRUE(offeredFirst(goals));
    const ShownRow *closeDoors = rowNamed(goals, "关门");
    ASSERT_NE(closeDoors, nullptr);
    EXPECT_EQ(closeDoors->caption, "关门（仅 MythicMobs 4）");
    const std::vector<ShownRow> targets =
        vocabulary::shownAiRows(vocabulary::AiList::Targets, newest);
    const ShownRow *golems = rowNamed(targets, "铁傀儡");
    ASSERT_NE(golems, nullptr);
    EXPECT_EQ(golems->key, "irongolems");
}

} // namespace
