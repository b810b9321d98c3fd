// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "droptable/droptable_keys.h"

#include <array>

#include "skill/keyed_entry.h"

#include "skill/line_values.h"

namespace droptable {
namespace {

using Key = skill::EntryKey<DropTableSheet>;
using enum skill::KeyKind;

// The keys and the order of the wiki page drops/DropTables. MinItems and MaxItems default to
// the value of TotalItems, so no fixed default is shown for them; the bonus keys take a
// number or a range such as 0.2to0.5 and need one of the three counts. BiasStat (default the
// LOOT_BIAS stat) is on the MythicMobs 5 page only; Items/Drops, the page MythicMobs 4 read,
// documents the other keys.
constexpr std::array keyRows = {
    Key{"TotalItems", "掉落总数", Count, "", true, &DropTableSheet::totalItems},
    Key{"MinItems", "最少掉落数", Count, "", true, &DropTableSheet::minItems},
    Key{"MaxItems", "最多掉落数", Count, "", true, &DropTableSheet::maxItems},
    Key{"BonusLuckItems", "幸运加成倍率", CountOrRange, "", true, &DropTableSheet::bonusLuckItems},
    Key{"BonusLevelItems", "等级加成倍率", CountOrRange, "", true,
        &DropTableSheet::bonusLevelItems},
    Key{"BiasStat", "稀有掉落偏向属性", Name, "LOOT_BIAS", false, &DropTableSheet::biasStat},
    Key{"Conditions", "掉落者条件", ConditionLines, "", true, nullptr,
        &DropTableSheet::conditionRows},
    Key{"TriggerConditions", "击杀者条件", ConditionLines, "", true, nullptr,
        &DropTableSheet::triggerConditionRows},
    Key{"Drops", "掉落列表", DropLines, "", true, nullptr, &DropTableSheet::dropRows},
};

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// The checks between keys, on a sheet whose keys passed their own: a bonus needs one of the three
// counts, and MinItems may not exceed MaxItems.
std::string countProblem(const DropTableSheet &sheet) {
    const bool counted =
        !isBlank(sheet.totalItems) || !isBlank(sheet.minItems) || !isBlank(sheet.maxItems);
    if (!counted && (!isBlank(sheet.bonusLuckItems) || !isBlank(sheet.bonusLevelItems)))
        return "加成倍率需要同时填写“掉落总数”“最少掉落数”或“最多掉落数”之一！";
    const std::string minItems = skill::readField(sheet.minItems);
    const std::string maxItems = skill::readField(sheet.maxItems);
    if (!minItems.empty() && !maxItems.empty() && skill::compareDecimals(minItems, maxItems) > 0)
        return "“最少掉落数”不能大于“最多掉落数”！";
    return {};
}

} // namespace

const std::span<const skill::EntryKey<DropTableSheet>> dropTableKeys = keyRows;

skill::EntryText dropTableText(const DropTableSheet &sheet, core::TargetServer target) {
    skill::EntryText text =
        skill::entryText(sheet, dropTableIdentifierCaption, dropTableKeys, target);
    if (!text.ready())
        return text;
    if (std::string problem = countProblem(sheet); !problem.empty())
        return {{}, std::move(problem)};
    return text;
}

core::yaml::EntryEdits dropTableEntryEdits(const core::yaml::Entry &entry,
                                           const DropTableSheet &sheet, core::TargetServer target) {
    core::yaml::EntryEdits edits =
        skill::keyedEntryEdits(entry, sheet, dropTableIdentifierCaption, dropTableKeys, target);
    if (!edits.ready())
        return edits;
    const DropTableSheet before = skill::readKeyedEntry(entry, dropTableKeys).sheet;
    const auto changed = [&](std::string DropTableSheet::*field) {
        return sheet.*field != before.*field;
    };
    if (changed(&DropTableSheet::totalItems) || changed(&DropTableSheet::minItems) ||
        changed(&DropTableSheet::maxItems) || changed(&DropTableSheet::bonusLuckItems) ||
        changed(&DropTableSheet::bonusLevelItems))
        if (std::string problem = countProblem(sheet); !problem.empty())
            return {{}, std::move(problem)};
    return edits;
}

} // namespace droptable
