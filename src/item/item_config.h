// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/list_entry.h"
#include "core/named_text.h"
#include "core/value_writer.h"
#include "item/item_sheet.h"
#include "vocabulary/profile.h"

namespace item {

// Empty for an empty description, else "  Lore:" and one entry per line between CR LF.
std::string buildLoreBlock(std::string_view description, core::ValueWriter &writer);

// Empty without rows, else "  Attributes:" with one section per slot that has rows. Where the
// profile's lists go bottom up (core::listsBottomUp), the sections come in slot order and the
// rows of each from the bottom of the list up; otherwise both come in the order shown, a slot
// where its first row is. Attribute names are the profile's; MythicMobs 5 rows keep their
// operation.
std::string buildAttributeBlock(const std::vector<core::ListEntry> &rows,
                                const vocabulary::Profile &profile, core::ValueWriter &writer);

// Empty without rows, else "  Enchantments:" and one entry per row in the profile's order:
// "KEY:level" for MythicMobs 4, "KEY level" for MythicMobs 5, under the profile's names.
std::string buildEnchantmentBlock(const std::vector<core::ListEntry> &rows,
                                  const vocabulary::Profile &profile, core::ValueWriter &writer);

// The value of an attribute row ("10", "0.2 MULTIPLY_BASE") as the plugin reads it: the number,
// and its operation where the plugin reads one.
std::string attributeValue(std::string_view value, const core::Place &place,
                           core::TargetServer plugin, core::ValueWriter &writer);

// The key of the item's 物品耐久: Data for MythicMobs 4, Durability for MythicMobs 5.
std::string_view dataKey(core::TargetServer plugin);

inline constexpr std::string_view emptyIdentifierWarning = "请输入物品编号!";

// The outcome of one generation: the text, or the warning to show instead.
struct ItemGeneration {
    std::string text;
    std::string warning;

    bool ready() const { return warning.empty(); }
};

// The item file for the profile, under its names. An empty identifier, or a value that cannot
// be written so that the server reads it as typed, gives a warning instead of a text.
// MythicMobs 4 files always have a Data line; MythicMobs 5 files a Durability line when
// 物品耐久 is filled.
ItemGeneration generateItemConfig(const ItemSheet &sheet, const vocabulary::Profile &profile);

// What the user should know of a sheet saved for the profile: each name written as typed because
// the profile's lists lack it. Fields and rows equal to those of before are left out.
std::vector<std::string> itemSheetNotes(const ItemSheet &sheet, const vocabulary::Profile &profile,
                                        const ItemSheet *before = nullptr);

// Empty when the Id takes every section the sheet fills, else the question whether to save
// all the same, naming the potion effects an Id other than a potion ignores and the banner
// layers an Id other than a banner or shield ignores.
std::string ignoredSectionsQuestion(const ItemSheet &sheet);

// Every user text of the sheet with the name the user knows its place by; the views point
// into the sheet.
std::vector<core::NamedText> itemSheetTexts(const ItemSheet &sheet);

} // namespace item
