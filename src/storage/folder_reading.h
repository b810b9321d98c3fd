// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "folder/folder_model.h"

// A server's MythicMobs folder read from disk for the folder model: the walk, the reads and
// the decoding; everything else is folder's.
namespace storage {

// The files below the folder that the plugin reads (folder::kindOfPath), each decoded as
// readConfigFile decodes (UTF-8, or GBK when the bytes are no UTF-8), on up to threads threads
// (0: as many as the machine has, at most eight). A file that cannot be read comes with its
// reason. Symbolic links are followed, loops among them are not. The folder itself must exist
// and look like a MythicMobs folder (hold Mobs, Items, Skills, DropTables, RandomSpawns or
// Packs, in any case); otherwise the reason, for the user.
std::variant<std::vector<folder::SourceFile>, QString> readMythicMobsFolder(const QString &path,
                                                                            unsigned threads = 0);

} // namespace storage
