// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

#include <QString>

namespace storage {

// The MythicMobs folder the configs go to: one the user chose (a server's plugins/MythicMobs,
// say), or, with none chosen, MythicMobs under the working directory.
struct OutputFolder {
    QString chosen; // in the host's notation; empty for the working directory's MythicMobs

    bool operator==(const OutputFolder &) const = default;
};

// The folder's path in the host's notation; nothing when none is chosen and the working
// directory is gone, where the path would lead to the file-system root.
std::optional<QString> outputFolderPath(const OutputFolder &output);

// The folder of mob files below the output folder: the one there is, Mobs or mobs (Linux servers
// can have both; Mobs, the plugin's own, wins), else Mobs.
QString mobsFolderName(const OutputFolder &output);

// Makes the folders the windows save into, the mobs folder and Items, when missing. A chosen
// folder is never made: one that has gone is told by the save, not silently made anew.
void createOutputFolders(const OutputFolder &output);

// The name of the folder below the output folder that holds one kind of config ("Skills"): a
// folder of that name already there in another case ("skills") keeps its spelling, since the
// server reads either.
QString kindFolderName(const OutputFolder &output, const QString &name);

} // namespace storage
