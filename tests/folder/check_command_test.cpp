// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the built program with --check on the folders in tests/fixtures/check, the way a
// script on a server without a display would.
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace {

struct CheckRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CheckRun check(const QStringList &arguments) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(display));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(VELTRANE_EXECUTABLE), arguments);
    CheckRun run;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        ADD_FAILURE() << "veltrane did not finish: " << process.errorString().toStdString();
        return run;
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput().toStdString();
    run.err = process.readAllStandardError().toStdString();
    return run;
}

QString fixtureFolder(const char *name) {
    return QStringLiteral(VELTRANE_FIXTURE_DIR "/check/") + QString::fromLatin1(name);
}

TEST(CheckCommand, ACleanFolderPrintsNothingAndExitsWithZero) {
    const CheckRun run = check({QStringLiteral("--check"), fixtureFolder("clean")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "");
    const CheckRun json =
        check({QStringLiteral("--json"), QStringLiteral("--check"), fixtureFolder("clean")});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.out, "[]\n");
}

TEST(CheckCommand, ProblemsArePrintedOneALineAndExitWithOne) {
    const CheckRun run = check({QStringLiteral("--check"), fixtureFolder("problems")});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    // Skills/old.yml is GBK, as a Chinese Windows saves it.
    EXPECT_EQ(run.out,
              "Mobs/broken.yml:5: 服务器无法读取这个文件，其中的内容都不会加载：缩进不对：这里应与"
              "上面的键对齐，却是新的“键: 值”；值里有冒号加空格时要给整个值加上引号（第2列）\n"
              "Mobs/king.yml:3: 怪物“SkeletonKing”在别的文件中也有定义（Packs/castle/Mobs/"
              "copy.yml:3）：名称必须唯一，服务器只会使用其中一个，无法确定是哪一个\n"
              "Mobs/king.yml:6: 调用的技能“IceRing”不存在：没有哪个技能文件定义了它\n"
              "Mobs/king.yml:8: 掉落物“KingCrwn”不存在：既不是自定义物品或掉落表，也不是原版物品\n"
              "Packs/castle/Mobs/copy.yml:3: 怪物“SkeletonKing”在别的文件中也有定义（Mobs/"
              "king.yml:3）：名称必须唯一，服务器只会使用其中一个，无法确定是哪一个\n"
              "Skills/old.yml:5: 调用的技能“冰环”不存在：没有哪个技能文件定义了它\n");

    const CheckRun json =
        check({QStringLiteral("--check"), fixtureFolder("problems"), QStringLiteral("--json")});
    EXPECT_EQ(json.exitCode, 1);
    EXPECT_TRUE(json.out.starts_with("[\n  {\"file\": \"Mobs/broken.yml\", \"line\": 5, "
                                     "\"entry\": \"\", \"kind\": \"unreadable-file\", "))
        << json.out;
    EXPECT_NE(json.out.find("{\"file\": \"Skills/old.yml\", \"line\": 5, \"entry\": \"旧技能\", "
                            "\"kind\": \"unknown-skill\", "),
              std::string::npos)
        << json.out;
}

// A server's folder tells its release: a sword 1.12 does not have is unknown there, and known
// where nothing tells the release.
TEST(CheckCommand, TheReleaseTheServerRunsDecidesTheVanillaNames) {
    QTemporaryDir server;
    ASSERT_TRUE(server.isValid());
    QDir root(server.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("plugins/MythicMobs/Mobs")));
    const auto write = [&](const QString &path, const QByteArray &bytes) {
        QFile file(root.filePath(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write(QStringLiteral("plugins/MythicMobs/Mobs/knight.yml"),
          "Knight:\n  Type: ZOMBIE\n  Equipment:\n  - NETHERITE_SWORD HAND\n");
    write(QStringLiteral("plugins/MythicMobs-4.12.0.jar"), "");
    const QString folder = root.filePath(QStringLiteral("plugins/MythicMobs"));
    EXPECT_EQ(check({QStringLiteral("--check"), folder}).exitCode, 0);

    write(QStringLiteral("version_history.json"),
          R"json({"currentVersion":"git-Paper-1618 (MC: 1.12.2)"})json");
    const CheckRun run = check({QStringLiteral("--check"), folder});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.out.find("Mobs/knight.yml:4: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("NETHERITE_SWORD"), std::string::npos) << run.out;
}

TEST(CheckCommand, UsageErrorsAndFoldersItCannotCheckExitWithTwo) {
    QTemporaryDir empty;
    const QStringList cases[] = {
        {QStringLiteral("--check")},
        {QStringLiteral("--check"), fixtureFolder("clean"), fixtureFolder("problems")},
        {QStringLiteral("--check"), fixtureFolder("clean"), QStringLiteral("--verbose")},
        {QStringLiteral("--check"), fixtureFolder("missing")},
        {QStringLiteral("--check"), empty.path()},
    };
    for (const QStringList &arguments : cases) {
        const CheckRun run = check(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_EQ(run.out, "") << arguments.join(' ').toStdString();
        EXPECT_FALSE(run.err.empty()) << arguments.join(' ').toStdString();
    }
}

} // namespace
