// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <variant>
#include <vector>

#include <QString>

#include "core/target_server.h"
#include "folder/folder_model.h"

// A server's MythicMobs folder read from disk for the folder model: the walk, the reads and
// the decoding; everything else is folder's.
namespace storage {

// The files below the folder that the plugin reads (folder::kindOfPath), each read as an opened
// file is (only a regular file, within the size limit) and decoded as it is for the target
// server, on up to threads threads (0: as many as the machine has, at most eight). A file that
// cannot be read comes with its reason. Symbolic links are followed, loops among them are not.
// The folder itself must exist and look like a MythicMobs folder (hold Mobs, Items, Skills,
// DropTables, RandomSpawns or Packs, in any case); otherwise the reason, for the user. With
// progress, the files found and read are counted there, and a request to cancel stops the
// reading early (what it returns then is to be thrown away).
std::variant<std::vector<folder::SourceFile>, QString>
readMythicMobsFolder(const QString &path, core::TargetServer target, unsigned threads = 0,
                     folder::Progress *progress = nullptr);

} // namespace storage
