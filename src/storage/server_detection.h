// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

#include "core/target_server.h"
#include "vocabulary/game_version.h"

namespace storage {

// What a server's folder tells of the profile it runs, each part with the file it comes from.
struct DetectedServer {
    std::optional<core::TargetServer> plugin;
    QString pluginSource; // the plugin's jar, "MythicMobs-5.6.1.jar"
    std::optional<vocabulary::GameVersion> game;
    QString gameSource; // "version_history.json" or the server's jar, "paper-1.20.4-496.jar"
};

// When the MythicMobs folder is a server's plugins/MythicMobs: the plugin's generation from the
// version in the name of its jar in plugins/, and the game's release from what the server keeps
// at its root (Paper's version_history.json, else the name of the server's jar). Nothing of a
// part no file tells; nothing at all for a folder that is no plugin's folder of a server.
DetectedServer detectServer(const QString &mythicMobsFolder);

} // namespace storage
