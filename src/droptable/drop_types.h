// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

#include "skill/line_values.h"

namespace droptable {

// One kind of drop line. A line is written as: the key (when the type has one) with its {…}
// of filled attributes, the name (when the type takes one), then the amount and the chance:
// "exp 10 0.5", "DIAMOND 1-3 0.5", "mythicdrop CoolSword 1", "command{c=\"say hi\"} 1 1".
struct DropType {
    std::string_view caption;
    std::string_view key;         // empty for the types whose line begins with the name
    std::string_view aliases;     // other spellings of the key the plugin reads
    std::string_view nameCaption; // the name the line needs after the key; empty for none
    std::string_view plugin;      // the plugin the drop needs besides MythicMobs; empty for none
    bool readByMm4;               // MythicMobs 4 reads the type
    bool wholeAmount;             // the amount counts items or points: whole numbers only
    std::span<const skill::Parameter> attributes;
    std::size_t mm4Attributes; // the first this many attributes MythicMobs 4 reads too
};

// The rows, in their order. The vanilla item, MythicMobs item and drop table rows write the
// same line: the plugin tells them apart by looking the name up.
extern const std::span<const DropType> dropTypes;

// The rows of the three named types.
inline constexpr std::size_t vanillaItemRow = 0;
inline constexpr std::size_t mythicItemRow = 1;
inline constexpr std::size_t dropTableRow = 2;

// The row of a keyed type whose key or alias is spelled so, in any ASCII case.
std::optional<std::size_t> dropTypeRow(std::string_view spelled);

} // namespace droptable
