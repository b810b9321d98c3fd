// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/list_entry.h"

namespace spawn {

// A snapshot of the fields of one random spawn (an entry of a RandomSpawns/*.yml file),
// every text as typed; an empty field is not written and the plugin's default applies.
struct RandomSpawnSheet {
    std::string identifier = {};
    std::string action = {};   // ADD, REPLACE or DENY
    std::string mobTypes = {}; // Type: one or more mob types, comma-separated
    std::string level = {};
    std::string chance = {};
    std::string priority = {};
    std::string useWorldScaling = {};
    std::string worlds = {};       // comma-separated
    std::string biomes = {};       // comma-separated
    std::string reasons = {};      // Reason: comma-separated spawn reasons
    std::string positionType = {}; // LAND or SEA
    std::string cooldown = {};
    std::vector<core::ListEntry> conditionRows = {}; // composed condition lines

    friend bool operator==(const RandomSpawnSheet &, const RandomSpawnSheet &) = default;
};

} // namespace spawn
