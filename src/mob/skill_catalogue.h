// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "skill/line_values.h"

namespace mob {

// One argument of a mechanic or option of a targeter: a parameter of a line as the plugin's
// documentation lists it, read and written as the other lines' parameters are.
using SkillArgument = skill::Parameter;

struct Mechanic {
    std::string_view caption;
    std::string_view key; // as the line spells it, before its {…}
    bool premium;         // needs MythicMobs Premium
    std::span<const SkillArgument> arguments;
};

struct Targeter {
    std::string_view caption;
    std::string_view key; // written after "@"
    std::span<const SkillArgument> options;
};

// What a trigger takes after its colon in "~onTimer:100".
enum class TriggerValue {
    None,
    Ticks,  // required: a positive whole number of ticks
    Signal, // optional: the name of the signal to react to; none reacts to every signal
};

struct Trigger {
    std::string_view caption;
    std::string_view key; // written after "~"
    TriggerValue value;
};

// The rows of the three catalogues, in their order.
extern const std::span<const Mechanic> mechanics;
extern const std::span<const Targeter> targeters;
extern const std::span<const Trigger> triggers;

// Attributes every mechanic accepts. A mechanic's argument index counts its own arguments
// first, then these.
extern const std::span<const SkillArgument> universalArguments;

std::size_t argumentCount(const Mechanic &mechanic);
// The argument at an index below argumentCount(mechanic).
const SkillArgument &argumentAt(const Mechanic &mechanic, std::size_t index);

// The arguments of a mechanic in argumentAt() order.
std::vector<SkillArgument> argumentsOf(const Mechanic &mechanic);

// The row whose key is spelled so, in any ASCII case.
std::optional<std::size_t> mechanicRow(std::string_view spelled);
std::optional<std::size_t> targeterRow(std::string_view spelled);
std::optional<std::size_t> triggerRow(std::string_view spelled);

// The rows whose caption or key contains the typed text, keys compared without regard to
// ASCII case; every row for an empty text.
std::vector<std::size_t> matchingMechanics(std::string_view typed);
std::vector<std::size_t> matchingTargeters(std::string_view typed);
std::vector<std::size_t> matchingTriggers(std::string_view typed);

} // namespace mob
