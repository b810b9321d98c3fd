// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "core/target_server.h"
#include "vocabulary/game_version.h"

namespace vocabulary {

// The plugin generations that read a name.
enum class Plugins : std::uint8_t { Mm4 = 1, Mm5 = 2, Both = 3 };

constexpr bool includes(Plugins plugins, core::TargetServer plugin) {
    const auto bit = plugin == core::TargetServer::Mm4 ? Plugins::Mm4 : Plugins::Mm5;
    return (static_cast<std::uint8_t>(plugins) & static_cast<std::uint8_t>(bit)) != 0;
}

// A name a config may use for a term, read by the given plugins from a release on, until a
// later spelling for the same plugin takes over.
struct Spelling {
    GameVersion since;
    Plugins plugins;
    std::string_view key;
};

// The game's own id of a term (minecraft-data's name, without "minecraft:"), from a release on.
struct GameId {
    GameVersion since;
    std::string_view id;
};

// One entry of a vocabulary list, over every release from 1.12 to the newest.
struct Term {
    std::string_view caption; // the game's Simplified Chinese name; empty for materials
    GameVersion since; // the first release known to have it; 1.12 stands for "1.12 or before"
    GameVersion until; // the first release without it again; {} while the newest has it
    std::span<const Spelling> keys;            // the names configs use, oldest first
    std::span<const GameId> gameIds;           // oldest first
    std::span<const std::string_view> aliases; // further names a lookup accepts
    int highestLevel;                          // enchantments: the game's highest level
};

} // namespace vocabulary
