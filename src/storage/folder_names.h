// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "core/target_server.h"
#include "folder/folder_model.h"
#include "storage/output_folder.h"

namespace storage {

// The names of the entries of a kind that the server reads from the output folder (the mobs a
// random spawn may spawn, the metaskills a skill line may cast), sorted and without repeats; none
// when the folder is missing or cannot be read. The files are decoded as they are for the target
// server.
std::vector<std::string> entryNames(const OutputFolder &output, folder::Kind kind,
                                    core::TargetServer target);

} // namespace storage
