// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QSettings>
#include <QStandardPaths>

#include "storage/file_reading.h"
#include "storage/shown_text.h"

namespace storage {
namespace {

// Why QSettings must not read the file, or nothing: a missing file is none of its concern,
// and one it may not open it passes over at once.
std::optional<QString> oddness(const QString &path) {
    const std::optional<ReadRefusal> refusal = refuseBeforeOpening(path, settingsSizeLimit);
    if (!refusal)
        return std::nullopt;
    if (notRegularFile(refusal->kind))
        return QStringLiteral("设置文件“%1”是%2，不是普通文件。")
            .arg(shownPath(path), fileTypeWords(refusal->kind));
    if (refusal->kind == ReadRefusal::Kind::TooLarge) {
        // The size is not known where the system cannot tell it (EOVERFLOW).
        const QString over =
            QStringLiteral("超过了 %1的上限").arg(sizeBeforeWord(settingsSizeLimit));
        return refusal->size < 0 ? QStringLiteral("设置文件“%1”%2。").arg(shownPath(path), over)
                                 : QStringLiteral("设置文件“%1”有 %2，%3。")
                                       .arg(shownPath(path), sizeForPeople(refusal->size), over);
    }
    return std::nullopt;
}

} // namespace

SettingsFiles settingsFiles() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // Where Qt 6 puts them on such a host: the user's configuration folder (XDG_CONFIG_HOME,
    // ~/.config by default) and Qt's settings folder (/etc/xdg), each holding
    // <organization>/<application>.conf and <organization>.conf.
    QString user = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (user.isEmpty())
        user = QDir::homePath() + QStringLiteral("/.config");
    const QString system = QLibraryInfo::path(QLibraryInfo::SettingsPath);
    const QString organization = QCoreApplication::organizationName();
    const QString application =
        QStringLiteral("/%1/%2.conf").arg(organization, QCoreApplication::applicationName());
    const QString organizationFile = QStringLiteral("/%1.conf").arg(organization);
    return {
        {user + application, user + application + QStringLiteral(".lock"), user + organizationFile},
        {system + application, system + organizationFile}};
#else
    return {};
#endif
}

std::optional<SettingsDetour> avoidOddSettingsFiles() {
    const SettingsFiles files = settingsFiles();
    QStringList reasons;
    const auto odd = [&reasons](const QStringList &paths) {
        bool any = false;
        for (const QString &path : paths) {
            if (std::optional<QString> reason = oddness(path)) {
                reasons << *reason;
                any = true;
            }
        }
        return any;
    };
    const bool userOdd = odd(files.user);
    const bool systemOdd = odd(files.system);
    if (!userOdd && !systemOdd)
        return std::nullopt;
    SettingsDetour detour{{}, std::make_unique<QTemporaryDir>()};
    // Should no temporary folder be made, the paths below name folders at the file-system
    // root, which hold no settings: QSettings then reads nothing and cannot keep what it
    // writes, which is still better than waiting for ever.
    const QString folder = detour.folder->isValid() ? detour.folder->path() : QString();
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
        if (userOdd)
            QSettings::setPath(format, QSettings::UserScope, folder + QStringLiteral("/user"));
        if (systemOdd)
            QSettings::setPath(format, QSettings::SystemScope, folder + QStringLiteral("/system"));
    }
    const bool one = reasons.size() == 1;
    detour.warning =
        reasons.join(QLatin1Char('\n')) + QLatin1Char('\n') +
        QStringLiteral("为了不让 Veltrane 卡住，本次运行不读取%1，所做的设置（MythicMobs文件夹、"
                       "目标服务器、最近打开的文件）在退出后不会保留。请删除或改名%2，然后重新"
                       "启动 Veltrane。")
            .arg(one ? QStringLiteral("它") : QStringLiteral("这些文件"),
                 one ? QStringLiteral("这个文件") : QStringLiteral("这些文件"));
    return detour;
}

} // namespace storage
