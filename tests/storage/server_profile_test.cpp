// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The server profile as the settings keep it and as a server's folder tells it, and the mobs
// folder the files go into.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include "storage/output_folder.h"
#include "storage/server_detection.h"
#include "storage/settings.h"
// For PrintTo(QString), which every test of this executable must see alike.
#include "ui/ui_fixture.h"

namespace {

using core::TargetServer;
using vocabulary::Profile;

class ServerProfileTest : public testing::Test {
  protected:
    void SetUp() override { QSettings().clear(); }
    void TearDown() override { QSettings().clear(); }
};

// Settings of earlier versions hold output/target alone; nothing at all is a first start.
TEST_F(ServerProfileTest, TheProfileIsKeptBesideTheTarget) {
    struct Case {
        const char *target, *release; // nullptr: not stored
        std::optional<Profile> profile;
        TargetServer loadedTarget;
    };
    const Case cases[] = {
        {nullptr, nullptr, std::nullopt, TargetServer::Mm4},
        {"mm4", nullptr, Profile(TargetServer::Mm4), TargetServer::Mm4},
        {"mm5", nullptr, Profile(TargetServer::Mm5), TargetServer::Mm5},
        {"mm4", "1.16.5", Profile{TargetServer::Mm4, {1, 16, 5}}, TargetServer::Mm4},
        {"mm5", "1.20.1", Profile{TargetServer::Mm5, {1, 20, 1}}, TargetServer::Mm5},
        {"mm5", "1.21.x", Profile(TargetServer::Mm5), TargetServer::Mm5},
        {"mm6", "1.20.4", std::nullopt, TargetServer::Mm4},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.target ? c.target : "-") + " " + (c.release ? c.release : "-"));
        QSettings settings;
        settings.clear();
        if (c.target)
            settings.setValue("output/target", c.target);
        if (c.release)
            settings.setValue("output/minecraft", c.release);
        EXPECT_EQ(storage::loadProfile(), c.profile);
        EXPECT_EQ(storage::loadTarget(), c.loadedTarget);
    }
    storage::saveProfile({TargetServer::Mm5, {1, 20, 4}});
    EXPECT_EQ(QSettings().value("output/target").toString(), QStringLiteral("mm5"));
    EXPECT_EQ(QSettings().value("output/minecraft").toString(), QStringLiteral("1.20.4"));
    EXPECT_EQ(storage::loadTarget(), TargetServer::Mm5);
}

// A server's folder as hosts keep them: the plugin's jar in plugins/, Paper's version file or
// the server's jar at the root.
TEST_F(ServerProfileTest, AServerFolderTellsThePluginAndTheRelease) {
    struct Case {
        const char *what;
        QStringList plugins, root; // file names
        QByteArray history;        // version_history.json, when not empty
        std::optional<TargetServer> plugin;
        QString pluginSource;
        std::optional<vocabulary::GameVersion> game;
        QString gameSource;
    };
    const QByteArray paper = R"json({"currentVersion":"git-Paper-497 (MC: 1.20.4)"})json";
    const Case cases[] = {
        {"Paper with MythicMobs 5",
         {"MythicMobs-5.6.1.jar", "LuckPerms.jar"},
         {"paper.jar"},
         paper,
         TargetServer::Mm5,
         "MythicMobs-5.6.1.jar",
         vocabulary::GameVersion{1, 20, 4},
         "version_history.json"},
        {"Spigot with MythicMobs 4",
         {"MythicMobs_v4.12.0.jar"},
         {"spigot-1.12.2.jar", "eula.txt"},
         {},
         TargetServer::Mm4,
         "MythicMobs_v4.12.0.jar",
         vocabulary::GameVersion{1, 12, 2},
         "spigot-1.12.2.jar"},
        {"the premium jar, a Purpur build",
         {"MythicMobsPremium-5.2.0-SNAPSHOT.jar"},
         {"purpur-1.21.1-2300.jar"},
         {},
         TargetServer::Mm5,
         "MythicMobsPremium-5.2.0-SNAPSHOT.jar",
         vocabulary::GameVersion{1, 21, 1},
         "purpur-1.21.1-2300.jar"},
        {"an old jar left beside the new one",
         {"MythicMobs-4.9.1.jar", "MythicMobs-5.0.0.jar"},
         {},
         {},
         TargetServer::Mm5,
         "MythicMobs-5.0.0.jar",
         std::nullopt,
         {}},
        {"a version file that says nothing, then the server's jar",
         {},
         {"paper-1.16.5-794.jar"},
         "{}",
         std::nullopt,
         {},
         vocabulary::GameVersion{1, 16, 5},
         "paper-1.16.5-794.jar"},
        {"names that tell nothing", {"MythicCrucible-5.0.jar"}, {"server.jar"}, {}, {}, {}, {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir server;
        ASSERT_TRUE(QDir(server.path()).mkpath("plugins/MythicMobs"));
        const auto touch = [](const QString &path, const QByteArray &bytes) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(bytes);
        };
        for (const QString &name : c.plugins)
            touch(server.filePath("plugins/" + name), {});
        for (const QString &name : c.root)
            touch(server.filePath(name), {});
        if (!c.history.isEmpty())
            touch(server.filePath("version_history.json"), c.history);
        const storage::DetectedServer found =
            storage::detectServer(server.filePath("plugins/MythicMobs"));
        EXPECT_EQ(found.plugin, c.plugin);
        EXPECT_EQ(found.pluginSource, c.pluginSource);
        EXPECT_EQ(found.game, c.game);
        EXPECT_EQ(found.gameSource, c.gameSource);
    }

    // A MythicMobs folder that is no plugin's folder of a server tells nothing.
    QTemporaryDir loose;
    ASSERT_TRUE(QDir(loose.path()).mkpath("MythicMobs"));
    QFile jar(loose.filePath("MythicMobs-5.6.1.jar"));
    ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
    jar.close();
    const storage::DetectedServer none = storage::detectServer(loose.filePath("MythicMobs"));
    EXPECT_FALSE(none.plugin || none.game);
}

// Mobs go into the folder the server has, whichever case it has; Mobs, the plugin's own, when
// there is none, and when a Linux server has both.
TEST_F(ServerProfileTest, MobsGoIntoTheMobsFolderThereIs) {
    struct Case {
        QStringList existing;
        QString used;
    };
    const Case cases[] = {
        {{}, "Mobs"},       {{"mobs"}, "mobs"},         {{"MOBS"}, "MOBS"},
        {{"Mobs"}, "Mobs"}, {{"mobs", "Mobs"}, "Mobs"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.existing.join(' ').toStdString());
        QTemporaryDir folder;
        for (const QString &name : c.existing)
            ASSERT_TRUE(QDir(folder.path()).mkdir(name));
        const storage::OutputFolder output{folder.path()};
        EXPECT_EQ(storage::mobsFolderName(output), c.used);
        storage::createOutputFolders(output);
        QStringList made = QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        made.sort();
        QStringList expected = c.existing;
        if (expected.isEmpty())
            expected << "Mobs";
        expected << "Items";
        expected.sort();
        EXPECT_EQ(made, expected);
    }
}

} // namespace
