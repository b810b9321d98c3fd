// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/target_server.h"
#include "mob/row_outcome.h"

namespace droptable {

// One entry of a Drops list, every text UTF-8 as typed; an empty text is a field left blank.
struct DropLine {
    // A row of dropTypes, or none to use freeText: the whole line as typed for what the
    // catalogue lacks (an inline item "leather_chestplate{name=…} 1 1", an equipment drop
    // "LEATHER_HELMET HELMET 1 1"), written as it is.
    std::optional<std::size_t> type = {};
    std::string name = {};                              // for the types that take one
    std::map<std::size_t, std::string> attributes = {}; // by index into the type's attributes
    std::string amount = {};                            // 1  1-3  1to3
    std::string chance = {};                            // 0.5  10%
    std::string freeText = {};

    friend bool operator==(const DropLine &, const DropLine &) = default;
};

// Checks the fields in the order the line writes them and returns the first refusal as a
// warning naming the field, or the line without the "- " of the list. A type, or an
// attribute, that the target server does not read is refused. A row index past its table
// gives nothing, without a message.
mob::RowOutcome composeDropLine(const DropLine &line, core::TargetServer target);

// Reads a line of a Drops list back into its fields. A line beginning with a name rather than
// a keyed type's key is a drop table when the name is one of dropTableNames, a vanilla item
// when it is spelled as materials are (DIAMOND, gold_nugget) and a MythicMobs item otherwise;
// as all three write the same line, a wrong guess changes only the caption shown. A line the
// table cannot show field by field (unknown attributes, words left over, a value its field
// refuses) comes back whole as freeText.
DropLine parseDropLine(std::string_view text, std::span<const std::string> dropTableNames = {});

// Whether the text is an amount as drops read it: a whole number (any number not below 0
// when whole is false), or two joined by "-" or "to", the first below the second.
bool isDropAmount(std::string_view text, bool whole);
// Whether the text is a chance as drops read it: 0 to 1, or 0% to 100%.
bool isDropChance(std::string_view text);

} // namespace droptable
