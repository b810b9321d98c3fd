// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "vocabulary/profile.h"
#include "vocabulary/term.h"

namespace vocabulary {

enum class List {
    EntityTypes,    // the Type of a mob
    Enchantments,   // an item's Enchantments
    PotionEffects,  // an item's PotionEffects
    Attributes,     // the attribute names of an item's Attributes slots
    BannerPatterns, // the pattern of a BannerLayers entry
    Materials,      // an item's Id, a mob's Equipment and vanilla drops
};

// A term as one profile sees it.
struct Row {
    const Term *term;
    std::string_view key;     // what a config for the profile gets; empty when the profile's
                              // plugin has no name for the term (a MythicMobs 5 attribute
                              // under MythicMobs 4)
    std::string_view caption; // the game's Simplified Chinese name; empty for materials
    bool available;           // the profile's release has the term and its plugin a name
    GameVersion since;        // the first release that has it, to show on a greyed row
    GameVersion until;        // the first release without it again; {} while the newest has it
};

// Every term of a list, in the list's order: entity types living first, then the plugin's
// baby and villager variants, then the rest; enchantments and materials by the game's id;
// potion effects in the game's order; attributes in the order of the wiki's page; banner
// patterns in Bukkit's order.
std::span<const Term> terms(List list);

// One row per term, in the order of terms(list), the unavailable ones included.
std::vector<Row> rows(List list, const Profile &profile);
Row row(const Term &term, const Profile &profile);

// The key a config for the profile gets: the newest spelling its plugin reads on its release
// (DAMAGE_ALL before 1.20.5, SHARPNESS from then on); empty when its plugin has none.
std::string_view keyFor(const Term &term, const Profile &profile);

bool existsIn(const Term &term, GameVersion version);

// The game's id of the term in that release ("sweeping" before 1.20.5, "sweeping_edge"
// after); empty when the release lacks the term.
std::string_view gameIdFor(const Term &term, GameVersion version);

// The term a name from a config stands for: any key of any release or plugin, an alias the
// plugin accepts or the game's id, in any case, with or without "minecraft:" and surrounding
// blanks. The keys the profile writes are tried first, those of terms its release has before
// the others, since a few names changed meaning: DIAGONAL_RIGHT is diagonal_up_right before
// 1.20.5 and diagonal_right after. nullptr when no term has the name.
const Term *find(List list, std::string_view name, const Profile &profile);

} // namespace vocabulary
