// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "core/target_server.h"
#include "core/yaml_entry.h"
#include "skill/entry_keys.h"
#include "skill/metaskill_sheet.h"

namespace skill {

// The top-level keys of a metaskill, in the order a new entry writes them.
extern const std::span<const EntryKey<MetaskillSheet>> metaskillKeys;

// How messages name a metaskill's identifier.
inline constexpr std::string_view metaskillIdentifierCaption = "技能编号";

// The text of a new metaskill entry for the target server, or the first refusal.
EntryText metaskillText(const MetaskillSheet &sheet, core::TargetServer target);

// The edits that make an opened metaskill entry hold the sheet (see keyedEntryEdits).
core::yaml::EntryEdits metaskillEntryEdits(const core::yaml::Entry &entry,
                                           const MetaskillSheet &sheet, core::TargetServer target);

} // namespace skill
