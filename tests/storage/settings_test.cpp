// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings.h"

#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include "storage/settings_file.h"
#include "storage/shown_text.h"
#include "storage/unusual_files.h"
// For PrintTo(QString), which every test of this executable must see alike.
#include "ui/ui_fixture.h"

namespace {

// QSettings here is the test run's own (ui_test_main points XDG_CONFIG_HOME at a temporary
// folder); each test starts and ends with nothing stored.
class StoredSettingsTest : public testing::Test {
  protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }
};

TEST_F(StoredSettingsTest, APathNoOneCouldHaveChosenIsIgnoredAsIfNothingWereStored) {
    const QString folder = QStringLiteral("/srv/mc/plugins/MythicMobs");
    struct Case {
        const char *what;
        QString path;
        bool usable;
    };
    const Case cases[] = {
        {"a folder", folder, true},
        {"a Chinese one", QStringLiteral("D:\\我的服务器\\plugins\\MythicMobs"), true},
        {"as long as Linux allows",
         QLatin1Char('/') + QString(storage::storedPathLimit - 1, QLatin1Char('a')), true},
        {"one character longer",
         QLatin1Char('/') + QString(storage::storedPathLimit, QLatin1Char('a')), false},
        {"megabytes", QString(4 * 1024 * 1024, QLatin1Char('a')), false},
        {"a line break", QStringLiteral("/srv/mc\n/MythicMobs"), false},
        {"a tab", QStringLiteral("/srv/mc\t"), false},
        {"a C1 control", QStringLiteral("/srv/mc\u0085"), false},
        {"a line separator", QStringLiteral("/srv/mc\u2028"), false},
    };
    const QString before = folder + QStringLiteral("/mobs/a.yml");
    const QString after = folder + QStringLiteral("/Items/b.yml");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QSettings settings;
        settings.setValue(QStringLiteral("output/folder"), c.path);
        // The same path among the recent files, between two usable ones.
        settings.remove(QStringLiteral("recent/files"));
        settings.beginWriteArray(QStringLiteral("recent/files"), 3);
        const QString paths[] = {before, c.path, after};
        for (int i = 0; i < 3; ++i) {
            settings.setArrayIndex(i);
            settings.setValue(QStringLiteral("path"), paths[i]);
            settings.setValue(QStringLiteral("kind"), QStringLiteral("mob"));
        }
        settings.endArray();

        EXPECT_EQ(storage::loadOutputFolder().chosen, c.usable ? c.path : QString());
        QStringList recent;
        for (const storage::RecentFile &file : storage::loadRecentFiles())
            recent << file.path;
        const QStringList expected =
            c.usable ? QStringList{before, c.path, after} : QStringList{before, after};
        EXPECT_EQ(recent, expected);
    }
}

#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)

// What the probe (settings_start_probe.cpp) printed: the settings found at start, those read
// back after saving, and the warning for the user.
struct ProbeRun {
    QString atStart;
    QString afterSaving;
    QString warning;
};

// Runs the probe with a home and configuration folder below root. A watchdog, not a measure:
// the probe takes a fraction of a second, and would wait for ever should the settings code
// read a pipe.
std::optional<ProbeRun> runProbe(const QString &root) {
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), root + QStringLiteral("/home"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), root + QStringLiteral("/config"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(VELTRANE_SETTINGS_PROBE), {});
    if (!probe.waitForFinished(30000)) {
        probe.kill();
        probe.waitForFinished();
        ADD_FAILURE() << "the settings code blocked";
        return std::nullopt;
    }
    EXPECT_EQ(probe.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    const qsizetype first = out.indexOf(QLatin1Char('\n'));
    const qsizetype second = out.indexOf(QLatin1Char('\n'), first + 1);
    if (first < 0 || second < 0) {
        ADD_FAILURE() << "the probe printed " << out.toStdString();
        return std::nullopt;
    }
    return ProbeRun{out.left(first), out.mid(first + 1, second - first - 1), out.mid(second + 1)};
}

const QString nothingStored = QStringLiteral("mm4  0");
const QString savedInTheRun = QStringLiteral("mm5 /srv/mc/plugins/MythicMobs 1");

// How a path stands on the disk, not following a link.
QString standing(const QString &path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return QStringLiteral("missing");
    return QStringLiteral("mode %1, %2 bytes").arg(status.st_mode, 0, 8).arg(status.st_size);
}

// No device stands among them: run as administrator, a QSettings that did read one would
// write its settings over the device node itself (it renames a new file over where the link
// leads). File reading's tests tell devices apart.
TEST(SettingsStart, AnOddSettingsFileIsLeftAloneAndTheRunKeepsItsSettingsElsewhere) {
    using namespace testsupport;
    struct Case {
        const char *what;
        QString file; // below the configuration folder
        std::function<void(const QString &path)> make;
        QString says;
    };
    const Case cases[] = {
        {"a pipe", QStringLiteral("Veltrane/Veltrane.conf"), makeFifo,
         QStringLiteral("是一个管道(FIFO)，不是普通文件。")},
        {"a pipe for the organization's file", QStringLiteral("Veltrane.conf"), makeFifo,
         QStringLiteral("管道(FIFO)")},
        {"a pipe for the lock file", QStringLiteral("Veltrane/Veltrane.conf.lock"), makeFifo,
         QStringLiteral("管道(FIFO)")},
        {"a folder", QStringLiteral("Veltrane/Veltrane.conf"),
         [](const QString &path) { ASSERT_TRUE(QDir().mkdir(path)); },
         QStringLiteral("是一个文件夹，不是普通文件。")},
        {"a socket", QStringLiteral("Veltrane/Veltrane.conf"), makeSocket,
         QStringLiteral("套接字")},
        {"2 MB", QStringLiteral("Veltrane/Veltrane.conf"),
         [](const QString &path) {
             makeFile(path, "[output]\ntarget=mm5\nfolder=/srv/" + QByteArray(2 << 20, 'a'));
         },
         QStringLiteral("有 2.1 MB，超过了 1 MB 的上限。")},
        {"100 GB, sparse", QStringLiteral("Veltrane/Veltrane.conf"),
         [](const QString &path) { makeSparseFile(path, qint64(100) << 30); },
         QStringLiteral("有 100 GB，超过了 1 MB 的上限。")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("config/Veltrane")));
        const QString path = root.filePath(QStringLiteral("config/") + c.file);
        c.make(path);
        const QString before = standing(path);

        const std::optional<ProbeRun> run = runProbe(root.path());
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->atStart, nothingStored);
        EXPECT_EQ(run->afterSaving, savedInTheRun);
        EXPECT_TRUE(
            run->warning.startsWith(QStringLiteral("设置文件“%1”").arg(storage::shownPath(path))))
            << run->warning.toStdString();
        EXPECT_TRUE(run->warning.contains(c.says)) << run->warning.toStdString();
        EXPECT_TRUE(
            run->warning.contains(QStringLiteral("请删除或改名这个文件，然后重新启动 Veltrane。")))
            << run->warning.toStdString();
        EXPECT_EQ(standing(path), before);
    }
}

TEST(SettingsStart, ARegularSettingsFileIsReadAndWrittenAsEver) {
    using namespace testsupport;
    const QByteArray stored = "[output]\ntarget=mm5\nfolder=/srv/old\n";
    struct Case {
        const char *what;
        std::function<void(const QString &root)> make; // the settings file, if any
        QString atStart;
    };
    const Case cases[] = {
        {"nothing stored", [](const QString &) {}, nothingStored},
        {"a file",
         [&](const QString &root) { makeFile(root + "/config/Veltrane/Veltrane.conf", stored); },
         QStringLiteral("mm5 /srv/old 0")},
        // As dotfile managers keep them.
        {"a link to a file",
         [&](const QString &root) {
             makeLink(root + "/config/Veltrane/Veltrane.conf",
                      makeFile(root + "/dotfiles.conf", stored));
         },
         QStringLiteral("mm5 /srv/old 0")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir root;
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("config/Veltrane")));
        c.make(root.path());
        const std::optional<ProbeRun> run = runProbe(root.path());
        ASSERT_TRUE(run.has_value());
        EXPECT_EQ(run->atStart, c.atStart);
        EXPECT_EQ(run->afterSaving, savedInTheRun);
        EXPECT_EQ(run->warning, QString());
        // Kept for the next start.
        QFile file(root.filePath(QStringLiteral("config/Veltrane/Veltrane.conf")));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readAll().contains("target=mm5"));
    }
}

#endif

} // namespace
