// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts as the program does, as far as settings go, and uses each setting: the settings test
// runs it with a configuration folder of its own and stops it should it hang. Prints what was
// stored at start and what reads back after saving, a line each, then the warning, if any.
#include <cstdio>
#include <optional>

#include <QApplication>
#include <QByteArray>

#include "core/target_server.h"
#include "storage/settings.h"
#include "storage/settings_file.h"
#include "ui/toolkit/application.h"

namespace {

QByteArray remembered() {
    const std::vector<storage::RecentFile> recent = storage::loadRecentFiles();
    return QStringLiteral("%1 %2 %3\n")
        .arg(storage::loadTarget() == core::TargetServer::Mm5 ? QStringLiteral("mm5")
                                                              : QStringLiteral("mm4"),
             storage::loadOutputFolder().chosen)
        .arg(recent.size())
        .toUtf8();
}

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    ui::setUpApplication(application);
    const std::optional<storage::SettingsDetour> detour = storage::avoidOddSettingsFiles();
    QByteArray out = remembered();
    storage::saveTarget(core::TargetServer::Mm5);
    storage::saveOutputFolder({QStringLiteral("/srv/mc/plugins/MythicMobs")});
    storage::rememberRecentFile(
        {QStringLiteral("/srv/mc/plugins/MythicMobs/mobs/僵尸.yml"), storage::ConfigKind::Mob});
    out += remembered();
    if (detour)
        out += detour->warning.toUtf8();
    std::fwrite(out.constData(), 1, std::size_t(out.size()), stdout);
    return 0;
}
