// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "core/entry_save.h"
#include "mob/mob_config.h"
#include "mob/mob_reader.h"
#include "support/fixtures.h"
#include "support/server_reader.h"

namespace {

// The files the editing tests expect, read by the server: the change is there and so is
// everything the sheets have no field for, in the entry edited and beside it.
TEST(EditedFileOnTheServer, HasTheChangeAndKeepsTheRest) {
    SKIP_WITHOUT_SERVER_READER();
    struct Case {
        std::string file, path, type, value;
    };
    const Case cases[] = {
        {"several_mobs.king_health.yml", "SkeletonKing.Health", "int", "250"},
        {"several_mobs.king_health.yml", "SkeletonKing.BossBar.Title", "string", "Skeleton King"},
        {"several_mobs.king_health.yml", "SkeletalKnight.Options.ReviveHealth", "bool", "true"},
        {"several_mobs.king_health.yml", "SkeletonKing.AITargetSelectors[1]", "string",
         "1 players"},
        {"several_mobs.knight_display.yml", "SkeletalKnight.Display", "string", "&6骷髅骑士"},
        {"several_mobs.knight_display.yml", "SkeletalKnight.Faction", "string", "Undead"},
        {"several_mobs.knight_display.yml", "SkeletalKnight.Options.ReviveHealth", "bool", "true"},
        {"several_mobs.knight_display.yml", "SkeletalKnight.DamageModifiers[1]", "string",
         "FALL 0"},
        {"several_mobs.knight_display.yml", "SkeletalKnight.Skills[1]", "string",
         "message{m=\"<mob.name>: Kneel!\"} @PlayersInRadius{r=20} ~onSpawn"},
        {"several_mobs.knight_display.yml", "SkeletonKing.Health", "int", "200"},
        {"several_items.bow_display.yml", "KingsBow.Display", "string", "&6王者之弓"},
        {"several_items.bow_display.yml", "KingsBow.Hide[0]", "string", "ENCHANTS"},
        {"several_items.bow_display.yml", "HealingPotion.Options.Unbreakable", "bool", "true"},
    };
    for (const Case &c : cases) {
        const testsupport::ServerTree tree = testsupport::readAsServer(
            testsupport::fixtureBytes(c.file), testsupport::ServerCharset::Utf8);
        ASSERT_TRUE(tree.loaded()) << c.file << ": " << tree.error;
        const testsupport::ServerLeaf *leaf = tree.find(c.path);
        ASSERT_NE(leaf, nullptr) << c.file << ' ' << c.path << '\n' << tree.dump();
        EXPECT_EQ(leaf->type, c.type) << c.path;
        EXPECT_EQ(leaf->value, c.value) << c.path;
    }
}

// An opened entry saved into another file, as 另存为 does: the keys the sheet has no field
// for go along into a file of other line ends, alone or after the entries already there.
TEST(EditedFileOnTheServer, AnEntryCopiedElsewhereKeepsWhatTheSheetCannotShow) {
    SKIP_WITHOUT_SERVER_READER();
    const std::string crypt = testsupport::fixtureBytes("several_mobs.yml");
    const auto document = core::readConfigDocument(crypt);
    ASSERT_TRUE(std::holds_alternative<core::ConfigDocument>(document));
    const core::TextRange knight = std::get<core::ConfigDocument>(document).entries[0].range;
    const auto reading =
        mob::readMobEntry(std::string_view(crypt).substr(knight.begin, knight.end - knight.begin));
    ASSERT_TRUE(std::holds_alternative<mob::MobReading>(reading));
    const mob::MobReading &read = std::get<mob::MobReading>(reading);
    const std::string entry =
        mob::generateMobConfig(read.sheet, read.entityTypeKey, core::TargetServer::Mm5).text;
    const core::LoadedEntry loaded{"SkeletalKnight", read.kept};
    for (const std::string into : {"", "Boss:\r\n  Type: ZOMBIE\r\n"}) {
        SCOPED_TRACE(into);
        const core::EntrySave save = core::saveEntryIntoFile(into, loaded, "SkeletalKnight", entry);
        ASSERT_TRUE(save.ready()) << save.warning;
        const testsupport::ServerTree tree =
            testsupport::readAsServer(save.text, testsupport::ServerCharset::Utf8);
        ASSERT_TRUE(tree.loaded()) << tree.error << '\n' << save.text;
        for (const auto &[path, value] : {std::pair{"SkeletalKnight.Faction", "Undead"},
                                          {"SkeletalKnight.DamageModifiers[1]", "FALL 0"},
                                          {"SkeletalKnight.Options.ReviveHealth", "true"},
                                          {"SkeletalKnight.Health", "40"}}) {
            const testsupport::ServerLeaf *leaf = tree.find(path);
            ASSERT_NE(leaf, nullptr) << path << '\n' << tree.dump();
            EXPECT_EQ(leaf->value, value) << path;
        }
        if (!into.empty()) {
            ASSERT_NE(tree.find("Boss.Type"), nullptr) << tree.dump();
            EXPECT_EQ(tree.find("Boss.Type")->value, "ZOMBIE");
        }
    }
}

} // namespace
