// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/settings.h"

#include <gtest/gtest.h>

#include <QSettings>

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

} // namespace
