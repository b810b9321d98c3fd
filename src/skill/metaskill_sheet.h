// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/list_entry.h"

namespace skill {

// A snapshot of the fields of one metaskill (an entry of a Skills/*.yml file), every text as
// typed; list rows are in the order the list boxes show them, top row first, and are written
// in that order.
struct MetaskillSheet {
    std::string identifier = {};
    std::string cancelIfNoTargets = {};
    std::string failedConditionsSkill = {};
    std::string cooldown = {};
    std::string onCooldownSkill = {};
    std::string skill = {};
    std::vector<core::ListEntry> conditionRows = {};        // composed condition lines
    std::vector<core::ListEntry> targetConditionRows = {};  // composed condition lines
    std::vector<core::ListEntry> triggerConditionRows = {}; // composed condition lines
    std::vector<core::ListEntry> skillRows = {};            // composed skill lines

    friend bool operator==(const MetaskillSheet &, const MetaskillSheet &) = default;
};

} // namespace skill
