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
    return kindFolderName(output, QStringLiteral("Mobs"));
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

QString kindFolderName(const OutputFolder &output, const QString &name) {
    const std::optional<QString> base = outputFolderPath(output);
    if (!base)
        return name;
    // Listed rather than asked for by name: a file system that ignores case would say yes to
    // either name. Of two folders that differ in case only, the one named as documented.
    const QStringList children =
        QDir(*base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    if (children.contains(name))
        return name;
    for (const QString &child : children)
        if (child.compare(name, Qt::CaseInsensitive) == 0)
            return child;
    return name;
}

} // namespace storage
