// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <QTimer>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "folder/folder_checks.h"
#include "folder/problem_report.h"
#include "folder/vanilla_names.h"
#include "storage/folder_reading.h"
#include "storage/server_detection.h"
#include "storage/settings_file.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/main_window.h"

namespace {

// Exit codes of --check.
constexpr int noProblems = 0;
constexpr int problemsFound = 1;
constexpr int cannotCheck = 2;

constexpr const char *checkUsage =
    "用法：veltrane --check <MythicMobs文件夹> [--json]\n"
    "检查服务器的 plugins/MythicMobs 文件夹：技能、掉落、装备和随机刷怪引用的名称是否存在，"
    "有没有重名的条目，服务器能否读取每个文件。\n"
    "每个问题输出一行“文件:行: 说明”；--json 则输出一个 JSON 数组。\n"
    "退出码：0 没有问题，1 有问题，2 用法错误或文件夹无法读取。\n";

bool asksForCheck(int argc, char *argv[]) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], "--check") == 0)
            return true;
    return false;
}

// A program built for the window subsystem has no console of its own on Windows: it writes to
// the console it was started from, unless its output already goes to a file or a pipe, and in
// UTF-8 either way.
void prepareConsole() {
#ifdef Q_OS_WIN
    if (GetFileType(GetStdHandle(STD_OUTPUT_HANDLE)) == FILE_TYPE_UNKNOWN &&
        AttachConsole(ATTACH_PARENT_PROCESS)) {
        FILE *reopened = nullptr;
        freopen_s(&reopened, "CONOUT$", "w", stdout);
        freopen_s(&reopened, "CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8);
#endif
}

void write(std::FILE *stream, const std::string &text) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fflush(stream);
}

// veltrane --check <folder> [--json]: the problems of a MythicMobs folder, without a window.
int runCheck(int argc, char *argv[]) {
    prepareConsole();
    const QCoreApplication application(argc, argv);
    QStringList folders;
    bool json = false;
    const QStringList arguments = QCoreApplication::arguments();
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (argument == QLatin1String("--json")) {
            json = true;
        } else if (argument.startsWith(QLatin1Char('-')) && argument != QLatin1String("--check")) {
            write(stderr, "未知的选项“" + argument.toStdString() + "”\n" + checkUsage);
            return cannotCheck;
        } else if (argument != QLatin1String("--check")) {
            folders.push_back(argument);
        }
    }
    if (folders.size() != 1) {
        write(stderr, checkUsage);
        return cannotCheck;
    }
    // No settings say which server the folder is for; a server's folder tells its plugin and
    // release, as the window detects them. Otherwise bytes that read as UTF-8 and as GBK alike
    // are taken for UTF-8, what current servers read, and the vanilla names are the built-in
    // lists of every release.
    const storage::DetectedServer server = storage::detectServer(folders.front());
    std::optional<vocabulary::Profile> profile;
    if (server.game)
        profile =
            vocabulary::Profile{server.plugin.value_or(core::TargetServer::Mm5), *server.game};
    std::variant<std::vector<folder::SourceFile>, QString> files = storage::readMythicMobsFolder(
        folders.front(), server.plugin.value_or(core::TargetServer::Mm5));
    if (const auto *reason = std::get_if<QString>(&files)) {
        write(stderr, reason->toStdString() + "\n");
        return cannotCheck;
    }
    const folder::Folder read =
        folder::buildFolder(std::move(std::get<std::vector<folder::SourceFile>>(files)));
    const folder::VanillaNames vanilla = folder::vanillaNames(profile);
    const std::vector<folder::Problem> problems =
        folder::checkFolder(read, vanilla.isMaterial, vanilla.isEntityType);
    write(stdout, json ? folder::problemJson(problems) : folder::problemLines(problems));
    return problems.empty() ? noProblems : problemsFound;
}

} // namespace

int main(int argc, char *argv[]) {
    // Before any QApplication, so that a check needs no display.
    if (asksForCheck(argc, argv))
        return runCheck(argc, argv);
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
    // Over the shown window, once the settings are known to be readable.
    QTimer::singleShot(0, mainWindow, [mainWindow] { mainWindow->askServerOnFirstStart(); });
    application.exec();
    return 0;
}
