// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/target_server.h"
#include "vocabulary/game_version.h"
#include "vocabulary/generated/newest_release.h"

namespace vocabulary {

// What a config is written for: the plugin generation and the Minecraft release the server
// runs. Both decide the names a file may use.
struct Profile {
    core::TargetServer plugin = core::TargetServer::Mm4;
    GameVersion game{1, 12, 2};

    constexpr Profile() = default;
    constexpr Profile(core::TargetServer plugin, GameVersion game) : plugin(plugin), game(game) {}
    // A plugin generation alone stands for the release its servers mostly ran, as the target
    // server did before the release could be chosen: MythicMobs 4 on 1.12.2, MythicMobs 5 on
    // the newest release.
    constexpr Profile(core::TargetServer plugin) // NOLINT(google-explicit-constructor)
        : plugin(plugin), game(plugin == core::TargetServer::Mm4 ? GameVersion{1, 12, 2}
                                                                 : generated::newestRelease) {}

    friend bool operator==(const Profile &, const Profile &) = default;
};

// "1.20.4" or "1.21" as a release; nothing for any other text.
std::optional<GameVersion> parseVersion(std::string_view text);

// Whether the profile is the one this editor wrote for before releases could be chosen,
// MythicMobs 4 on Minecraft 1.12: its lists begin with the rows it always showed.
constexpr bool isClassic(const Profile &profile) {
    return profile.plugin == core::TargetServer::Mm4 && profile.game < GameVersion{1, 13, 0};
}

// The releases a user chooses between, oldest first: 1.12.2, 1.16.5, 1.20.4 and the newest
// 1.21 release the vocabulary knows.
std::span<const GameVersion> gameVersions();

GameVersion newestRelease();

// The pairings of plugin and release that servers ran: MythicMobs 4 on 1.12.2 and 1.16.5,
// MythicMobs 5 on 1.16.5, 1.20.4 and the newest release.
std::span<const Profile> profiles();

// MythicMobs 4 pairs with 1.12.2, MythicMobs 5 with the newest release.
Profile defaultProfile(core::TargetServer plugin);

// "MythicMobs 5 · Minecraft 1.20.4"
std::string profileText(const Profile &profile);

} // namespace vocabulary
