// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/mob_entry.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mob/ai_keys.h"
#include "mob/entity_types.h"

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
    const mob::MobEntry opened = mob::readMobEntry(entries[index]);
    MobSheet sheet = opened.sheet;
    change(sheet);
    const core::yaml::EntryEdits edits =
        mob::mobEntryEdits(entries[index], sheet, opened.entityTypeKey, target);
    if (!edits.ready())
        return {text, edits.warning};
    return {core::yaml::applyEdits(text, edits.edits), {}};
}

int typeRow(std::string_view key) {
    for (std::size_t i = 0; i < mob::entityTypes.size(); ++i)
        if (mob::entityTypes[i].key == key)
            return static_cast<int>(i);
    return -1;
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
         [](MobSheet &s) { s.entityType = typeRow("SKELETON"); },
         "A:\n  Type: SKELETON\nB:\n  Type: zombie\n"},
        {"a drop added in the list's own indentation", "Boss:\n  Drops:\n    - exp 10 1\n",
         [](MobSheet &s) {
             s.dropRows.insert(s.dropRows.begin(), {"  - diamond 2 0.5", 0});
         },
         "Boss:\n  Drops:\n    - exp 10 1\n    - diamond 2 0.5\n"},
        {"a removed row takes its line, comment and all",
         "Boss:\n  Drops:\n  - exp 10 1 # xp\n  - money 5\n  Health: 1\n",
         [](MobSheet &s) { s.dropRows.pop_back(); }, "Boss:\n  Drops:\n  - money 5\n  Health: 1\n"},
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
         [](MobSheet &s) { s.dropRows.front().text = "  - exp 20 1"; },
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
         [](MobSheet &s) { s.optionRows.back().text = "MovementSpeed: 0.4"; },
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
    const mob::MobEntry mob =
        mob::readMobEntry(core::yaml::entriesOf(handWritten()[1].second, tree)[0]);
    EXPECT_EQ(mob.sheet.mainHand, "IRON_SWORD");
    EXPECT_EQ(mob.sheet.helmet, "GOLDEN_HELMET");
    EXPECT_EQ(mob.sheet.offHand, "");
    EXPECT_EQ(mob.others, (std::vector<std::string>{"Equipment: Bow_GhastKing:0 0.5",
                                                    "Equipment: SengaShield:OFFHAND"}));

    const std::string mapped = "Boss:\n  Drops:\n  - item: diamond\n    amount: 2\n  Faction: x\n";
    auto parsedMapped = core::yaml::parse(mapped);
    const mob::MobEntry raw = mob::readMobEntry(
        core::yaml::entriesOf(mapped, std::get<core::yaml::Tree>(parsedMapped))[0]);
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

} // namespace
