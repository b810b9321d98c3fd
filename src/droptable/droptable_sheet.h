// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/list_entry.h"

namespace droptable {

// A snapshot of the fields of one drop table (an entry of a DropTables/*.yml file), every text
// as typed; list rows are in the order the list boxes show them, top row first, and are
// written in that order.
struct DropTableSheet {
    std::string identifier = {};
    std::string totalItems = {};
    std::string minItems = {};
    std::string maxItems = {};
    std::string bonusLevelItems = {};
    std::string bonusLuckItems = {};
    std::string biasStat = {};
    std::vector<core::ListEntry> conditionRows = {};        // composed condition lines
    std::vector<core::ListEntry> triggerConditionRows = {}; // composed condition lines
    std::vector<core::ListEntry> dropRows = {};             // composed drop lines

    friend bool operator==(const DropTableSheet &, const DropTableSheet &) = default;
};

} // namespace droptable
