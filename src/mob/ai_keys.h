// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/target_server.h"
#include "mob/row_outcome.h"
#include "vocabulary/ai_selectors.h"

namespace mob {

// Tags of the AI lines in 列表框5; the mob config sorts the lines by them.
inline constexpr int aiGoalTag = 0;
inline constexpr int aiTargetTag = 1;

inline constexpr std::string_view emptyAiPriorityWarning = "请输入优先级";
inline constexpr std::string_view aiPriorityNotWholeWarning = "优先级必须是整数！";

// The AI line for a selector's name (and the argument to fill in, if it takes one) as the
// plugin reads it: "  - 1 meleeattack" where the plugin takes a priority, which must then be a
// whole number; "  - meleeattack" on MythicMobs 5, which takes the order of the list instead.
// The priority is checked before the name; no name gives nothing.
RowOutcome addAiLine(vocabulary::AiList list, std::string_view name, std::string_view argument,
                     std::string_view priority, core::TargetServer plugin);

// The entry an AI row stands for ("1 meleeattack" without the "  - "), in the form and under
// the names the plugin reads: a row made for MythicMobs 4 loses its priority on MythicMobs 5,
// and golems becomes irongolems. A selector the plugin does not read stays as the row has it,
// with the note that names the row.
struct AiEntry {
    std::string text;
    std::string note;
};
AiEntry aiEntryFor(std::string_view rowText, vocabulary::AiList list, core::TargetServer plugin,
                   std::string_view place);

} // namespace mob
