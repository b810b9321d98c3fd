// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>

#include "core/target_server.h"
#include "skill/entry_keys.h"
#include "skill/metaskill_sheet.h"

namespace skill {

// The top-level keys of a metaskill, in the order a new entry writes them.
extern const std::span<const EntryKey<MetaskillSheet>> metaskillKeys;

// The text of a new metaskill entry for the target server, or the first refusal.
EntryText metaskillText(const MetaskillSheet &sheet, core::TargetServer target);

} // namespace skill
