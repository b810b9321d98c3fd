// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "droptable/droptable_keys.h"

#include <array>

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

} // namespace

const std::span<const skill::EntryKey<DropTableSheet>> dropTableKeys = keyRows;

skill::EntryText dropTableText(const DropTableSheet &sheet, core::TargetServer target) {
    skill::EntryText text = skill::entryText(sheet, "掉落表编号", dropTableKeys, target);
    if (!text.ready())
        return text;
    const bool counted =
        !isBlank(sheet.totalItems) || !isBlank(sheet.minItems) || !isBlank(sheet.maxItems);
    if (!counted && (!isBlank(sheet.bonusLuckItems) || !isBlank(sheet.bonusLevelItems)))
        return {{}, "加成倍率需要同时填写“掉落总数”“最少掉落数”或“最多掉落数”之一！"};
    // Both are whole numbers by now.
    const std::string minItems = skill::readField(sheet.minItems);
    const std::string maxItems = skill::readField(sheet.maxItems);
    if (!minItems.empty() && !maxItems.empty() && skill::compareDecimals(minItems, maxItems) > 0)
        return {{}, "“最少掉落数”不能大于“最多掉落数”！"};
    return text;
}

} // namespace droptable
