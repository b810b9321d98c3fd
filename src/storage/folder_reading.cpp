// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/folder_reading.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

#include "storage/file_reading.h"
#include "storage/opened_file.h"

namespace storage {
namespace {

// The folders a MythicMobs folder holds entries in; the plugin creates the first three.
bool looksLikeMythicMobsFolder(const QDir &dir) {
    static const QStringList names = {QStringLiteral("mobs"),         QStringLiteral("items"),
                                      QStringLiteral("skills"),       QStringLiteral("droptables"),
                                      QStringLiteral("randomspawns"), QStringLiteral("packs")};
    const QStringList children = dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
    return std::any_of(children.begin(), children.end(), [](const QString &child) {
        return names.contains(child, Qt::CaseInsensitive);
    });
}

void readFile(const QString &path, core::TargetServer target, folder::SourceFile &file) {
    std::variant<QByteArray, ReadRefusal> bytes = readRegularFile(path);
    if (const auto *refusal = std::get_if<ReadRefusal>(&bytes)) {
        file.readError = refusal->text.toStdString();
        return;
    }
    std::variant<DecodedText, QString> decoded =
        decodeConfigText(std::get<QByteArray>(bytes), QDir::toNativeSeparators(path), target);
    if (const auto *reason = std::get_if<QString>(&decoded)) {
        file.readError = reason->toStdString();
        return;
    }
    file.text = std::move(std::get<DecodedText>(decoded).text);
}

} // namespace

std::variant<std::vector<folder::SourceFile>, QString>
readMythicMobsFolder(const QString &path, core::TargetServer target, unsigned threads,
                     folder::Progress *progress) {
    const QString shown = QDir::toNativeSeparators(path);
    // Files are named relative to the folder's clean absolute path, however the folder is
    // written ("plugins//MythicMobs/", "./plugins/MythicMobs").
    const QString root = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    const QFileInfo info(root);
    if (!info.exists())
        return QStringLiteral("文件夹“%1”不存在").arg(shown);
    if (!info.isDir())
        return QStringLiteral("“%1”不是文件夹").arg(shown);
    const QDir dir(root);
    if (!info.isReadable() || !info.isExecutable())
        return QStringLiteral("无法读取文件夹“%1”：没有权限").arg(shown);
    if (!looksLikeMythicMobsFolder(dir))
        return QStringLiteral("“%1”不像是 MythicMobs 文件夹：其中没有 Mobs、Items、Skills、"
                              "DropTables、RandomSpawns 或 Packs 文件夹。请选择服务器的 "
                              "plugins/MythicMobs 文件夹")
            .arg(shown);

    std::vector<folder::SourceFile> files;
    std::vector<QString> paths;
    QDirIterator walk(root, QDir::Files | QDir::Hidden,
                      QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (walk.hasNext()) {
        if (progress && progress->cancelled)
            return files;
        const QString file = walk.next();
        std::string relative = dir.relativeFilePath(file).toStdString();
        if (!folder::kindOfPath(relative))
            continue;
        files.push_back({std::move(relative), {}, {}});
        paths.push_back(file);
        if (progress)
            ++progress->found;
    }

    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            if (progress && progress->cancelled)
                return;
            readFile(paths[i], target, files[i]);
            if (progress)
                ++progress->read;
        }
    };
    if (threads == 0)
        threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    threads = static_cast<unsigned>(std::clamp<std::size_t>(files.size(), 1, threads));
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < threads; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();
    return files;
}

} // namespace storage
