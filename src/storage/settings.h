// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QString>

#include <optional>

#include "core/target_server.h"
#include "storage/output_folder.h"
#include "vocabulary/profile.h"

// What the editor remembers between runs, in QSettings under the application's organization
// and name (both "Veltrane", set once in main()).
namespace storage {

// output/target: "mm4" or "mm5"; MythicMobs 4 when nothing (or nothing known) is stored. The
// plugin generation of the profile, for code that needs no release.
core::TargetServer loadTarget();
void saveTarget(core::TargetServer target);

// The server profile: output/target and output/minecraft ("1.20.4"). Nothing when no target is
// stored, as at the first start; a target without a release, as stored by earlier versions,
// stands for its usual profile (MythicMobs 4 on 1.12.2, MythicMobs 5 on the newest release).
std::optional<vocabulary::Profile> loadProfile();
// Stores both keys, so loadTarget() reads the profile's plugin.
void saveProfile(const vocabulary::Profile &profile);

// The longest path remembered, what Linux allows (Windows allows less). A stored path longer
// than this, or holding control characters, was not written by the editor; it is ignored as if
// nothing were stored, so that it never reaches a message or a menu.
inline constexpr qsizetype storedPathLimit = 4096;

// output/folder: the MythicMobs folder chosen in the menu; the default one when nothing (or no
// usable path) is stored.
OutputFolder loadOutputFolder();
void saveOutputFolder(const OutputFolder &output);

// recent/files: the configs opened last, newest first, each with the window that opened it;
// entries without a usable path are left out.
enum class ConfigKind { Mob, Item };
struct RecentFile {
    QString path;
    ConfigKind kind;
    bool operator==(const RecentFile &) const = default;
};
constexpr int recentFileLimit = 8;
std::vector<RecentFile> loadRecentFiles();
// Puts the file in front, once however its path is spelt, and lets the oldest past the limit go.
void rememberRecentFile(const RecentFile &file);
void forgetRecentFile(const QString &path);
void clearRecentFiles();

} // namespace storage
