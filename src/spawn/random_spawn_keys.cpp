// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "spawn/random_spawn_keys.h"

#include <array>

#include "skill/keyed_entry.h"
#include "skill/line_values.h"

namespace spawn {
namespace {

using Key = skill::EntryKey<RandomSpawnSheet>;
using enum skill::KeyKind;

// The keys, defaults and Action values of the wiki page Random-Spawns ("Global Randomspawn
// Options"); SCALE is listed there as an upcoming feature and is left out. Level must be a
// fixed number; Chance is 1 for 100 %. Cooldown came with MythicMobs 5.2.0; every other key
// is on the page's MythicMobs 4 version too.
constexpr std::array keyRows = {
    Key{"Action", "生成方式", Choice, "ADD", true, &RandomSpawnSheet::action, nullptr,
        spawnActions},
    Key{"Type", "怪物类型", Names, "", true, &RandomSpawnSheet::mobTypes, nullptr, {}, true},
    Key{"Level", "怪物等级", Count, "1", true, &RandomSpawnSheet::level},
    Key{"Chance", "生成几率", Fraction, "1", true, &RandomSpawnSheet::chance},
    Key{"Priority", "优先级", Integer, "1", true, &RandomSpawnSheet::priority},
    Key{"UseWorldScaling", "受世界等级缩放影响", Boolean, "true", true,
        &RandomSpawnSheet::useWorldScaling},
    Key{"Worlds", "生效世界", Names, "", true, &RandomSpawnSheet::worlds},
    Key{"Biomes", "生效生物群系", Names, "", true, &RandomSpawnSheet::biomes},
    Key{"Reason", "原版生成原因", Names, "", true, &RandomSpawnSheet::reasons},
    Key{"PositionType", "生成位置类型", Choice, "", true, &RandomSpawnSheet::positionType, nullptr,
        positionTypes},
    Key{"Cooldown", "生成冷却(秒)", Seconds, "", false, &RandomSpawnSheet::cooldown},
    Key{"Conditions", "生成条件", ConditionLines, "", true, nullptr,
        &RandomSpawnSheet::conditionRows},
};

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// PositionType "only works with Action: ADD", and ADD is the default.
std::string positionProblem(const RandomSpawnSheet &sheet) {
    if (!isBlank(sheet.positionType) && !isBlank(sheet.action) &&
        !skill::equalIgnoringAsciiCase(skill::readField(sheet.action), "ADD"))
        return "“生成位置类型”只对生成方式 ADD 有效，请留空或把生成方式改为 ADD！";
    return {};
}

} // namespace

const std::span<const skill::EntryKey<RandomSpawnSheet>> randomSpawnKeys = keyRows;

std::string randomSpawnProblem(const RandomSpawnSheet &sheet, core::TargetServer target) {
    if (std::string problem = skill::keyProblem(sheet, randomSpawnKeys, target); !problem.empty())
        return problem;
    return positionProblem(sheet);
}

skill::EntryText randomSpawnText(const RandomSpawnSheet &sheet, core::TargetServer target) {
    if (isBlank(sheet.identifier))
        return {{}, "请输入" + std::string(randomSpawnIdentifierCaption) + "！"};
    if (std::string problem = randomSpawnProblem(sheet, target); !problem.empty())
        return {{}, std::move(problem)};
    return skill::entryText(sheet, randomSpawnIdentifierCaption, randomSpawnKeys, target);
}

core::yaml::EntryEdits randomSpawnEntryEdits(const core::yaml::Entry &entry,
                                             const RandomSpawnSheet &sheet,
                                             core::TargetServer target) {
    core::yaml::EntryEdits edits =
        skill::keyedEntryEdits(entry, sheet, randomSpawnIdentifierCaption, randomSpawnKeys, target);
    if (!edits.ready())
        return edits;
    const RandomSpawnSheet before = skill::readKeyedEntry(entry, randomSpawnKeys).sheet;
    if (sheet.positionType != before.positionType || sheet.action != before.action)
        if (std::string problem = positionProblem(sheet); !problem.empty())
            return {{}, std::move(problem)};
    return edits;
}

} // namespace spawn
