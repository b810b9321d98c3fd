// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/keyed_entry.h"

#include <functional>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "document/config_file.h"
#include "droptable/droptable_keys.h"
#include "skill/metaskill_keys.h"
#include "spawn/random_spawn_keys.h"

namespace {

using core::TargetServer;
using droptable::DropTableSheet;
using skill::MetaskillSheet;
using spawn::RandomSpawnSheet;

document::ConfigFile parsed(const std::string &text) {
    auto file = document::ConfigFile::parse(text);
    if (const auto *failure = std::get_if<document::ParseFailure>(&file))
        ADD_FAILURE() << document::describe(*failure) << "\n" << text;
    return std::get<document::ConfigFile>(std::move(file));
}

// What each kind of entry needs of the tests: its keys and its edits.
template <class Sheet> struct Kind;
template <> struct Kind<MetaskillSheet> {
    static auto keys() { return skill::metaskillKeys; }
    static auto edits(const core::yaml::Entry &entry, const MetaskillSheet &sheet,
                      TargetServer target) {
        return skill::metaskillEntryEdits(entry, sheet, target);
    }
    static skill::EntryText text(const MetaskillSheet &sheet, TargetServer target) {
        return skill::metaskillText(sheet, target);
    }
};
template <> struct Kind<DropTableSheet> {
    static auto keys() { return droptable::dropTableKeys; }
    static auto edits(const core::yaml::Entry &entry, const DropTableSheet &sheet,
                      TargetServer target) {
        return droptable::dropTableEntryEdits(entry, sheet, target);
    }
    static skill::EntryText text(const DropTableSheet &sheet, TargetServer target) {
        return droptable::dropTableText(sheet, target);
    }
};
template <> struct Kind<RandomSpawnSheet> {
    static auto keys() { return spawn::randomSpawnKeys; }
    static auto edits(const core::yaml::Entry &entry, const RandomSpawnSheet &sheet,
                      TargetServer target) {
        return spawn::randomSpawnEntryEdits(entry, sheet, target);
    }
    static skill::EntryText text(const RandomSpawnSheet &sheet, TargetServer target) {
        return spawn::randomSpawnText(sheet, target);
    }
};

struct Edited {
    std::string text;
    std::string warning;
};

// The first entry of the text read into its sheet, changed, and saved where it stands.
template <class Sheet>
Edited edited(const std::string &text, const std::function<void(Sheet &)> &change,
              TargetServer target = TargetServer::Mm5) {
    const document::ConfigFile file = parsed(text);
    const core::yaml::Entry entry = file.entries().at(0);
    Sheet sheet = skill::readKeyedEntry(entry, Kind<Sheet>::keys()).sheet;
    change(sheet);
    const core::yaml::EntryEdits edits = Kind<Sheet>::edits(entry, sheet, target);
    if (!edits.ready())
        return {text, edits.warning};
    return {core::yaml::applyEdits(text, edits.edits), {}};
}

// Files as people write them by hand: comments, other spellings, keys no field shows, items no
// row can show as a line, CR LF, no final line end.
const std::string handWrittenSkill =
    "# the boss's skills\r\n"
    "FireRing: # cast by the boss\r\n"
    "  cooldown: 10 # seconds\r\n"
    "  CancelIfNoTargets: yes\r\n"
    "  Conditions:\r\n"
    "  - health{h=<50%} true\r\n"
    "  - {odd: mapping}\r\n"
    "  Skills:\r\n"
    "  - 'message{m=\"<caster.name>: 火\"} @PlayersInRadius{r=20}'\r\n"
    "  - delay 20\r\n"
    "  Variables:\r\n"
    "    x: 1\r\n"
    "Other:\r\n"
    "  Skills: []";
const std::string handWrittenDrops = "Loot:\n"
                                     "  MinItems: \"1\"\n"
                                     "  Drops:\n"
                                     "  - DIAMOND 1-3 0.5 # rare\n"
                                     "  - exp 10\n"
                                     "  TriggerConditions:\n";
const std::string handWrittenSpawn = "SnowZombies:\n"
                                     "  Type: FrostZombie\n"
                                     "  Worlds: [world, world_nether]\n"
                                     "  Chance: 0.05\n"
                                     "  Action: replace\n"
                                     "  Cooldown: abc\n";

TEST(KeyedEntry, AnUneditedSaveChangesNothing) {
    for (const TargetServer target : {TargetServer::Mm4, TargetServer::Mm5}) {
        EXPECT_EQ(edited<MetaskillSheet>(
                      handWrittenSkill, [](auto &) {}, target)
                      .text,
                  handWrittenSkill);
        EXPECT_EQ(edited<DropTableSheet>(
                      handWrittenDrops, [](auto &) {}, target)
                      .text,
                  handWrittenDrops);
        // Values the fields would refuse stand as they are when nobody changes them.
        const Edited spawn = edited<RandomSpawnSheet>(
            handWrittenSpawn, [](auto &) {}, target);
        EXPECT_EQ(spawn.warning, "");
        EXPECT_EQ(spawn.text, handWrittenSpawn);
    }
}

TEST(KeyedEntry, ReadsWhatTheSheetShowsAndKeepsTheRest) {
    const document::ConfigFile skills = parsed(handWrittenSkill);
    const auto fire = skill::readKeyedEntry(skills.entries().at(0), skill::metaskillKeys);
    const MetaskillSheet expected{
        .identifier = "FireRing",
        .cancelIfNoTargets = "yes",
        .cooldown = "10",
        .conditionRows = {{"health{h=<50%} true", 0}, {"{odd: mapping}", core::rawRowTag}},
        .skillRows = {{"message{m=\"<caster.name>: 火\"} @PlayersInRadius{r=20}", 0},
                      {"delay 20", 0}},
    };
    EXPECT_EQ(fire.sheet, expected);
    EXPECT_EQ(fire.others, (std::vector<std::string>{"  Variables:\r\n    x: 1"}));
    EXPECT_EQ(skill::readKeyedEntry(skills.entries().at(1), skill::metaskillKeys).sheet,
              MetaskillSheet{.identifier = "Other"});

    const document::ConfigFile spawns = parsed(handWrittenSpawn);
    const auto snow = skill::readKeyedEntry(spawns.entries().at(0), spawn::randomSpawnKeys);
    EXPECT_EQ(snow.sheet.mobTypes, "FrostZombie");
    EXPECT_EQ(snow.sheet.worlds, "");
    EXPECT_EQ(snow.sheet.cooldown, "abc");
    EXPECT_EQ(snow.others, (std::vector<std::string>{"  Worlds: [world, world_nether]"}));
}

template <class Sheet> struct EditCase {
    const char *what;
    std::string before;
    std::function<void(Sheet &)> change;
    std::string after; // the text saved, or the warning when warned is set
    bool warned = false;
    TargetServer target = TargetServer::Mm5;
};

template <class Sheet> void expectEdits(const std::vector<EditCase<Sheet>> &cases) {
    for (const EditCase<Sheet> &c : cases) {
        SCOPED_TRACE(c.what);
        const Edited result = edited<Sheet>(c.before, c.change, c.target);
        if (c.warned) {
            EXPECT_EQ(result.warning, c.after);
            EXPECT_EQ(result.text, c.before);
        } else {
            EXPECT_EQ(result.warning, "");
            EXPECT_EQ(result.text, c.after);
        }
    }
}

TEST(KeyedEntry, AnEditChangesOnlyItsOwnLines) {
    expectEdits<MetaskillSheet>({
        {"a value in its quotes, the comment kept", "S:\n  Cooldown: '5' # wait\n",
         [](auto &s) { s.cooldown = "７.5"; }, "S:\n  Cooldown: '7.5' # wait\n"},
        {"a boolean as the plugin reads it", "S:\n  CancelIfNoTargets: yes\n",
         [](auto &s) { s.cancelIfNoTargets = "否"; }, "S:\n  CancelIfNoTargets: false\n"},
        {"an emptied value takes its key", "S:\n  Cooldown: 5\n  Skills:\n  - heal\n",
         [](auto &s) { s.cooldown = " "; }, "S:\n  Skills:\n  - heal\n"},
        {"new keys after the last, in the table's order", "S:\n  Skills:\n  - heal\n",
         [](auto &s) {
             s.onCooldownSkill = "Rest";
             s.cooldown = "3";
         },
         "S:\n  Skills:\n  - heal\n  Cooldown: 3\n  OnCooldownSkill: Rest\n"},
        {"one row replaced, one added", "S:\n  Skills:\n  - heal # first\n  - delay 20\n",
         [](auto &s) {
             s.skillRows[1].text = "delay 40";
             s.skillRows.push_back({"message{m=\"a: b\"}"});
         },
         "S:\n  Skills:\n  - heal # first\n  - delay 40\n  - 'message{m=\"a: b\"}'\n"},
        {"an emptied list takes its key", "S:\n  Conditions:\n  - night\n  Skills:\n  - heal\n",
         [](auto &s) { s.conditionRows.clear(); }, "S:\n  Skills:\n  - heal\n"},
        {"a row the sheet could not show stays", "S:\n  Conditions:\n  - {a: b}\n  - night\n",
         [](auto &s) { s.conditionRows.pop_back(); }, "S:\n  Conditions:\n  - {a: b}\n"},
        {"the first rows of an empty key", "S:\n  Skills:\n  Cooldown: 1\n",
         [](auto &s) { s.skillRows = {{"heal"}}; }, "S:\n  Skills:\n  - heal\n  Cooldown: 1\n"},
        {"renamed", "S:\n  Cooldown: 1\nT:\n  Cooldown: 2\n",
         [](auto &s) { s.identifier = "Blast"; }, "Blast:\n  Cooldown: 1\nT:\n  Cooldown: 2\n"},
        {"renamed to another entry's name", "S:\n  Cooldown: 1\nT:\n  Cooldown: 2\n",
         [](auto &s) { s.identifier = "T"; }, "文件中已有名为“T”的条目，请换一个编号！", true},
        {"no identifier", "S:\n  Cooldown: 1\n", [](auto &s) { s.identifier = ""; },
         "请输入技能编号！", true},
        {"a value its key refuses", "S:\n  Cooldown: 1\n", [](auto &s) { s.cooldown = "-1"; },
         "“冷却时间(秒)”必须是不小于0的数字！", true},
        {"a key MythicMobs 4 does not read", "S:\n  Cooldown: 1\n",
         [](auto &s) { s.onCooldownSkill = "Rest"; },
         "“冷却中释放的技能”(OnCooldownSkill)需要 MythicMobs 5，目标服务器为 MythicMobs 4 "
         "时请留空！",
         true, TargetServer::Mm4},
        {"a key MythicMobs 4 does not read, left as it was", "S:\n  OnCooldownSkill: Rest\n",
         [](auto &s) { s.cooldown = "2"; }, "S:\n  OnCooldownSkill: Rest\n  Cooldown: 2\n", false,
         TargetServer::Mm4},
        {"a row no line can hold", "S:\n  Skills:\n  - heal\n",
         [](auto &s) { s.skillRows[0].text = "heal\nexplode"; },
         "技能列表第1行“heal\\nexplode”含有换行符或控制字符，服务器无法原样读取，请修改后再生成配置"
         "！",
         true},
    });
    expectEdits<DropTableSheet>({
        {"a count added, the others kept", handWrittenDrops, [](auto &s) { s.maxItems = "2"; },
         handWrittenDrops + "  MaxItems: 2\n"},
        {"more at least than at most", handWrittenDrops, [](auto &s) { s.maxItems = "0"; },
         "“最少掉落数”不能大于“最多掉落数”！", true},
        {"a bonus without counts", "Loot:\n  Drops:\n  - exp 1\n",
         [](auto &s) { s.bonusLuckItems = "2to4"; },
         "加成倍率需要同时填写“掉落总数”“最少掉落数”或“最多掉落数”之一！", true},
        {"a drop replaced beside its comment", handWrittenDrops,
         [](auto &s) { s.dropRows[1].text = "exp 10-20 10%"; },
         "Loot:\n  MinItems: \"1\"\n  Drops:\n  - DIAMOND 1-3 0.5 # rare\n  - exp 10-20 10%\n"
         "  TriggerConditions:\n"},
    });
    expectEdits<RandomSpawnSheet>({
        {"the type emptied", handWrittenSpawn, [](auto &s) { s.mobTypes = ""; },
         "请填写“怪物类型”！", true},
        {"a key in a form the sheet cannot show", handWrittenSpawn,
         [](auto &s) { s.worlds = "world"; },
         "“Worlds”在文件中的写法本程序无法编辑，请在文本编辑器中修改", true},
        {"a position for another action", handWrittenSpawn,
         [](auto &s) { s.positionType = "land"; },
         "“生成位置类型”只对生成方式 ADD 有效，请留空或把生成方式改为 ADD！", true},
        {"the action spelt as the file spells it", handWrittenSpawn,
         [](auto &s) {
             s.action = "add";
             s.positionType = "sea";
         },
         "SnowZombies:\n  Type: FrostZombie\n  Worlds: [world, world_nether]\n  Chance: 0.05\n"
         "  Action: ADD\n  Cooldown: abc\n  PositionType: SEA\n"},
    });
}

// Every entry Veltrane writes reads back as its sheet, and saving it unchanged edits nothing.
template <class Sheet> void expectWrittenReadsBack(const Sheet &sheet) {
    for (const TargetServer target : {TargetServer::Mm4, TargetServer::Mm5}) {
        SCOPED_TRACE(sheet.identifier + (target == TargetServer::Mm4 ? " Mm4" : " Mm5"));
        const skill::EntryText written = Kind<Sheet>::text(sheet, target);
        ASSERT_TRUE(written.ready()) << written.warning;
        const document::ConfigFile file = parsed(written.text);
        const auto read = skill::readKeyedEntry(file.entries().at(0), Kind<Sheet>::keys());
        EXPECT_EQ(read.sheet, sheet);
        EXPECT_TRUE(read.others.empty());
        const core::yaml::EntryEdits edits =
            Kind<Sheet>::edits(file.entries()[0], read.sheet, target);
        EXPECT_TRUE(edits.ready()) << edits.warning;
        EXPECT_TRUE(edits.edits.empty());
    }
}

TEST(KeyedEntry, WrittenSheetsReadBackAndSaveWithoutAnEdit) {
    expectWrittenReadsBack(MetaskillSheet{
        .identifier = "FireRing",
        .cooldown = "8",
        .conditionRows = {{"health{health=<50} true"}},
        .targetConditionRows = {{"distance{distance=<10}"}},
        .skillRows = {{"message{m=\"<caster.name>: 火！\"} @PlayersInRadius{r=20}"},
                      {"delay 20"},
                      {"damage{amount=5} @PlayersInRadius{r=5}"}},
    });
    expectWrittenReadsBack(DropTableSheet{
        .identifier = "BossLoot",
        .totalItems = "3",
        .bonusLuckItems = "1to2",
        .conditionRows = {{"night"}},
        .dropRows = {{"DIAMOND 1-3 0.5"}, {"exp 100to150 10%"}, {"BossSword 1 1"}},
    });
    expectWrittenReadsBack(RandomSpawnSheet{
        .identifier = "BossSpawn",
        .action = "REPLACE",
        .mobTypes = "Boss,BossGuard",
        .chance = "0.05",
        .priority = "-1",
        .worlds = "world",
        .conditionRows = {{"entitytype{type=SKELETON}"}},
    });
}

TEST(KeyedEntry, EditingOneEntryOfAFileKeepsEveryOtherByte) {
    const Edited result =
        edited<MetaskillSheet>(handWrittenSkill, [](auto &s) { s.cooldown = "12"; });
    std::string expected = handWrittenSkill;
    expected.replace(expected.find("cooldown: 10"), 12, "cooldown: 12");
    EXPECT_EQ(result.text, expected);
}

} // namespace
