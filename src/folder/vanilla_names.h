// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>

// Vanilla names the checks accept without a custom entry, until the per-version lists are in:
// the materials and entity types configs name most, in current and pre-1.13 spelling. A name
// missing here is reported as unknown, so the lists lean towards holding too much.
namespace folder {

// Whether the server reads the name as a material: compared in upper case, "minecraft:" and
// blanks as Bukkit's Material.matchMaterial drops them ("diamond_sword", "DIAMOND SWORD").
bool isBuiltInMaterial(std::string_view name);

// Whether a random spawn's Type can name the entity type without a custom mob (in any case):
// the server's entity types and the plugin's own (BABY_ZOMBIE…).
bool isBuiltInEntityType(std::string_view name);

} // namespace folder
