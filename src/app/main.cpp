// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <optional>

#include <QApplication>
#include <QTimer>

#include "storage/settings_file.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/main_window.h"

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    ui::setUpApplication(application);
    // Before the first QSettings, which the main window makes: a settings file that is a pipe
    // would keep the program from starting.
    const std::optional<storage::SettingsDetour> detour = storage::avoidOddSettingsFiles();
    auto *mainWindow = new ui::MainWindow;
    if (qEnvironmentVariableIntValue("VELTRANE_QUIT_AFTER_FIRST_FRAME") == 1)
        ui::quitAfterFirstPaint(mainWindow);
    ui::openWindow(mainWindow, false);
    if (detour) {
        // Once, over the main window.
        QTimer::singleShot(0, mainWindow,
                           [warning = detour->warning] { ui::showMessage(warning, true); });
    }
    application.exec();
    return 0;
}
