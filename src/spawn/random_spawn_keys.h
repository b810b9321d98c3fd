// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>

#include "core/target_server.h"
#include "core/yaml_entry.h"
#include "skill/entry_keys.h"
#include "spawn/random_spawn_sheet.h"

namespace spawn {

// The values of Action, as the file spells them.
inline constexpr std::string_view spawnActions = "ADD,REPLACE,DENY";
// The values of PositionType.
inline constexpr std::string_view positionTypes = "LAND,SEA";

// The keys of a random spawn, in the order a new entry writes them.
extern const std::span<const skill::EntryKey<RandomSpawnSheet>> randomSpawnKeys;

// The first refusal of the sheet's fields as a message naming the field (a value its key
// refuses, a key the target cannot read, PositionType without Action ADD), or empty.
std::string randomSpawnProblem(const RandomSpawnSheet &sheet, core::TargetServer target);

// How messages name a random spawn's identifier.
inline constexpr std::string_view randomSpawnIdentifierCaption = "随机生成编号";

// The text of a new random spawn entry for the target server, or the first refusal.
skill::EntryText randomSpawnText(const RandomSpawnSheet &sheet, core::TargetServer target);

// The edits that make an opened random spawn entry hold the sheet (see keyedEntryEdits); the rule
// between PositionType and Action applies when one of them changed.
core::yaml::EntryEdits randomSpawnEntryEdits(const core::yaml::Entry &entry,
                                             const RandomSpawnSheet &sheet,
                                             core::TargetServer target);

} // namespace spawn
