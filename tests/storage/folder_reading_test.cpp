// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/folder_reading.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "storage/file_reading.h"
#include "support/gbk.h"
#include "unusual_files.h"

namespace {

void writeFile(const QString &path, const std::string &bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
}

std::map<std::string, folder::SourceFile> read(const QString &path) {
    auto files = storage::readMythicMobsFolder(path, core::TargetServer::Mm5, 3);
    std::map<std::string, folder::SourceFile> byPath;
    if (const auto *reason = std::get_if<QString>(&files)) {
        ADD_FAILURE() << reason->toStdString();
        return byPath;
    }
    for (folder::SourceFile &file : std::get<std::vector<folder::SourceFile>>(files))
        byPath.emplace(file.path, std::move(file));
    return byPath;
}

TEST(FolderReading, ReadsTheFilesThePluginReadsDecodedToUtf8) {
    QTemporaryDir server;
    const QString mythic = server.filePath(QStringLiteral("plugins/MythicMobs"));
    writeFile(mythic + "/Mobs/utf8.yml", "骷髅王:\n  Type: SKELETON\n");
    writeFile(mythic + "/Mobs/old/gbk.yml", testsupport::gbkBytes("僵尸王:\r\n  Type: ZOMBIE\r\n"));
    writeFile(mythic + "/items/bom.yml", "\xEF\xBB\xBF宝刀:\n  Id: DIAMOND_SWORD\n");
    writeFile(mythic + "/Packs/castle/Skills/fire.yml", "FireRing: {}\n");
    writeFile(mythic + "/config.yml", "Debug: true\n");
    writeFile(mythic + "/Mobs/notes.txt", "not yaml\n");

    const auto files = read(mythic);
    ASSERT_EQ(files.size(), 4u);
    EXPECT_EQ(files.at("Mobs/utf8.yml").text, "骷髅王:\n  Type: SKELETON\n");
    EXPECT_EQ(files.at("Mobs/old/gbk.yml").text, "僵尸王:\r\n  Type: ZOMBIE\r\n");
    EXPECT_EQ(files.at("items/bom.yml").text, "宝刀:\n  Id: DIAMOND_SWORD\n");
    EXPECT_EQ(files.at("Packs/castle/Skills/fire.yml").text, "FireRing: {}\n");
    for (const auto &[path, file] : files)
        EXPECT_TRUE(file.readError.empty()) << path;

    // However the folder is written, the files are named the same.
    for (const QString &written : {mythic + "/", server.path() + "//plugins/./MythicMobs"}) {
        const auto again = read(written);
        EXPECT_EQ(again.size(), 4u) << written.toStdString();
        EXPECT_TRUE(again.contains("Mobs/old/gbk.yml")) << written.toStdString();
    }
}

TEST(FolderReading, FollowsLinksWithoutLoopingAndSaysWhatIsNoMythicMobsFolder) {
    QTemporaryDir server;
    const QString mythic = server.filePath(QStringLiteral("MythicMobs"));
    writeFile(mythic + "/Mobs/a.yml", "A:\n  Type: PIG\n");
    writeFile(server.filePath(QStringLiteral("shared/b.yml")), "B:\n  Type: COW\n");
    ASSERT_TRUE(QFile::link(server.filePath(QStringLiteral("shared")), mythic + "/Mobs/shared"));
    ASSERT_TRUE(QFile::link(mythic + "/Mobs", mythic + "/Mobs/loop"));
    const auto files = read(mythic);
    EXPECT_TRUE(files.contains("Mobs/a.yml"));
    EXPECT_TRUE(files.contains("Mobs/shared/b.yml"));

    const auto refused = [](const QString &path) {
        const auto files = storage::readMythicMobsFolder(path, core::TargetServer::Mm5);
        return std::holds_alternative<QString>(files) ? std::get<QString>(files).toStdString()
                                                      : std::string();
    };
    EXPECT_NE(refused(server.filePath(QStringLiteral("missing"))).find("不存在"),
              std::string::npos);
    EXPECT_NE(refused(mythic + "/Mobs/a.yml").find("不是文件夹"), std::string::npos);
    // The server's plugins folder, one level too high.
    EXPECT_NE(refused(server.path()).find("不像是 MythicMobs 文件夹"), std::string::npos);
}

#ifdef Q_OS_UNIX
// A pipe named like a config would keep a plain read waiting for a writer: it is passed over. A
// file too large or in UTF-16 is no file the server reads: it is told. The others are read.
TEST(FolderReading, OddFilesAreToldWithoutWaitingForThem) {
    QTemporaryDir server;
    const QString mythic = server.filePath(QStringLiteral("MythicMobs"));
    writeFile(mythic + "/Mobs/a.yml", "A:\n  Type: PIG\n");
    testsupport::makeFifo(mythic + "/Mobs/pipe.yml");
    testsupport::makeSparseFile(mythic + "/Mobs/huge.yml", storage::configSizeLimit + 1);
    writeFile(mythic + "/Mobs/wide.yml", std::string("\xFF\xFE\x41\x00", 4));
    const auto files = read(mythic);
    ASSERT_EQ(files.size(), 3u);
    EXPECT_TRUE(files.at("Mobs/a.yml").readError.empty());
    EXPECT_NE(files.at("Mobs/huge.yml").readError.find("64 MB"), std::string::npos);
    EXPECT_NE(files.at("Mobs/wide.yml").readError.find("UTF-16"), std::string::npos);
}
#endif

// Bytes both encodings read are read as the target server reads them; the steps are counted,
// and a reading cancelled before it starts reads nothing.
TEST(FolderReading, DecodesForTheTargetCountsAndStopsWhenCancelled) {
    QTemporaryDir server;
    const QString mythic = server.filePath(QStringLiteral("MythicMobs"));
    // "骷髅" in UTF-8 is also GBK for four other characters.
    writeFile(mythic + "/Mobs/a.yml", "骷髅: {}\n");
    writeFile(mythic + "/Items/b.yml", "B: {}\n");
    folder::Progress progress;
    auto mm4 = storage::readMythicMobsFolder(mythic, core::TargetServer::Mm4, 1, &progress);
    ASSERT_TRUE(std::holds_alternative<std::vector<folder::SourceFile>>(mm4));
    for (const folder::SourceFile &file : std::get<std::vector<folder::SourceFile>>(mm4))
        if (file.path == "Mobs/a.yml") {
            EXPECT_EQ(file.text, "楠烽珔: {}\n");
        }
    EXPECT_EQ(progress.found, 2u);
    EXPECT_EQ(progress.read, 2u);
    EXPECT_EQ(read(mythic).at("Mobs/a.yml").text, "骷髅: {}\n");

    folder::Progress cancelled;
    cancelled.cancelled = true;
    storage::readMythicMobsFolder(mythic, core::TargetServer::Mm5, 1, &cancelled);
    EXPECT_EQ(cancelled.read, 0u);
}

} // namespace
