// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "mob/row_outcome.h"

namespace skill {

// One entry of a Conditions, TargetConditions or TriggerConditions list, every text UTF-8 as
// typed. An empty text is a field left blank and is not written.
struct ConditionLine {
    // A row of conditions, or none to use freeCondition: text for what the catalogue lacks
    // (a composite "(night || raining)", a condition of another plugin), which stands where
    // the condition and its {…} would and is followed by the action like a catalogue row.
    std::optional<std::size_t> condition = {};
    std::string freeCondition = {};
    std::map<std::size_t, std::string> parameters = {}; // by index into the row's parameters

    // A row of conditionActions; none writes no action, which the plugin reads as true.
    std::optional<std::size_t> action = {};
    std::string actionValue = {}; // the multiplier of power, the metaskill of cast…

    friend bool operator==(const ConditionLine &, const ConditionLine &) = default;
};

// Checks the fields in the order the line writes them and returns the first problem as a
// warning that names the field, or the line "condition{name=value;…} action value" without
// the "- " of the list. A row index past its catalogue gives nothing, without a message.
mob::RowOutcome composeConditionLine(const ConditionLine &line);

// Reads a line of a conditions list (without the "- ") back into its fields: the braces form
// "health{h=<50} true", the short form "targetwithin 15" (its value goes to the first
// parameter), names and aliases in any case. A line the catalogue cannot show field by field
// (an unknown condition or parameter, a composite, words left over, a value its field
// refuses) comes back whole as freeCondition, without an action, so that composing it gives
// the line unchanged.
ConditionLine parseConditionLine(std::string_view text);

} // namespace skill
