// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/mob_entry.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mob/ai_keys.h"
#include "mob/mob_config.h"
#include "mob/mob_options.h"
#include "support/example_sheets.h"
#include "support/fixtures.h"
#include "vocabulary/vocabulary.h"

namespace {

using core::TargetServer;
using mob::MobSheet;

struct Edited {
    std::string text;
    std::string warning;
};

// The file after the sheet of its entry (counted from 0) was changed and saved in place.
Edited edited(const std::string &text, const std::function<void(MobSheet &)> &change,
              TargetServer target = TargetServer::Mm5, std::size_t index = 0) {
    auto parsed = core::yaml::parse(text);
    EXPECT_TRUE(std::holds_alternative<core::yaml::Tree>(parsed)) << text;
    const core::yaml::Tree &tree = std::get<core::yaml::Tree>(parsed);
    const auto entries = core::yaml::entriesOf(text, tree);
    EXPECT_LT(index, entries.size());
    const mob::MobEntry opened = mob::readMobEntry(entries[index], target);
    MobSheet sheet = opened.sheet;
    change(sheet);
    const core::yaml::EntryEdits edits =
        mob::mobEntryEdits(entries[index], sheet, opened.entityTypeKey, target);
    if (!edits.ready())
        return {text, edits.warning};
    return {core::yaml::applyEdits(text, edits.edits), {}};
}

// Config texts of the kinds server owners write by hand, one pattern each.
const std::vector<std::pair<const char *, std::string>> &handWritten() {
    static const std::vector<std::pair<const char *, std::string>> files = {
        {"comments at the end of lines",
         "Boss:\n  Type: zombie # lower case\n  Health: 4000  # 10x400\n  Damage: 10\n"},
        {"equipment with numbers, chances and slot names",
         "Boss:\n  Equipment:\n  - IRON_SWORD:0\n  - Bow_GhastKing:0 0.5\n  - SengaShield:OFFHAND\n"
         "  - GOLDEN_HELMET HEAD\n"},
        {"numbers in quotes", "Boss:\n  Health: '8195'\n  Damage: \"0.35\"\n"},
        {"a skill continued on the next line", "Boss:\n  Skills:\n  - skill{s=Fire;\n      p=1} "
                                               "@target ~onTimer:20\n  - skill{s=B} ~onSpawn\n"},
        {"no final line end, an unknown option and an unknown key",
         "Boss:\n  Type: ZOMBIE\n  Options:\n    Unbreakable: true\n  Group: keys"},
        {"no Display, Health or Damage", "Spawned:\n  Type: SKELETON\n"},
        {"a name that is a number", "29:\n  Type: ZOMBIE\n  Health: 5\n"},
        {"an empty flow list", "Boss:\n  Type: ZOMBIE\n  Drops: []\n"},
        {"a flow entry", "Boss: {Type: ZOMBIE, Health: 20, Drops: [exp 10 1]}\n"},
        {"CR only", "Boss:\r  Type: ZOMBIE\r  Health: 20\r  Drops:\r  - exp 10 1\r"},
        {"CR LF", "Boss:\r\n  Type: ZOMBIE\r\n  Health: 20\r\n"},
        {"a block Display", "Boss:\n  Display: |\n    &cBig\n    Boss\n  Health: 20\n"},
        {"escapes in double quotes", "Boss:\n  Display: \"\\u00a7cBoss\\t!\"\n"},
        {"an anchor and an alias", "A:\n  Health: &hp 10\nB:\n  Health: *hp\n"},
        {"a tag", "Boss:\n  Health: !!int 10\n"},
        {"a drop written as a mapping",
         "Boss:\n  Drops:\n  - item: diamond\n    amount: 2\n  - exp 10 1\n"},
        {"options the sheet knows and does not",
         "Boss:\n  Type: ZOMBIE\n  Options:\n    MovementSpeed: 0.3 # fast\n    Despawn: false\n"
         "    AlwaysShowName: true\n"},
        {"keys in another case", "Boss:\n  type: ZOMBIE\n  display: 'x'\n  health: 5\n"},
        {"AI lines", "Boss:\n  AIGoalSelectors:\n  - 0 clear\n  - 1 meleeattack\n  "
                     "AITargetSelectors:\n  - 0 clear\n  - 1 players\n"},
        {"a key twice", "Boss:\n  Health: 1\n  Health: 2\n"},
        {"an empty entry", "Boss:\nOther:\n  Type: ZOMBIE\n"},
        {"kill messages with quotes",
         "Boss:\n  KillMessages:\n  - '<target.name> 死了'\n  - \"x\"\n"},
        {"a list indented under its key", "Boss:\n  Drops:\n    - exp 10 1\n    - money 5\n"},
    };
    return files;
}

TEST(MobEntry, AnUneditedSaveChangesNothing) {
    for (const auto &[what, text] : handWritten()) {
        SCOPED_TRACE(what);
        const Edited result = edited(text, [](MobSheet &) {});
        EXPECT_EQ(result.warning, "");
        EXPECT_EQ(result.text, text);
    }
}

struct EditCase {
    const char *what;
    std::string before;
    std::function<void(MobSheet &)> change;
    std::string after;
    TargetServer target = TargetServer::Mm5;
    std::size_t entry = 0;
};

TEST(MobEntry, AnEditChangesOnlyItsOwnLine) {
    const std::vector<EditCase> cases = {
        {"a value keeps its comment", "Boss:\n  Health: 4000  # 10x400\n  Damage: 10\n",
         [](MobSheet &s) { s.health = "5000"; }, "Boss:\n  Health: 5000  # 10x400\n  Damage: 10\n"},
        {"a value keeps its quotes", "Boss:\n  Health: '8195'\n",
         [](MobSheet &s) { s.health = "9000"; }, "Boss:\n  Health: '9000'\n"},
        {"a Display in double quotes stays in them, escaped",
         "Boss:\n  Display: \"\\u00a7cBoss\"\n",
         [](MobSheet &s) { s.displayName = "§c\"Big\" Boss"; },
         "Boss:\n  Display: \"§c\\\"Big\\\" Boss\"\n"},
        {"an emptied field takes its line", "Boss:\n  Type: ZOMBIE\n  Damage: 10\n  Health: 5\n",
         [](MobSheet &s) { s.damage.clear(); }, "Boss:\n  Type: ZOMBIE\n  Health: 5\n"},
        {"a new field is one line after the last key", "Boss:\n  Type: ZOMBIE\n  Skills:\n  - a\n",
         [](MobSheet &s) { s.health = "20"; },
         "Boss:\n  Type: ZOMBIE\n  Skills:\n  - a\n  Health: 20\n"},
        {"a new field after a last line without a line end, an unknown key kept",
         "Boss:\n  Type: ZOMBIE\n  Options:\n    Unbreakable: true\n  Group: keys",
         [](MobSheet &s) { s.damage = "3"; },
         "Boss:\n  Type: ZOMBIE\n  Options:\n    Unbreakable: true\n  Group: keys\n  Damage: 3"},
        {"a new type keeps the other entries", "A:\n  Type: zombie\nB:\n  Type: zombie\n",
         [](MobSheet &s) { s.entityType = "SKELETON"; },
         "A:\n  Type: SKELETON\nB:\n  Type: zombie\n"},
        {"a drop added in the list's own indentation", "Boss:\n  Drops:\n    - exp 10 1\n",
         [](MobSheet &s) {
             s.dropRows.push_back({"  - diamond 2 0.5", 0});
         },
         "Boss:\n  Drops:\n    - exp 10 1\n    - diamond 2 0.5\n"},
        {"a removed row takes its line, comment and all",
         "Boss:\n  Drops:\n  - exp 10 1 # xp\n  - money 5\n  Health: 1\n",
         [](MobSheet &s) { s.dropRows.erase(s.dropRows.begin()); },
         "Boss:\n  Drops:\n  - money 5\n  Health: 1\n"},
        {"an emptied list takes its key", "Boss:\n  Drops:\n  - exp 10 1\n  Health: 1\n",
         [](MobSheet &s) { s.dropRows.clear(); }, "Boss:\n  Health: 1\n"},
        {"a row added to an empty flow list", "Boss:\n  Drops: []\n",
         [](MobSheet &s) {
             s.dropRows.push_back({"  - exp 10 1", 0});
         },
         "Boss:\n  Drops: [exp 10 1]\n"},
        {"a skill on two lines stays when another is added",
         "Boss:\n  Skills:\n  - skill{s=Fire;\n      p=1} @target\n",
         [](MobSheet &s) {
             s.skillRows.push_back({"skill{s=B} @self ~onSpawn", 0});
         },
         "Boss:\n  Skills:\n  - skill{s=Fire;\n      p=1} @target\n  - skill{s=B} @self "
         "~onSpawn\n"},
        {"a drop written as a mapping stays when another changes",
         "Boss:\n  Drops:\n  - item: diamond\n    amount: 2\n  - exp 10 1\n",
         [](MobSheet &s) { s.dropRows.back().text = "  - exp 20 1"; },
         "Boss:\n  Drops:\n  - item: diamond\n    amount: 2\n  - exp 20 1\n"},
        {"a changed equipment line is written for the target; odd lines stay",
         "Boss:\n  Equipment:\n  - IRON_SWORD:0\n  - Bow_GhastKing:0 0.5\n",
         [](MobSheet &s) { s.mainHand = "DIAMOND_SWORD"; },
         "Boss:\n  Equipment:\n  - DIAMOND_SWORD HAND\n  - Bow_GhastKing:0 0.5\n"},
        {"an unchanged equipment line keeps its old form",
         "Boss:\n  Equipment:\n  - IRON_SWORD:0\n", [](MobSheet &s) { s.helmet = "IRON_HELMET"; },
         "Boss:\n  Equipment:\n  - IRON_SWORD:0\n  - IRON_HELMET:4\n", TargetServer::Mm4},
        {"an option's value changes, its comment stays, unknown options stay",
         "Boss:\n  Type: ZOMBIE\n  Options:\n    MovementSpeed: 0.3 # fast\n    Despawn: false\n",
         [](MobSheet &s) { s.optionRows.front().text = "MovementSpeed: 0.4"; },
         "Boss:\n  Type: ZOMBIE\n  Options:\n    MovementSpeed: 0.4 # fast\n    Despawn: false\n"},
        {"a new option", "Boss:\n  Options:\n    Silent: true\n",
         [](MobSheet &s) {
             s.optionRows.push_back({"ShowHealth: true", 0});
         },
         "Boss:\n  Options:\n    Silent: true\n    ShowHealth: true\n"},
        {"options for an entry without them", "Boss:\n  Type: ZOMBIE\n",
         [](MobSheet &s) {
             s.optionRows.push_back({"ShowHealth: true", 0});
         },
         "Boss:\n  Type: ZOMBIE\n  Options:\n    ShowHealth: true\n"},
        {"the second of two entries of one name is the one edited",
         "Boss:\n  Health: 1\nBoss:\n  Health: 2\n", [](MobSheet &s) { s.health = "3"; },
         "Boss:\n  Health: 1\nBoss:\n  Health: 3\n", TargetServer::Mm5, 1},
        {"the later of two equal keys is the one edited", "Boss:\n  Health: 1\n  Health: 2\n",
         [](MobSheet &s) { s.health = "3"; }, "Boss:\n  Health: 1\n  Health: 3\n"},
        {"a renamed entry keeps its body", "Boss: # the boss\n  Health: 1\n",
         [](MobSheet &s) { s.identifier = "King"; }, "King: # the boss\n  Health: 1\n"},
        {"an empty entry gets its keys and lists", "Boss:\nOther: 1\n",
         [](MobSheet &s) {
             s.health = "5";
             s.dropRows.push_back({"  - exp 1", 0});
         },
         "Boss:\n  Health: 5\n  Drops:\n  - exp 1\nOther: 1\n"},
        {"an anchored value keeps its anchor", "A:\n  Health: &hp 10\nB:\n  Health: *hp\n",
         [](MobSheet &s) { s.health = "12"; }, "A:\n  Health: &hp 12\nB:\n  Health: *hp\n"},
        {"an AI line added on MythicMobs 4 goes first, as the list shows it newest last",
         "Boss:\n  AIGoalSelectors:\n  - 0 clear\n",
         [](MobSheet &s) {
             s.aiRows.push_back({"  - 1 meleeattack", mob::aiGoalTag});
         },
         "Boss:\n  AIGoalSelectors:\n  - 1 meleeattack\n  - 0 clear\n", TargetServer::Mm4},
    };
    for (const EditCase &test : cases) {
        SCOPED_TRACE(test.what);
        const Edited result = edited(test.before, test.change, test.target, test.entry);
        EXPECT_EQ(result.warning, "");
        EXPECT_EQ(result.text, test.after);
    }
}

TEST(MobEntry, ReadsWhatTheSheetShowsAndKeepsTheRest) {
    auto parsed = core::yaml::parse(handWritten()[1].second);
    const auto &tree = std::get<core::yaml::Tree>(parsed);
    const mob::MobEntry mob = mob::readMobEntry(
        core::yaml::entriesOf(handWritten()[1].second, tree)[0], TargetServer::Mm5);
    EXPECT_EQ(mob.sheet.mainHand, "IRON_SWORD");
    EXPECT_EQ(mob.sheet.helmet, "GOLDEN_HELMET");
    EXPECT_EQ(mob.sheet.offHand, "");
    EXPECT_EQ(mob.others, (std::vector<std::string>{"Equipment:\n  - Bow_GhastKing:0 0.5",
                                                    "Equipment:\n  - SengaShield:OFFHAND"}));

    const std::string mapped = "Boss:\n  Drops:\n  - item: diamond\n    amount: 2\n  Faction: x\n";
    auto parsedMapped = core::yaml::parse(mapped);
    const mob::MobEntry raw = mob::readMobEntry(
        core::yaml::entriesOf(mapped, std::get<core::yaml::Tree>(parsedMapped))[0],
        TargetServer::Mm5);
    ASSERT_EQ(raw.sheet.dropRows.size(), 1u);
    EXPECT_EQ(raw.sheet.dropRows[0].text, "  - item: diamond\n    amount: 2");
    EXPECT_EQ(raw.sheet.dropRows[0].tag, core::rawRowTag);
    EXPECT_EQ(raw.others, (std::vector<std::string>{"  Faction: x"}));
}

TEST(MobEntry, ValuesTheServerCouldNotReadBackAreRefused) {
    const Edited result = edited("Boss:\n  Health: 1\n", [](MobSheet &s) { s.health = "010"; });
    EXPECT_NE(result.warning, "");
    const Edited blocked = edited("Boss:\n  Drops: {a: 1}\n", [](MobSheet &s) {
        s.dropRows.push_back({"  - exp 1", 0});
    });
    EXPECT_NE(blocked.warning, "");
}

// The entries of a file, parsed; the file must be one the server reads.
struct ParsedFile {
    std::string text;
    core::yaml::Tree tree;
    std::vector<core::yaml::Entry> entries;
};

std::unique_ptr<ParsedFile> parsedFile(std::string text) {
    auto file = std::make_unique<ParsedFile>();
    file->text = std::move(text);
    auto parsed = core::yaml::parse(file->text);
    EXPECT_TRUE(std::holds_alternative<core::yaml::Tree>(parsed)) << file->text;
    if (auto *tree = std::get_if<core::yaml::Tree>(&parsed))
        file->tree = std::move(*tree);
    file->entries = core::yaml::entriesOf(file->text, file->tree);
    return file;
}

// An option row as the dialog adds it for the profile.
core::ListEntry optionRow(std::string_view entity, std::string_view key, std::string_view value,
                          const vocabulary::Profile &profile) {
    const vocabulary::Term *type = vocabulary::find(vocabulary::List::EntityTypes, entity, profile);
    const vocabulary::MobOption *option = vocabulary::findOption(*type, key, profile.plugin);
    const vocabulary::OptionForm &form = vocabulary::optionForm(*option, profile.plugin);
    return *mob::addMobOption(form.key, &form, value).row;
}

// Every sheet Veltrane writes reads back as that sheet, and saving it unchanged edits nothing.
TEST(MobEntry, WrittenSheetsReadBackAndSaveWithoutAnEdit) {
    MobSheet king = testsupport::mobSheetOf(testsupport::skeletonKing());
    king.skillRows = {{"skill{s=Fireball} @target ~onAttack 0.5", 0},
                      {"message{m=\"<mob.name>: rise!\"} @PlayersInRadius{r=10} ~onSpawn", 0}};
    king.offHand = "SHIELD";
    king.boots = "IRON_BOOTS";
    king.leggings = "IRON_LEGGINGS";

    for (const TargetServer target : {TargetServer::Mm4, TargetServer::Mm5}) {
        // The option rows as the dialog of each profile adds them.
        MobSheet villager;
        villager.identifier = "Trader";
        villager.entityType = "VILLAGER";
        villager.displayName = "商人 'Bob'";
        villager.health = "20";
        villager.damage = "0";
        villager.optionRows = {optionRow("VILLAGER", "VillagerType", "FARMER", target),
                               optionRow("VILLAGER", "Invincible", "是", target)};

        MobSheet horse = villager;
        horse.identifier = "Steed";
        horse.entityType = "HORSE";
        horse.optionRows = {optionRow("HORSE", "HorseSaddled", "true", target),
                            optionRow("HORSE", "HorseTamed", "否", target)};

        MobSheet stand = villager;
        stand.identifier = "Statue";
        stand.entityType = "ARMOR_STAND";
        stand.optionRows = {optionRow("ARMOR_STAND", "Small", "是", target)};
        if (target == TargetServer::Mm5)
            stand.optionRows.push_back(optionRow("ARMOR_STAND", "LeftArm", "10,0,0", target));

        // The AI rows as the dialog of the profile adds them.
        MobSheet kingHere = king;
        for (core::ListEntry &row : kingHere.aiRows)
            row.text =
                "  - " + mob::aiEntryFor(row.text,
                                         row.tag == mob::aiGoalTag ? vocabulary::AiList::Goals
                                                                   : vocabulary::AiList::Targets,
                                         target, {})
                             .text;
        for (const MobSheet &sheet : {kingHere, villager, horse, stand}) {
            SCOPED_TRACE(sheet.identifier + (target == TargetServer::Mm4 ? " Mm4" : " Mm5"));
            const mob::MobGeneration written = mob::generateMobConfig(sheet, "", target);
            ASSERT_TRUE(written.ready()) << written.warning;
            const auto file = parsedFile(written.text);
            const mob::MobEntry read = mob::readMobEntry(file->entries.at(0), target);
            EXPECT_EQ(read.sheet, sheet);
            EXPECT_TRUE(read.others.empty());
            const core::yaml::EntryEdits edits =
                mob::mobEntryEdits(file->entries[0], read.sheet, read.entityTypeKey, target);
            EXPECT_TRUE(edits.ready()) << edits.warning;
            EXPECT_TRUE(edits.edits.empty());
        }
    }
}

// The Type stays as written, and a row of the list in another spelling is no change to save.
TEST(MobEntry, KeepsTheTypeAsWritten) {
    const auto warden = parsedFile("Warden1:\n  Type: warden\n  Health: 500\n");
    const mob::MobEntry read = mob::readMobEntry(warden->entries.at(0), TargetServer::Mm4);
    EXPECT_EQ(read.sheet.entityType, "warden");
    EXPECT_EQ(read.entityTypeKey, "warden");
    const auto pigman = parsedFile("P:\n  Type: pig_zombie\n");
    const mob::MobEntry known = mob::readMobEntry(pigman->entries.at(0), TargetServer::Mm5);
    MobSheet shown = known.sheet;
    shown.entityType = "ZOMBIFIED_PIGLIN"; // the row the window shows for it
    const core::yaml::EntryEdits edits =
        mob::mobEntryEdits(pigman->entries[0], shown, known.entityTypeKey, TargetServer::Mm5);
    EXPECT_TRUE(edits.ready());
    EXPECT_TRUE(edits.edits.empty());
}

TEST(MobEntry, FillsTheSheetFromAHandWrittenEntryAndShowsTheRestAsItStands) {
    const auto file = parsedFile(testsupport::fixtureBytes("several_mobs.yml"));
    const mob::MobEntry knight = mob::readMobEntry(file->entries.at(0), TargetServer::Mm5);
    EXPECT_EQ(knight.sheet.identifier, "SkeletalKnight");
    EXPECT_EQ(knight.entityTypeKey, "WITHER_SKELETON");
    EXPECT_EQ(knight.sheet.displayName, "&6Skeletal Knight");
    EXPECT_EQ(knight.sheet.health, "40");
    EXPECT_EQ(knight.sheet.mainHand, "IRON_SWORD");
    EXPECT_EQ(knight.sheet.helmet, "CHAINMAIL_HELMET");
    // For MythicMobs 5 the list shows the options in the order of the file: turned over, the
    // first comes last.
    std::vector<core::ListEntry> bottomUp = knight.sheet.optionRows;
    std::ranges::reverse(bottomUp);
    EXPECT_EQ(bottomUp, (std::vector<core::ListEntry>{{"ReviveHealth: true", 0},
                                                      {"Silent: true", 0},
                                                      {"FollowRange: 32", 0},
                                                      {"AlwaysShowName: true", 0},
                                                      {"PreventOtherDrops: true", 0},
                                                      {"MovementSpeed: 0.2", 0}}));
    EXPECT_EQ(knight.sheet.skillRows.size(), 2u);
    EXPECT_EQ(knight.others,
              (std::vector<std::string>{"  Faction: Undead",
                                        "  DamageModifiers:\n  - FIRE 0.5\n  - FALL 0"}));

    const mob::MobEntry king = mob::readMobEntry(file->entries.at(1), TargetServer::Mm4);
    EXPECT_EQ(king.sheet.dropRows,
              (std::vector<core::ListEntry>{{"  - diamond 2 0.5", 0}, {"  - exp 100 1", 0}}));
    EXPECT_EQ(king.sheet.aiRows,
              (std::vector<core::ListEntry>{{"  - 1 players", 1}, {"  - 0 clear", 1}}));
    const mob::MobEntry kingMm5 = mob::readMobEntry(file->entries.at(1), TargetServer::Mm5);
    EXPECT_EQ(kingMm5.sheet.dropRows,
              (std::vector<core::ListEntry>{{"  - exp 100 1", 0}, {"  - diamond 2 0.5", 0}}));
    EXPECT_EQ(kingMm5.sheet.aiRows,
              (std::vector<core::ListEntry>{{"  - 0 clear", 1}, {"  - 1 players", 1}}));
    EXPECT_EQ(kingMm5.sheet.skillRows, king.sheet.skillRows);
    EXPECT_EQ(king.others.at(0),
              "  BossBar:\n    Enabled: true\n    Title: 'Skeleton King'\n    Range: 50");
}

// A key the sheet reads, written in a form the sheet cannot show (a mapping where a list goes),
// is shown as it stands and kept.
TEST(MobEntry, AKeyInAFormTheSheetCannotShowIsShownAsItStands) {
    const auto file = parsedFile("A:\n  Type: ZOMBIE\n  Skills:\n    onAttack: x\n");
    const mob::MobEntry read = mob::readMobEntry(file->entries.at(0), TargetServer::Mm5);
    EXPECT_TRUE(read.sheet.skillRows.empty());
    EXPECT_EQ(read.others, (std::vector<std::string>{"  Skills:\n    onAttack: x"}));
}

// Old MythicMobs 4 files write the equipment slot as a number.
TEST(MobEntry, ReadsBothEquipmentForms) {
    const auto file = parsedFile("A:\n  Equipment:\n  - BOW:0\n  - SHIELD offhand\n"
                                 "  - myitem:4\n  - DIAMOND_BOOTS FEET\n");
    const mob::MobEntry read = mob::readMobEntry(file->entries.at(0), TargetServer::Mm4);
    EXPECT_EQ(read.sheet.mainHand, "BOW");
    EXPECT_EQ(read.sheet.offHand, "SHIELD");
    EXPECT_EQ(read.sheet.helmet, "myitem");
    EXPECT_EQ(read.sheet.boots, "DIAMOND_BOOTS");
}

// Open the file, change one field of one entry, save: every other byte stays.
TEST(MobEntry, EditingOneEntryOfAFileKeepsEveryOtherByte) {
    const auto file = parsedFile(testsupport::fixtureBytes("several_mobs.yml"));
    struct Case {
        std::size_t entry;
        void (*change)(MobSheet &);
        std::string expected;
    };
    const Case cases[] = {
        {1, [](MobSheet &sheet) { sheet.health = "250"; }, "several_mobs.king_health.yml"},
        {0, [](MobSheet &sheet) { sheet.displayName = "&6骷髅骑士"; },
         "several_mobs.knight_display.yml"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.expected);
        mob::MobEntry read = mob::readMobEntry(file->entries.at(c.entry), TargetServer::Mm5);
        c.change(read.sheet);
        const core::yaml::EntryEdits edits = mob::mobEntryEdits(
            file->entries[c.entry], read.sheet, read.entityTypeKey, TargetServer::Mm5);
        ASSERT_TRUE(edits.ready()) << edits.warning;
        EXPECT_EQ(core::yaml::applyEdits(file->text, edits.edits),
                  testsupport::fixtureBytes(c.expected));
    }
}

} // namespace
