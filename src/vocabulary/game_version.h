// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace vocabulary {

// A release of Minecraft: Java Edition, 1.20.4 as {1, 20, 4} and 1.21 as {1, 21, 0}. The
// empty version {} comes before every release.
struct GameVersion {
    std::uint8_t major = 0;
    std::uint8_t minor = 0;
    std::uint8_t patch = 0;

    friend constexpr auto operator<=>(const GameVersion &, const GameVersion &) = default;
};

// "1.20.4"; "1.21" for a release without a patch number.
std::string versionText(GameVersion version);

// From 1.13 on Bukkit names every material after the game's id (WOODEN_SWORD for WOOD_SWORD).
inline constexpr GameVersion flattening{1, 13, 0};

// From 1.20.5 on Bukkit names enchantments, potion effects, banner patterns and entity types
// after the game's ids: SHARPNESS for DAMAGE_ALL, SLOWNESS for SLOW, SMALL_STRIPES for
// STRIPE_SMALL.
inline constexpr GameVersion bukkitRenames{1, 20, 5};

constexpr bool readsRenamedBukkitNames(GameVersion version) {
    return version >= bukkitRenames;
}

} // namespace vocabulary
