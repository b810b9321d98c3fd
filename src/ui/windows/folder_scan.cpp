// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/folder_scan.h"

#include <algorithm>
#include <variant>

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>

#include "storage/folder_reading.h"

namespace ui {
namespace {

void scan(FolderScanResult &result, folder::Progress &progress, const folder::VanillaNames &names) {
    QElapsedTimer clock;
    clock.start();
    std::variant<std::vector<folder::SourceFile>, QString> files =
        storage::readMythicMobsFolder(result.root, result.target, 0, &progress);
    if (const QString *reason = std::get_if<QString>(&files)) {
        result.error = *reason;
        return;
    }
    if (progress.cancelled)
        return;
    result.folder = folder::buildFolder(std::move(std::get<std::vector<folder::SourceFile>>(files)),
                                        0, &progress);
    if (progress.cancelled)
        return;
    result.problems = folder::checkFolder(result.folder, names.isMaterial, names.isEntityType);
    // Every subfolder, so that a file saved into one that held none yet is noticed too.
    const QDir root(QDir::cleanPath(QDir(result.root).absolutePath()));
    result.watched << root.path();
    QDirIterator folders(root.path(), QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden,
                         QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
    while (folders.hasNext())
        result.watched << folders.next();
    for (const folder::ConfigFile &file : result.folder.files)
        result.watched << root.filePath(QString::fromStdString(file.path));
    result.milliseconds = clock.elapsed();
}

} // namespace

FolderScan::FolderScan(QObject *context, Finished finished)
    : context_(context), finished_(std::move(finished)) {}

FolderScan::~FolderScan() {
    for (const Run &run : runs_)
        run.progress->cancelled = true;
    for (const Run &run : runs_) {
        run.thread->wait();
        delete run.thread;
    }
}

void FolderScan::start(const QString &root, core::TargetServer target, folder::VanillaNames names) {
    cancel();
    auto progress = std::make_shared<folder::Progress>();
    auto result = std::make_shared<FolderScanResult>();
    result->root = root;
    result->target = target;
    QThread *thread = QThread::create(
        [result, progress, names = std::move(names)] { scan(*result, *progress, names); });
    // Queued to the context's thread, where the runs are kept.
    QObject::connect(thread, &QThread::finished, context_,
                     [this, thread, result] { onRunFinished(thread, result); });
    runs_.push_back({thread, progress});
    thread->start();
}

void FolderScan::onRunFinished(QThread *thread, const std::shared_ptr<FolderScanResult> &result) {
    const auto run = std::find_if(runs_.begin(), runs_.end(),
                                  [thread](const Run &each) { return each.thread == thread; });
    if (run == runs_.end())
        return;
    const bool last = run + 1 == runs_.end();
    const bool cancelled = run->progress->cancelled;
    runs_.erase(run);
    thread->deleteLater();
    if (last && !cancelled)
        finished_(result);
}

void FolderScan::cancel() {
    for (const Run &run : runs_)
        run.progress->cancelled = true;
}

bool FolderScan::running() const {
    return !runs_.empty() && !runs_.back().progress->cancelled;
}

FolderScan::Steps FolderScan::steps() const {
    if (runs_.empty())
        return {};
    const folder::Progress &progress = *runs_.back().progress;
    return {progress.read + progress.parsed, 2 * progress.found};
}

} // namespace ui
