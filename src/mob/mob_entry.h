// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/yaml_entry.h"
#include "mob/mob_sheet.h"
#include "vocabulary/profile.h"

namespace mob {

// A mob entry of a file as the sheet shows it, and what the sheet has no field for.
struct MobEntry {
    MobSheet sheet;
    // The Type as written: what is saved while no row of the entity list is chosen.
    std::string entityTypeKey;
    // What the sheet cannot show exactly, each part as the file holds it: keys it has no field
    // for, equipment lines with a chance or a slot it does not know, options it has no row for.
    // They stay in the file as they are.
    std::vector<std::string> others;
};

// Keys are matched in any case; of two equal keys the sheet shows the last, which is the one the
// server reads. Items the sheet cannot show as a value (a mapping in a list) are rows of their own
// that hold the item's text, tagged core::rawRowTag. Option rows hold their keys as the profile's
// plugin spells them, from Options and (MythicMobs 5) Pose; keys no option list knows stay. The
// lists are shown in the order the profile's plugin writes them in (core::listsBottomUp).
MobEntry readMobEntry(const core::yaml::Entry &entry, const vocabulary::Profile &profile);

// The edits that make the entry hold the sheet: only the values and rows that differ from what it
// holds change, each where it stands; the profile's syntax and names apply to what changes. A
// Type in another spelling of the same entity type is no change.
core::yaml::EntryEdits mobEntryEdits(const core::yaml::Entry &entry, const MobSheet &sheet,
                                     std::string_view entityTypeKey,
                                     const vocabulary::Profile &profile);

// The sheet to save when the entry changed on disk after it was read: the fields and lists the
// user changed (mine against base) over the entry as it now stands (theirs).
MobSheet mergedMobSheet(const MobSheet &base, const MobSheet &mine, const MobSheet &theirs);

} // namespace mob
