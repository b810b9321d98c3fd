// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings.h"

#include <algorithm>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace storage {
namespace {

const QString targetKey = QStringLiteral("output/target");
const QString releaseKey = QStringLiteral("output/minecraft");
const QString folderKey = QStringLiteral("output/folder");
const QString recentKey = QStringLiteral("recent/files");

bool isControlCharacter(QChar c) {
    const char16_t u = c.unicode();
    return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029;
}

bool usablePath(const QString &path) {
    return !path.isEmpty() && path.size() <= storedPathLimit &&
           std::none_of(path.begin(), path.end(), isControlCharacter);
}

QString sameFileKey(const QString &path) {
    const QString absolute = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
#ifdef Q_OS_WIN
    return absolute.toCaseFolded(); // NTFS names match without regard to case
#else
    return absolute;
#endif
}

void saveRecentFiles(const std::vector<RecentFile> &files) {
    QSettings settings;
    settings.remove(recentKey);
    settings.beginWriteArray(recentKey, static_cast<int>(files.size()));
    for (int i = 0; i < static_cast<int>(files.size()); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("path"), files[static_cast<std::size_t>(i)].path);
        settings.setValue(QStringLiteral("kind"),
                          files[static_cast<std::size_t>(i)].kind == ConfigKind::Item
                              ? QStringLiteral("item")
                              : QStringLiteral("mob"));
    }
    settings.endArray();
}

void removeSameFile(std::vector<RecentFile> &files, const QString &path) {
    const QString key = sameFileKey(path);
    std::erase_if(files, [&](const RecentFile &file) { return sameFileKey(file.path) == key; });
}

} // namespace

core::TargetServer loadTarget() {
    return QSettings().value(targetKey).toString() == QLatin1String("mm5")
               ? core::TargetServer::Mm5
               : core::TargetServer::Mm4;
}

void saveTarget(core::TargetServer target) {
    QSettings().setValue(targetKey, target == core::TargetServer::Mm5 ? QStringLiteral("mm5")
                                                                      : QStringLiteral("mm4"));
}

std::optional<vocabulary::Profile> loadProfile() {
    const QSettings settings;
    const QString target = settings.value(targetKey).toString();
    if (target != QLatin1String("mm4") && target != QLatin1String("mm5"))
        return std::nullopt;
    vocabulary::Profile profile(target == QLatin1String("mm5") ? core::TargetServer::Mm5
                                                               : core::TargetServer::Mm4);
    if (const std::optional<vocabulary::GameVersion> release =
            vocabulary::parseVersion(settings.value(releaseKey).toString().toStdString()))
        profile.game = *release;
    return profile;
}

void saveProfile(const vocabulary::Profile &profile) {
    saveTarget(profile.plugin);
    QSettings().setValue(releaseKey, QString::fromStdString(vocabulary::versionText(profile.game)));
}

OutputFolder loadOutputFolder() {
    const QString folder = QSettings().value(folderKey).toString();
    return {usablePath(folder) ? folder : QString()};
}

void saveOutputFolder(const OutputFolder &output) {
    QSettings().setValue(folderKey, output.chosen);
}

std::vector<RecentFile> loadRecentFiles() {
    QSettings settings;
    std::vector<RecentFile> files;
    const int count = std::min(settings.beginReadArray(recentKey), recentFileLimit);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        const QString path = settings.value(QStringLiteral("path")).toString();
        if (!usablePath(path))
            continue;
        files.push_back(
            {path, settings.value(QStringLiteral("kind")).toString() == QLatin1String("item")
                       ? ConfigKind::Item
                       : ConfigKind::Mob});
    }
    settings.endArray();
    return files;
}

void rememberRecentFile(const RecentFile &file) {
    std::vector<RecentFile> files = loadRecentFiles();
    removeSameFile(files, file.path);
    files.insert(files.begin(),
                 {QDir::cleanPath(QFileInfo(file.path).absoluteFilePath()), file.kind});
    if (files.size() > recentFileLimit)
        files.resize(recentFileLimit);
    saveRecentFiles(files);
}

void forgetRecentFile(const QString &path) {
    std::vector<RecentFile> files = loadRecentFiles();
    removeSameFile(files, path);
    saveRecentFiles(files);
}

void clearRecentFiles() {
    saveRecentFiles({});
}

} // namespace storage
