// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder/folder_checks.h"

#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "folder/problem_report.h"
#include "folder/text_match.h"
#include "folder/vanilla_names.h"

namespace {

using folder::ProblemKind;

// A few vanilla names, so that the tests do not hang on the built-in lists.
bool testMaterial(std::string_view name) {
    for (const std::string_view material : {"DIAMOND", "DIAMOND_SWORD", "IRON_HELMET", "AIR"})
        if (folder::equalIgnoringAsciiCase(name, material))
            return true;
    return false;
}

bool testEntityType(std::string_view name) {
    return folder::equalIgnoringAsciiCase(name, "ZOMBIE");
}

std::vector<folder::Problem> check(std::vector<folder::SourceFile> files) {
    return folder::checkFolder(folder::buildFolder(std::move(files), 1), testMaterial,
                               testEntityType);
}

// The parts of a problem a test compares: where, which entry, what kind, and a word the message
// must hold.
struct Expected {
    std::string_view file;
    std::size_t line;
    std::string_view entry;
    ProblemKind kind;
    std::string_view inMessage;
};

void expectProblems(const std::vector<folder::Problem> &problems,
                    const std::vector<Expected> &expected) {
    ASSERT_EQ(problems.size(), expected.size()) << folder::problemLines(problems);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const folder::Problem &problem = problems[i];
        EXPECT_EQ(problem.file, expected[i].file) << problem.message;
        EXPECT_EQ(problem.line, expected[i].line) << problem.message;
        EXPECT_EQ(problem.entry, expected[i].entry) << problem.message;
        EXPECT_EQ(problem.kind, expected[i].kind) << problem.message;
        EXPECT_NE(problem.message.find(expected[i].inMessage), std::string::npos)
            << problem.message << " lacks " << expected[i].inMessage;
    }
}

// A folder where every name is found: the mob, its skills, drops and equipment, a drop table
// naming another, a random spawn, a pack.
const std::vector<folder::SourceFile> cleanFolder = {
    {"Mobs/king.yml",
     "SkeletonKing:\n"
     "  Type: WITHER_SKELETON\n"
     "  Display: '&6骷髅之王'\n"
     "  Skills:\n"
     "  - skill{s=FireRing} @target ~onTimer:20\n"
     "  - skill:Summon @self ~onSpawn\n"
     "  - skill{skill=FireRing;sync=true}\n"
     "  - damage{a=10} @target ~onAttack\n"
     "  - randomskill{s=Nowhere,Nothing} ~onTimer:100\n"
     "  - skill{s=<skill.next>}\n"
     "  Drops:\n"
     "  - diamond 3-6 0.3\n"
     "  - KingCrown 1 0.05\n"
     "  - KingLoot\n"
     "  - exp 100\n"
     "  - mmoitems{type=SWORD;id=CUTLASS} 1 1\n"
     "  - AddonThing{id=x} 1 1\n"
     "  Equipment:\n"
     "  - KingCrown HEAD\n"
     "  - diamond_sword:0\n"
     "  - iron_helmet{name=\"旧头盔\"} HEAD\n",
     {}},
    {"Skills/fire.yml",
     "FireRing:\n  Skills:\n  - skill{s=Summon}\n  - ignite @self\n"
     "Summon:\n  Skills:\n  - summon{type=SkeletonKing} @self\n",
     {}},
    {"Items/crown.yml", "KingCrown:\n  Id: GOLDEN_HELMET\n  Display: 王冠\n", {}},
    {"DropTables/loot.yml", "KingLoot:\n  Drops:\n  - RareLoot\n  - diamond 1 1\n", {}},
    {"Packs/castle/DropTables/rare.yml", "RareLoot:\n  Drops:\n  - KingCrown 1 0.1\n", {}},
    {"RandomSpawns/night.yml", "NightKing:\n  Type: SkeletonKing, zombie\n", {}},
};

TEST(FolderChecks, AFolderWhoseNamesAreAllFoundHasNoProblem) {
    const std::vector<folder::Problem> problems = check(cleanFolder);
    EXPECT_TRUE(problems.empty()) << folder::problemLines(problems);
}

TEST(FolderChecks, NamesNoEntryDefinesAreReportedWhereTheyAreWritten) {
    std::vector<folder::SourceFile> files = cleanFolder;
    files.push_back({"Mobs/broken.yml",
                     "BrokenKing:\n"
                     "  Type: ZOMBIE\n"
                     "  Skills:\n"
                     "  - skill{s=IceRing} @target ~onTimer:20\n"
                     "  - skill:fireRing\n"
                     "  - metaskill{skill=Missing}\n"
                     "  Drops:\n"
                     "  - KingCrwn 1 0.5\n"
                     "  - minecraft:crown 1 1\n"
                     "  - kingloot\n"
                     "  Equipment:\n"
                     "  - QueenCrown:4\n"
                     "  - Sword HAND\n",
                     {}});
    files.push_back({"Skills/ice.yml", "IceAura:\n  Skills:\n  - skill{s=Frost}\n", {}});
    files.push_back(
        {"DropTables/more.yml", "MoreLoot:\n  Drops:\n  - Ruby 1 1\n  - diamond 1 1\n", {}});
    files.push_back({"RandomSpawns/day.yml", "DayKing:\n  Type: SkeletonKing,SunKing\n", {}});
    expectProblems(
        check(files),
        {
            {"DropTables/more.yml", 3, "MoreLoot", ProblemKind::UnknownDrop, "“Ruby”"},
            {"Mobs/broken.yml", 4, "BrokenKing", ProblemKind::UnknownSkill, "“IceRing”"},
            {"Mobs/broken.yml", 5, "BrokenKing", ProblemKind::UnknownSkill,
             "大小写不同的技能“FireRing”"},
            {"Mobs/broken.yml", 6, "BrokenKing", ProblemKind::UnknownSkill, "“Missing”"},
            {"Mobs/broken.yml", 8, "BrokenKing", ProblemKind::UnknownDrop, "“KingCrwn”"},
            {"Mobs/broken.yml", 9, "BrokenKing", ProblemKind::UnknownDrop,
             "“minecraft:crown”不是原版物品"},
            {"Mobs/broken.yml", 10, "BrokenKing", ProblemKind::UnknownDrop,
             "大小写不同的掉落表“KingLoot”"},
            {"Mobs/broken.yml", 12, "BrokenKing", ProblemKind::UnknownEquipment, "“QueenCrown”"},
            {"Mobs/broken.yml", 13, "BrokenKing", ProblemKind::UnknownEquipment, "“Sword”"},
            {"RandomSpawns/day.yml", 2, "DayKing", ProblemKind::UnknownMob, "“SunKing”"},
            {"Skills/ice.yml", 3, "IceAura", ProblemKind::UnknownSkill, "“Frost”"},
        });
}

TEST(FolderChecks, NamesAreLookedForOnlyInTheFilesTheServerLoads) {
    expectProblems(check({
                       {"Mobs/king.yml", "King:\n  Type: PIG\n  Skills:\n  - skill{s=Burn}\n", {}},
                       // The skill is there, in a file the server refuses.
                       {"Skills/burn.yml", "Burn:\n  Skills:\n  - ignite\n Cooldown: 5\n", {}},
                       // And in a folder the plugin does not read.
                       {"Skills.old/burn.yml", "Burn:\n  Skills:\n  - ignite\n", {}},
                   }),
                   {
                       {"Mobs/king.yml", 4, "King", ProblemKind::UnknownSkill, "“Burn”"},
                       {"Skills/burn.yml", 4, "", ProblemKind::UnreadableFile, "服务器无法读取"},
                   });
}

TEST(FolderChecks, EntriesOfTheSameKindAndName) {
    expectProblems(
        check({
            {"Mobs/a.yml",
             "King:\n  Type: PIG\n  Skills:\n  - skill{s=Gone}\nKing:\n  Type: COW\n",
             {}},
            {"Packs/castle/Mobs/b.yml", "Queen:\n  Type: PIG\n", {}},
            {"Mobs/c.yml", "Queen:\n  Type: COW\n", {}},
            // An item and a drop table may share a name; so may a mob and a skill.
            {"Items/x.yml", "Crown:\n  Id: GOLDEN_HELMET\n", {}},
            {"DropTables/x.yml", "Crown:\n  Drops:\n  - diamond 1 1\n", {}},
            {"Skills/x.yml", "King:\n  Skills:\n  - ignite\n", {}},
            // An empty key removes the name: the skill is gone, and whoever calls it fails.
            {"Skills/y.yml",
             "Burn:\n  Skills:\n  - ignite\nBurn:\nUser:\n  Skills:\n"
             "  - skill{s=Burn}\n",
             {}},
        }),
        {
            // The first King is not read at all: its unknown skill is not reported.
            {"Mobs/a.yml", 1, "King", ProblemKind::DuplicateEntry, "第5行又定义了一次"},
            {"Mobs/c.yml", 1, "Queen", ProblemKind::DuplicateEntry, "Packs/castle/Mobs/b.yml:1"},
            {"Packs/castle/Mobs/b.yml", 1, "Queen", ProblemKind::DuplicateEntry, "Mobs/c.yml:1"},
            {"Skills/y.yml", 1, "Burn", ProblemKind::DuplicateEntry, "第4行又写了一次，却没有内容"},
            {"Skills/y.yml", 7, "User", ProblemKind::UnknownSkill, "“Burn”"},
        });
}

TEST(FolderChecks, ANameInManyFilesListsAFewOfTheOthers) {
    std::vector<folder::SourceFile> files;
    for (int i = 0; i < 7; ++i)
        files.push_back({"Mobs/m" + std::to_string(i) + ".yml", "Same:\n  Type: PIG\n", {}});
    const std::vector<folder::Problem> problems = check(files);
    ASSERT_EQ(problems.size(), 7u);
    const std::string &message = problems[0].message;
    EXPECT_NE(message.find("Mobs/m1.yml:1、Mobs/m2.yml:1、Mobs/m3.yml:1、Mobs/m4.yml:1、"
                           "Mobs/m5.yml:1等6处"),
              std::string::npos)
        << message;
}

TEST(FolderChecks, DottedNamesAndUnreadableFiles) {
    expectProblems(check({
                       {"Mobs/a.yml", "Boss.Phase2:\n  Type: PIG\n", {}},
                       {"Mobs/b.yml", {}, "无法打开文件：权限不够"},
                       {"Mobs/c.yml", "King:\n  Type: PIG\n   Health: 5\n", {}},
                   }),
                   {
                       {"Mobs/a.yml", 1, "Boss", ProblemKind::DottedName, "“Boss”下的一层"},
                       {"Mobs/b.yml", 0, "", ProblemKind::UnreadableFile, "权限不够"},
                       {"Mobs/c.yml", 3, "", ProblemKind::UnreadableFile, "列）"},
                   });
}

TEST(FolderChecks, VanillaNamesComeFromTheTestsGiven) {
    const std::vector<folder::SourceFile> files = {
        {"Mobs/a.yml", "King:\n  Type: PIG\n  Drops:\n  - emerald 1 1\n", {}},
        {"RandomSpawns/a.yml", "Spawn:\n  Type: CREEPER\n", {}},
    };
    const folder::Folder folder = folder::buildFolder(files, 1);
    const auto none = [](std::string_view) { return false; };
    const auto all = [](std::string_view) { return true; };
    EXPECT_EQ(folder::checkFolder(folder, none, none).size(), 2u);
    EXPECT_TRUE(folder::checkFolder(folder, all, all).empty());
    EXPECT_TRUE(folder::checkFolder(folder, folder::isBuiltInMaterial, folder::isBuiltInEntityType)
                    .empty());
}

TEST(VanillaNames, BuiltInListsReadNamesAsTheServerDoes) {
    for (const std::string_view name : {"diamond", "DIAMOND_SWORD", "minecraft:diamond",
                                        "Diamond Sword", "GOLD_SWORD", "INK_SACK", "air"})
        EXPECT_TRUE(folder::isBuiltInMaterial(name)) << name;
    for (const std::string_view name : {"KingCrown", "", "DIAMOND_SWORDS", "diamond-sword"})
        EXPECT_FALSE(folder::isBuiltInMaterial(name)) << name;
    for (const std::string_view name : {"zombie", "WITHER_SKELETON", "BABY_ZOMBIE", "warden"})
        EXPECT_TRUE(folder::isBuiltInEntityType(name)) << name;
    EXPECT_FALSE(folder::isBuiltInEntityType("SkeletonKing"));
}

// A known release accepts what that release has, by old and new spelling, and nothing newer.
TEST(VanillaNames, AKnownReleaseAcceptsItsOwnNames) {
    struct Case {
        vocabulary::Profile profile;
        std::string_view material;
        bool materialKnown;
        std::string_view entity;
        bool entityKnown;
    };
    const vocabulary::Profile old = {core::TargetServer::Mm4, {1, 12, 2}};
    const vocabulary::Profile current = vocabulary::defaultProfile(core::TargetServer::Mm5);
    const Case cases[] = {
        {old, "GOLD_HELMET", true, "zombie", true},
        {old, "golden_helmet", true, "PIG_ZOMBIE", true},
        {old, "NETHERITE_SWORD", false, "WARDEN", false},
        {current, "minecraft:netherite_sword", true, "warden", true},
        {current, "KingCrown", false, "SkeletonKing", false},
    };
    for (const Case &c : cases) {
        const folder::VanillaNames names = folder::vanillaNames(c.profile);
        EXPECT_EQ(names.isMaterial(c.material), c.materialKnown) << c.material;
        EXPECT_EQ(names.isEntityType(c.entity), c.entityKnown) << c.entity;
    }
    // Without a profile, the built-in lists answer.
    EXPECT_TRUE(folder::vanillaNames(std::nullopt).isMaterial("NETHERITE_SWORD"));
}

TEST(ProblemReport, LinesAndJson) {
    const std::vector<folder::Problem> problems = {
        {"Mobs/王.yml", 4, "King", ProblemKind::UnknownSkill, "调用的技能“A\"B”不存在"},
        {"Mobs/b.yml", 0, "", ProblemKind::UnreadableFile, "无法打开\t文件\\"},
    };
    EXPECT_EQ(folder::problemLines(problems),
              "Mobs/王.yml:4: 调用的技能“A\"B”不存在\nMobs/b.yml: 无法打开\t文件\\\n");
    EXPECT_EQ(folder::problemJson(problems),
              "[\n"
              "  {\"file\": \"Mobs/王.yml\", \"line\": 4, \"entry\": \"King\", \"kind\": "
              "\"unknown-skill\", \"message\": \"调用的技能“A\\\"B”不存在\"},\n"
              "  {\"file\": \"Mobs/b.yml\", \"line\": 0, \"entry\": \"\", \"kind\": "
              "\"unreadable-file\", \"message\": \"无法打开\\t文件\\\\\"}\n"
              "]\n");
    EXPECT_EQ(folder::problemJson({}), "[]\n");
    EXPECT_EQ(folder::problemLines({}), "");
}

} // namespace
