// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/profile.h"

#include <array>

#include "vocabulary/generated/newest_release.h"

namespace vocabulary {
namespace {

constexpr GameVersion release1_12{1, 12, 2};
constexpr GameVersion release1_16{1, 16, 5};
constexpr GameVersion release1_20{1, 20, 4};

constexpr std::array<GameVersion, 4> offeredVersions = {release1_12, release1_16, release1_20,
                                                        generated::newestRelease};

// MythicMobs 4 ran on servers up to 1.16, MythicMobs 5 from 1.16.5 on.
constexpr std::array<Profile, 5> knownProfiles = {{
    {core::TargetServer::Mm4, release1_12},
    {core::TargetServer::Mm4, release1_16},
    {core::TargetServer::Mm5, release1_16},
    {core::TargetServer::Mm5, release1_20},
    {core::TargetServer::Mm5, generated::newestRelease},
}};

} // namespace

std::string versionText(GameVersion version) {
    std::string text = std::to_string(version.major) + "." + std::to_string(version.minor);
    if (version.patch != 0)
        text += "." + std::to_string(version.patch);
    return text;
}

std::span<const GameVersion> gameVersions() {
    return offeredVersions;
}

GameVersion newestRelease() {
    return generated::newestRelease;
}

std::span<const Profile> profiles() {
    return knownProfiles;
}

Profile defaultProfile(core::TargetServer plugin) {
    return Profile(plugin);
}

std::optional<GameVersion> parseVersion(std::string_view text) {
    std::array<int, 3> parts{};
    std::size_t count = 0;
    std::size_t i = 0;
    while (count < parts.size()) {
        const std::size_t start = i;
        int value = 0;
        while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - start < 3)
            value = value * 10 + (text[i++] - '0');
        if (i == start || value > 255)
            return std::nullopt;
        parts[count++] = value;
        if (i == text.size())
            break;
        if (text[i++] != '.')
            return std::nullopt;
    }
    if (i != text.size() || count < 2)
        return std::nullopt;
    return GameVersion{static_cast<std::uint8_t>(parts[0]), static_cast<std::uint8_t>(parts[1]),
                       static_cast<std::uint8_t>(parts[2])};
}

std::string profileText(const Profile &profile) {
    return std::string(profile.plugin == core::TargetServer::Mm4 ? "MythicMobs 4"
                                                                 : "MythicMobs 5") +
           " · Minecraft " + versionText(profile.game);
}

} // namespace vocabulary
