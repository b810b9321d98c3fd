// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/yaml_entry.h"
#include "item/item_sheet.h"
#include "vocabulary/profile.h"

namespace item {

// An item entry of a file as the sheet shows it, and what the sheet has no field for, each part
// as the file holds it; those parts stay in the file as they are.
struct ItemEntry {
    ItemSheet sheet;
    std::vector<std::string> others;
};

// Keys are matched in any case; of two equal keys the sheet shows the last, which is the one the
// server reads. Attributes are read with and without their Attributes key; names of the lists by
// those of the profile first, and shown in its spelling; 物品耐久 from Data or Durability.
// Enchantment, potion effect and banner layer lines the sheet cannot read are rows that hold
// their text, tagged core::rawRowTag. The lists are shown in the order the profile's plugin
// writes them in (core::listsBottomUp).
ItemEntry readItemEntry(const core::yaml::Entry &entry, const vocabulary::Profile &profile);

// The edits that make the entry hold the sheet: only what differs changes, where it stands,
// under the profile's names and in its plugin's syntax.
core::yaml::EntryEdits itemEntryEdits(const core::yaml::Entry &entry, const ItemSheet &sheet,
                                      const vocabulary::Profile &profile);

// The sheet to save when the entry changed on disk after it was read: the fields and lists the
// user changed (mine against base) over the entry as it now stands (theirs).
ItemSheet mergedItemSheet(const ItemSheet &base, const ItemSheet &mine, const ItemSheet &theirs);

} // namespace item
