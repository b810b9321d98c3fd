// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "skill/line_values.h"

namespace skill {

// What a condition tests, as the plugin's list of conditions sorts them.
enum class ConditionScope {
    Entity,   // a property of the tested entity
    Location, // a property of the tested place (an entity's place when an entity is tested)
    Compare,  // the caster against the target, so it belongs in TargetConditions
    Meta,     // neither caster nor target, such as a chance
};

struct Condition {
    std::string_view caption;
    std::string_view key;     // as the line spells it, before its {…}
    std::string_view aliases; // other spellings the plugin reads, comma-separated
    ConditionScope scope;
    std::span<const Parameter> parameters;
};

// What a condition action takes after its word: "power 0.5", "cast OtherSkill".
enum class ActionValue {
    None,
    Multiplier, // a number the skill's power is multiplied by
    Skill,      // the internal name of a metaskill
};

// What the metaskill does with the outcome of a condition; the plugin's default is true.
struct ConditionAction {
    std::string_view caption;
    std::string_view key; // written after the condition
    ActionValue value;
};

extern const std::span<const Condition> conditions;
extern const std::span<const ConditionAction> conditionActions;

// The row whose key or one of whose aliases is spelled so, in any ASCII case.
std::optional<std::size_t> conditionRow(std::string_view spelled);
std::optional<std::size_t> conditionActionRow(std::string_view spelled);

// Whether a parameter of this kind takes the plugin's ranges (<50, 1to5, 1-5).
bool takesRange(ValueKind kind);

// The rows whose caption or key contains the typed text, keys compared without regard to
// ASCII case; every row for an empty text.
std::vector<std::size_t> matchingConditions(std::string_view typed);

} // namespace skill
