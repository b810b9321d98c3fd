// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

#include <QString>

#include "core/target_server.h"
#include "document/config_file.h"
#include "storage/save_refusal.h"

namespace storage {

// Takes an entry out of a config file (document::withoutEntry), every other byte staying as it
// is, in the file's own encoding, through the same guarded write as a save. The file is read
// again first and must still hold textAsRead, the text the user saw it by (decoded for target):
// one changed since is refused, as is a result the server could not read (another entry naming
// an anchor of this one).
std::optional<SaveRefusal> removeEntry(const QString &path, std::string_view textAsRead,
                                       const document::EntryName &entry, core::TargetServer target);

} // namespace storage
