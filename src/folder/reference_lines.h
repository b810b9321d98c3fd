// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>
#include <vector>

// The names that lines of a config give to other entries, read the way the plugin reads them.
// Each function answers nothing for a line whose form it does not know, so that a check built
// on them stays silent where it could be wrong.
namespace folder {

// The metaskill a skill line runs: skill{s=Name}, skill{skill=Name;…}, skill:Name, and the
// same with the aliases metaskill and meta, the mechanic's name in any case. Nothing for
// another mechanic, and for a name the plugin fills in at run time (<skill.x>) or written
// inline ([ - … ]).
std::optional<std::string_view> calledMetaskill(std::string_view line);

// What a drop or equipment line names: a custom item, a drop table or a vanilla material.
struct DropName {
    std::string_view name;      // without inline options, a data value or an old "name:slot"
    bool inlineOptions = false; // written name{…}: an add-on's drop type looks the same
    bool materialOnly = false;  // written minecraft:name
};

// The first word of a Drops line ("diamond 1-3 0.5", "RareTable", "SuperItem{ls=true} 1 1") or
// of an Equipment line ("diamond_sword HAND", "KingHelmet:4", "Shield:OFFHAND"). Nothing for
// the plugin's own drop types (exp, money, command{…}, mythicmob{…}, nothing…), the add-ons'
// it documents (mmoitems{…}, mcmmo-exp…), numeric ids of old servers and placeholders.
std::optional<DropName> droppedName(std::string_view line);

// The mobs a random spawn's Type names ("SkeletonKing", "SkeletalMage,WitchBoss"); a name
// that is not a plain word is left out.
std::vector<std::string_view> spawnedMobs(std::string_view type);

} // namespace folder
