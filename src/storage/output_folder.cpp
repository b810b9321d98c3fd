// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/output_folder.h"

#include <QDir>

#include "storage/files.h"

namespace storage {

std::optional<QString> outputFolderPath(const OutputFolder &output) {
    if (!output.chosen.isEmpty())
        return QDir::toNativeSeparators(output.chosen);
    const std::optional<QString> workDir = workingDirectory();
    if (!workDir)
        return std::nullopt;
    return hostPath({*workDir, QStringLiteral("MythicMobs")});
}

QString mobsFolderName(const OutputFolder &output) {
    const QString documented = QStringLiteral("Mobs");
    const std::optional<QString> base = outputFolderPath(output);
    if (!base)
        return documented;
    // Listed rather than asked for by name: a file system that ignores case would say yes to
    // either name.
    const QStringList folders = QDir(*base).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (folders.contains(documented))
        return documented;
    for (const QString &folder : folders)
        if (folder.compare(documented, Qt::CaseInsensitive) == 0)
            return folder;
    return documented;
}

void createOutputFolders(const OutputFolder &output) {
    const std::optional<QString> base = outputFolderPath(output);
    if (!base)
        return;
    if (output.chosen.isEmpty())
        createFolder(*base);
    for (const QString &folder : {mobsFolderName(output), QStringLiteral("Items")})
        createFolder(hostPath({*base, folder}));
}

} // namespace storage
