// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

#include "core/target_server.h"
#include "vocabulary/game_version.h"

namespace vocabulary {

// What a config is written for: the plugin generation and the Minecraft release the server
// runs. Both decide the names a file may use.
struct Profile {
    core::TargetServer plugin = core::TargetServer::Mm4;
    GameVersion game{1, 12, 2};

    friend bool operator==(const Profile &, const Profile &) = default;
};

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
