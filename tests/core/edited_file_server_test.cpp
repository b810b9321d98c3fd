// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <algorithm>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "document/config_file.h"
#include "support/fixtures.h"
#include "support/server_reader.h"

namespace {

using testsupport::ServerCharset;

// The files the editing tests expect, read by the server: the change is there and so is
// everything the sheets have no field for, in the entry edited and beside it.
TEST(EditedFileOnTheServer, HasTheChangeAndKeepsTheRest) {
    SKIP_WITHOUT_SERVER_READER();
    struct Case {
        std::string file;
        ServerCharset charset;
        std::string path, type, value;
    };
    constexpr auto utf8 = ServerCharset::Utf8;
    const Case cases[] = {
        {"several_mobs.king_health.yml", utf8, "SkeletonKing.Health", "int", "250"},
        {"several_mobs.king_health.yml", utf8, "SkeletonKing.BossBar.Title", "string",
         "Skeleton King"},
        {"several_mobs.king_health.yml", utf8, "SkeletalKnight.Options.ReviveHealth", "bool",
         "true"},
        {"several_mobs.king_health.yml", utf8, "SkeletonKing.AITargetSelectors[1]", "string",
         "1 players"},
        {"several_mobs.knight_display.yml", utf8, "SkeletalKnight.Display", "string", "&6骷髅骑士"},
        {"several_mobs.knight_display.yml", utf8, "SkeletalKnight.Faction", "string", "Undead"},
        {"several_mobs.knight_display.yml", utf8, "SkeletalKnight.DamageModifiers[1]", "string",
         "FALL 0"},
        {"several_mobs.knight_display.yml", utf8, "SkeletalKnight.Skills[0]", "string",
         "skill{s=SmashAttack} @target ~onAttack 0.2"},
        // A line the file holds as the server reads it, a mapping, stays one.
        {"several_mobs.knight_display.yml", utf8, "SkeletalKnight.Skills[1]", "map-in-list", "1"},
        {"several_mobs.knight_display.yml", utf8, "SkeletonKing.Health", "int", "200"},
        // Saved for a MythicMobs 4 server, the item file went on in GBK.
        {"several_items.bow_display.yml", ServerCharset::Gbk, "KingsBow.Display", "string",
         "&6王者之弓"},
        {"several_items.bow_display.yml", ServerCharset::Gbk, "KingsBow.Hide[0]", "string",
         "ENCHANTS"},
        {"several_items.bow_display.yml", ServerCharset::Gbk, "HealingPotion.Options.Unbreakable",
         "bool", "true"},
    };
    for (const Case &c : cases) {
        const testsupport::ServerTree tree =
            testsupport::readAsServer(testsupport::fixtureBytes(c.file), c.charset);
        ASSERT_TRUE(tree.loaded()) << c.file << ": " << tree.error;
        const testsupport::ServerLeaf *leaf = tree.find(c.path);
        ASSERT_NE(leaf, nullptr) << c.file << ' ' << c.path << '\n' << tree.dump();
        EXPECT_EQ(leaf->type, c.type) << c.path;
        EXPECT_EQ(leaf->value, c.value) << c.path;
    }
}

// An opened entry copied into another file, as 另存为 does: everything it holds goes along into
// a file of other line ends, alone or after the entries already there.
TEST(EditedFileOnTheServer, AnEntryCopiedElsewhereKeepsWhatTheSheetCannotShow) {
    SKIP_WITHOUT_SERVER_READER();
    auto parsed = document::ConfigFile::parse(testsupport::fixtureBytes("several_mobs.yml"));
    ASSERT_TRUE(std::holds_alternative<document::ConfigFile>(parsed));
    const document::ConfigFile &crypt = std::get<document::ConfigFile>(parsed);
    const std::string knight = std::string(crypt.entryText(crypt.entries().at(0))) + "\n";
    for (const std::string into : {"", "Boss:\r\n  Type: ZOMBIE\r\n"}) {
        SCOPED_TRACE(into);
        const std::string file = document::withEntryAppended(into, knight);
        // CR LF throughout, as a new file and the file it goes into have them.
        EXPECT_EQ(std::count(file.begin(), file.end(), '\n'),
                  std::count(file.begin(), file.end(), '\r'))
            << file;
        const testsupport::ServerTree tree = testsupport::readAsServer(file, ServerCharset::Utf8);
        ASSERT_TRUE(tree.loaded()) << tree.error << '\n' << file;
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
