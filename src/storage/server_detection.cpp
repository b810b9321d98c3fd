// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/server_detection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "vocabulary/profile.h"

namespace storage {
namespace {

// version_history.json is a few hundred bytes; anything larger is no such file.
constexpr qint64 versionHistoryLimit = 64 * 1024;

std::optional<vocabulary::GameVersion> releaseIn(const QString &text,
                                                 const QRegularExpression &pattern) {
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return vocabulary::parseVersion(match.captured(1).toStdString());
}

// "MythicMobs-5.6.1.jar", "MythicMobsPremium-5.2.0-SNAPSHOT.jar", "MythicMobs_v4.12.jar".
void detectPlugin(const QDir &plugins, DetectedServer &found) {
    static const QRegularExpression jar(
        QStringLiteral("^MythicMobs(?:[-_ ]?Premium)?[-_ ]?v?(\\d+)\\.\\d+.*\\.jar$"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &name :
         plugins.entryList({QStringLiteral("*.jar")}, QDir::Files, QDir::Name)) {
        const QRegularExpressionMatch match = jar.match(name);
        if (!match.hasMatch())
            continue;
        const int major = match.captured(1).toInt();
        if (major != 4 && major != 5)
            continue;
        // Of two jars the newer generation is the one a server owner updated to.
        const core::TargetServer plugin =
            major == 4 ? core::TargetServer::Mm4 : core::TargetServer::Mm5;
        if (!found.plugin || plugin == core::TargetServer::Mm5) {
            found.plugin = plugin;
            found.pluginSource = name;
        }
    }
}

void detectGame(const QDir &root, DetectedServer &found) {
    // Paper: {"currentVersion":"git-Paper-497 (MC: 1.20.4)"}.
    QFile history(root.filePath(QStringLiteral("version_history.json")));
    if (QFileInfo(history).isFile() && history.size() <= versionHistoryLimit &&
        history.open(QIODevice::ReadOnly)) {
        static const QRegularExpression current(
            QStringLiteral("\"currentVersion\"\\s*:\\s*\"[^\"]*\\(MC: (1\\.\\d+(?:\\.\\d+)?)\\)"));
        if ((found.game = releaseIn(QString::fromUtf8(history.readAll()), current))) {
            found.gameSource = QStringLiteral("version_history.json");
            return;
        }
    }
    // "paper-1.20.4-496.jar", "spigot-1.16.5.jar", "minecraft_server.1.12.2.jar".
    static const QRegularExpression serverJar(
        QStringLiteral("^(?:paper|spigot|craftbukkit|purpur|pufferfish|folia|leaf|mohist|"
                       "arclight|catserver|minecraft_server|minecraft-server|server)[-_.]"
                       "(?:mc)?(1\\.\\d+(?:\\.\\d+)?)(?:[-_.].*)?\\.jar$"),
        QRegularExpression::CaseInsensitiveOption);
    for (const QString &name : root.entryList({QStringLiteral("*.jar")}, QDir::Files, QDir::Name)) {
        if (const std::optional<vocabulary::GameVersion> release = releaseIn(name, serverJar)) {
            found.game = release;
            found.gameSource = name;
            return;
        }
    }
}

} // namespace

DetectedServer detectServer(const QString &mythicMobsFolder) {
    DetectedServer found;
    if (mythicMobsFolder.isEmpty())
        return found;
    const QDir folder(QFileInfo(mythicMobsFolder).absoluteFilePath());
    QDir plugins = folder;
    if (folder.dirName().compare(QStringLiteral("MythicMobs"), Qt::CaseInsensitive) != 0 ||
        !plugins.cdUp() ||
        plugins.dirName().compare(QStringLiteral("plugins"), Qt::CaseInsensitive) != 0)
        return found;
    detectPlugin(plugins, found);
    QDir root = plugins;
    if (root.cdUp())
        detectGame(root, found);
    return found;
}

} // namespace storage
