// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder/folder_model.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using folder::Kind;

struct PathCase {
    std::string_view path;
    std::optional<Kind> kind;
};

TEST(FolderPaths, KindsFollowTheFoldersThePluginReads) {
    const std::vector<PathCase> cases = {
        {"Mobs/boss.yml", Kind::Mob},
        {"Items/weapons.yml", Kind::Item},
        {"Skills/fire.yml", Kind::Skill},
        {"DropTables/loot.yml", Kind::DropTable},
        {"RandomSpawns/night.yml", Kind::RandomSpawn},
        // Subfolders at any depth, folder names in any case, Windows separators.
        {"Mobs/boss/dragon/king.yml", Kind::Mob},
        {"mobs/zombies.yml", Kind::Mob},
        {"ITEMS/x.yml", Kind::Item},
        {"Skills\\sub\\fire.yml", Kind::Skill},
        // Packs, and their files folder, where the name says the kind.
        {"Packs/castle/Mobs/king.yml", Kind::Mob},
        {"packs/castle/items/sets/joker.yml", Kind::Item},
        {"Packs/castle/files/a/b/king.mob.yml", Kind::Mob},
        {"Packs/castle/files/loot.droptable.yml", Kind::DropTable},
        {"Packs/castle/files/loot.drop.yml", Kind::DropTable},
        {"Packs/castle/files/night.rspawn.yml", Kind::RandomSpawn},
        {"Packs/castle/files/night.spawn.yml", Kind::RandomSpawn},
        {"Packs/castle/files/fire.SKILL.yml", Kind::Skill},
        // What the plugin does not read as entries of these kinds.
        {"config.yml", std::nullopt},
        {"Mobs/boss.yaml", std::nullopt},
        {"Mobs/boss.yml.bak", std::nullopt},
        {"Mobs.yml", std::nullopt},
        {"Spawners/a.yml", std::nullopt},
        {"Packs/castle/packinfo.yml", std::nullopt},
        {"Packs/castle/files/readme.yml", std::nullopt},
        {"Packs/castle/files/menu.menu.yml", std::nullopt},
        {"files/king.mob.yml", std::nullopt},
        {"Packs/Mobs/king.yml", std::nullopt},
        {"Old/Mobs/king.yml", std::nullopt},
    };
    for (const PathCase &c : cases)
        EXPECT_EQ(folder::kindOfPath(c.path), c.kind) << c.path;
}

folder::Folder folderOf(std::vector<folder::SourceFile> files, unsigned threads = 1) {
    return folder::buildFolder(std::move(files), threads);
}

TEST(FolderModel, ListsEveryEntryWithItsKindFileLineDisplayAndType) {
    const folder::Folder folder = folderOf({
        {"Mobs/undead.yml",
         "# 亡灵\r\nSkeletonKing:\r\n  Type: WITHER_SKELETON\r\n"
         "  Display: '&6&l骷髅之王 &#ff0000<caster.hp>'\r\n"
         "  Health: 500\r\n\r\nGhoul:\r\n  Mobtype: zombie\r\n",
         {}},
        {"Items/swords.yml",
         "Frostmourne:\n  Id: DIAMOND_SWORD\n  Display: <aqua>霜之哀伤</aqua>\n"
         "NewSword:\n  Material: IRON_SWORD\n  Id: 267\n",
         {}},
        {"RandomSpawns/night.yml", "NightKing:\n  Type: SkeletonKing,Ghoul\n", {}},
        {"Skills/fire.yml", "FireRing:\n  Skills:\n  - ignite @self\n", {}},
        {"DropTables/loot.yml", "KingLoot:\n  Drops:\n  - diamond 1 1\n", {}},
        {"readme.yml", "NotAnEntry: 1\n", {}},
    });
    ASSERT_EQ(folder.files.size(), 5u); // readme.yml is no config the plugin reads
    ASSERT_EQ(folder.entries.size(), 7u);
    struct Expected {
        std::string_view identifier;
        Kind kind;
        std::string_view file;
        std::size_t line;
        std::string_view display;
        std::string_view type;
    };
    const std::vector<Expected> expected = {
        {"KingLoot", Kind::DropTable, "DropTables/loot.yml", 1, "", ""},
        {"Frostmourne", Kind::Item, "Items/swords.yml", 1, "霜之哀伤", "DIAMOND_SWORD"},
        {"NewSword", Kind::Item, "Items/swords.yml", 4, "", "IRON_SWORD"},
        {"SkeletonKing", Kind::Mob, "Mobs/undead.yml", 2, "骷髅之王 <caster.hp>",
         "WITHER_SKELETON"},
        {"Ghoul", Kind::Mob, "Mobs/undead.yml", 7, "", "zombie"},
        {"NightKing", Kind::RandomSpawn, "RandomSpawns/night.yml", 1, "", "SkeletonKing,Ghoul"},
        {"FireRing", Kind::Skill, "Skills/fire.yml", 1, "", ""},
    };
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const folder::Entry &entry = folder.entries[i];
        EXPECT_EQ(entry.identifier, expected[i].identifier);
        EXPECT_EQ(entry.kind, expected[i].kind) << entry.identifier;
        EXPECT_EQ(folder.files[entry.file].path, expected[i].file) << entry.identifier;
        EXPECT_EQ(entry.line, expected[i].line) << entry.identifier;
        EXPECT_EQ(entry.display, expected[i].display) << entry.identifier;
        EXPECT_EQ(entry.type, expected[i].type) << entry.identifier;
        EXPECT_TRUE(entry.kept);
    }
}

TEST(FolderModel, KeysReadAsTheServersSectionHoldsThem) {
    const folder::Folder folder = folderOf({{"Mobs/keys.yml",
                                             "yes:\n  Type: PIG\n"
                                             "'no':\n  Type: COW\n"
                                             "Boss.Phase2:\n  Type: ZOMBIE\n"
                                             "Empty:\n"
                                             "Nothing: ~\n"
                                             "Base: &base\n  Type: HUSK\n  Display: 基础\n"
                                             "Derived:\n  <<: *base\n  Display: 派生\n",
                                             {}}});
    std::vector<std::string> identifiers;
    for (const folder::Entry &entry : folder.entries)
        identifiers.push_back(entry.identifier);
    // A null value removes the key; a plain yes is the boolean true; a dot nests a section.
    EXPECT_EQ(identifiers, (std::vector<std::string>{"true", "no", "Boss", "Base", "Derived"}));
    EXPECT_TRUE(folder.entries[2].dotted);
    EXPECT_EQ(folder.entries[2].type, "");
    // Fields come through "<<" when the entry lacks them.
    EXPECT_EQ(folder.entries[4].type, "HUSK");
    EXPECT_EQ(folder.entries[4].display, "派生");
}

TEST(FolderModel, TheLastOfTwoEqualKeysInAFileIsTheOneKeptAndAnEmptyOneRemovesTheName) {
    const folder::Folder folder = folderOf({{"Mobs/a.yml",
                                             "King:\n  Type: PIG\nQueen:\n  Type: COW\n"
                                             "King:\n  Type: HUSK\nQueen:\nQueen.Guard:\n  x: 1\n",
                                             {}}});
    ASSERT_EQ(folder.entries.size(), 4u);
    const folder::Entry &firstKing = folder.entries[0];
    EXPECT_FALSE(firstKing.kept);
    EXPECT_EQ(firstKing.replacedAt, 5u);
    EXPECT_FALSE(firstKing.removed);
    const folder::Entry &queen = folder.entries[1];
    EXPECT_FALSE(queen.kept);
    EXPECT_EQ(queen.replacedAt, 7u);
    EXPECT_TRUE(queen.removed);
    EXPECT_TRUE(folder.entries[2].kept);
    EXPECT_EQ(folder.entries[2].type, "HUSK");
    // A dotted key adds to a section rather than replacing it.
    EXPECT_TRUE(folder.entries[3].kept);
    EXPECT_TRUE(folder.entries[3].dotted);
}

struct BrokenFile {
    std::string_view text;
    std::size_t line;
};

TEST(FolderModel, AFileTheServerRefusesHasItsReasonAndLineAndNoEntries) {
    const std::vector<BrokenFile> cases = {
        {"King:\n  Type: PIG\n Display: x\n", 3},     // indentation
        {"King:\n  Type: PIG\n  Skills: [a, b\n", 4}, // unclosed flow list, found at the end
        {"- King\n- Queen\n", 1},                     // top level is not a mapping
        {"\"just a sentence\"\n", 1},                 // neither is a scalar
        {"King:\n\tType: PIG\n", 2},                  // a tab in the indentation
    };
    for (const BrokenFile &c : cases) {
        const folder::Folder folder = folderOf({{"Mobs/broken.yml", std::string(c.text), {}}});
        ASSERT_EQ(folder.files.size(), 1u);
        ASSERT_TRUE(folder.files[0].error.has_value()) << c.text;
        EXPECT_EQ(folder.files[0].error->line, c.line) << c.text;
        EXPECT_FALSE(folder.files[0].error->message.empty());
        EXPECT_TRUE(folder.entries.empty()) << c.text;
    }
}

TEST(FolderModel, EmptyFilesAndUnreadableFiles) {
    const folder::Folder folder =
        folderOf({{"Mobs/empty.yml", "", {}},
                  {"Mobs/comments.yml", "# 以后再写\n\n", {}},
                  {"Mobs/locked.yml", {}, "无法打开文件“Mobs/locked.yml”：权限不够"}});
    ASSERT_EQ(folder.files.size(), 3u);
    EXPECT_FALSE(folder.files[0].error.has_value()); // comments.yml: nothing to load
    EXPECT_FALSE(folder.files[1].error.has_value()); // empty.yml
    ASSERT_TRUE(folder.files[2].error.has_value());
    EXPECT_EQ(folder.files[2].error->line, 0u);
    EXPECT_EQ(folder.files[2].error->message, "无法打开文件“Mobs/locked.yml”：权限不够");
    EXPECT_TRUE(folder.entries.empty());
}

TEST(FolderModel, ThreadsChangeNothingButTheTime) {
    std::vector<folder::SourceFile> files;
    for (int i = 0; i < 40; ++i) {
        std::string text;
        for (int k = 0; k < 5; ++k)
            text += "Mob" + std::to_string(i) + "_" + std::to_string(k) + ":\n  Type: ZOMBIE\n";
        if (i % 7 == 3)
            text += "Broken:\n  Type: [\n";
        files.push_back({"Mobs/m" + std::to_string(i) + ".yml", text, {}});
    }
    const folder::Folder one = folderOf(files, 1);
    const folder::Folder four = folderOf(files, 4);
    ASSERT_EQ(one.entries.size(), four.entries.size());
    for (std::size_t i = 0; i < one.entries.size(); ++i) {
        EXPECT_EQ(one.entries[i].identifier, four.entries[i].identifier);
        EXPECT_EQ(one.entries[i].file, four.entries[i].file);
    }
    ASSERT_EQ(one.files.size(), four.files.size());
    for (std::size_t i = 0; i < one.files.size(); ++i)
        EXPECT_EQ(one.files[i].error.has_value(), four.files[i].error.has_value());
}

struct Colours {
    std::string_view written;
    std::string_view shown;
};

TEST(DisplayText, ColourCodesAreRemovedAndSpecialCharactersPutIn) {
    const std::vector<Colours> cases = {
        {"&c红色&l加粗&r", "红色加粗"},
        {"§6金色§kX", "金色X"},
        {"&#FF8800橙色&#00ff00绿", "橙色绿"},
        {"&x&f&f&8&8&0&0旧式十六进制", "旧式十六进制"},
        {"<#bae5f4>蓝</#bae5f4><red>红</red><!italic>正", "蓝红正"},
        {"<gradient:#ff0000:#0000ff>渐变</gradient> <rainbow>彩虹</rainbow>", "渐变 彩虹"},
        {"<bold><b><u><st><obf><reset>", ""},
        {"Panda<&sq>s<&sp>Will <&heart>", "Panda's Will ❤"},
        // Placeholders, unknown tags and lone markers stay.
        {"<caster.hp>/<caster.mhp>", "<caster.hp>/<caster.mhp>"},
        {"A & B <3 &z &", "A & B <3 &z &"},
        {"&#12345 短", "&#12345 短"},
    };
    for (const Colours &c : cases)
        EXPECT_EQ(folder::stripColourCodes(c.written), c.shown) << c.written;
}

struct Query {
    std::string_view query;
    std::vector<std::string_view> found;
};

TEST(FolderSearch, FindsByIdentifierDisplayTypeAndFileInAnyCase) {
    const folder::Folder folder = folderOf({
        {"Mobs/undead.yml",
         "SkeletonKing:\n  Type: WITHER_SKELETON\n  Display: '&6骷髅之王'\n"
         "ZombieKnight:\n  Type: ZOMBIE\n  Display: 僵尸骑士\n",
         {}},
        {"Packs/castle/Items/swords.yml",
         "Frostmourne:\n  Id: DIAMOND_SWORD\n  Display: 霜之哀伤\n",
         {}},
    });
    const std::vector<Query> cases = {
        {"", {"SkeletonKing", "ZombieKnight", "Frostmourne"}},
        {"KING", {"SkeletonKing"}},
        {"骷髅", {"SkeletonKing"}},
        {"&6", {}}, // colour codes are not part of what is shown
        {"wither_skeleton", {"SkeletonKing"}},
        {"castle", {"Frostmourne"}},
        {"UNDEAD 骑士", {"ZombieKnight"}},
        {"  zombie\u3000knight ", {"ZombieKnight"}},
        {"霜之哀伤 zombie", {}},
    };
    for (const Query &c : cases) {
        std::vector<std::string_view> found;
        for (const std::uint32_t index : folder::findEntries(folder, c.query))
            found.push_back(folder.entries[index].identifier);
        EXPECT_EQ(found, c.found) << c.query;
    }
}

} // namespace
