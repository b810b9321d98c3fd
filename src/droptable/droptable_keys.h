// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "core/target_server.h"
#include "core/yaml_entry.h"
#include "droptable/droptable_sheet.h"
#include "skill/entry_keys.h"

namespace droptable {

// The top-level keys of a drop table, in the order a new entry writes them.
extern const std::span<const skill::EntryKey<DropTableSheet>> dropTableKeys;

// How messages name a drop table's identifier.
inline constexpr std::string_view dropTableIdentifierCaption = "掉落表编号";

// The text of a new drop table entry for the target server, or the first refusal; besides the
// keys' own checks, a bonus needs one of the three counts and MinItems may not exceed
// MaxItems.
skill::EntryText dropTableText(const DropTableSheet &sheet, core::TargetServer target);

// The edits that make an opened drop table entry hold the sheet (see keyedEntryEdits); the checks
// between the counts and the bonuses apply when one of them changed.
core::yaml::EntryEdits dropTableEntryEdits(const core::yaml::Entry &entry,
                                           const DropTableSheet &sheet, core::TargetServer target);

} // namespace droptable
