// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/folder_names.h"

#include <algorithm>
#include <variant>

#include "storage/folder_reading.h"

namespace storage {

std::vector<std::string> entryNames(const OutputFolder &output, folder::Kind kind,
                                    core::TargetServer target) {
    std::vector<std::string> names;
    const std::optional<QString> path = outputFolderPath(output);
    if (!path)
        return names;
    auto read = readMythicMobsFolder(*path, target);
    auto *files = std::get_if<std::vector<folder::SourceFile>>(&read);
    if (!files)
        return names;
    // Only the files of the kind are parsed.
    std::erase_if(*files, [kind](const folder::SourceFile &file) {
        return folder::kindOfPath(file.path) != kind;
    });
    const folder::Folder folder = folder::buildFolder(std::move(*files));
    for (const folder::Entry &entry : folder.entries)
        if (entry.kind == kind && entry.kept && !entry.removed)
            names.push_back(entry.identifier);
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace storage
