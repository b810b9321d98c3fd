// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include "folder/folder_checks.h"
#include "vocabulary/profile.h"

// Vanilla names the checks accept without a custom entry: those of the server's Minecraft
// release when it is known, else the materials and entity types configs name most, in current
// and pre-1.13 spelling. A name missing from those built-in lists is reported as unknown, so
// they lean towards holding too much.
namespace folder {

// Whether the server reads the name as a material: compared in upper case, "minecraft:" and
// blanks as Bukkit's Material.matchMaterial drops them ("diamond_sword", "DIAMOND SWORD").
bool isBuiltInMaterial(std::string_view name);

// Whether a random spawn's Type can name the entity type without a custom mob (in any case):
// the server's entity types and the plugin's own (BABY_ZOMBIE…).
bool isBuiltInEntityType(std::string_view name);

struct VanillaNames {
    NameTest isMaterial;
    NameTest isEntityType;
};

// With a profile, the materials and entity types its release has, by any name the vocabulary
// knows them by (GOLD_HELMET and GOLDEN_HELMET alike); without one, the built-in lists.
VanillaNames vanillaNames(const std::optional<vocabulary::Profile> &profile);

} // namespace folder
