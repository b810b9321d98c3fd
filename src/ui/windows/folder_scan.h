// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <QObject>
#include <QString>
#include <QStringList>
#include <QThread>

#include "core/target_server.h"
#include "folder/folder_checks.h"
#include "folder/folder_model.h"
#include "folder/vanilla_names.h"

namespace ui {

// What one reading of a MythicMobs folder found.
struct FolderScanResult {
    QString root; // the folder as given
    core::TargetServer target = core::TargetServer::Mm5;
    folder::Folder folder;
    std::vector<folder::Problem> problems;
    QStringList watched; // the folder's subfolders and the files read, to watch for changes
    QString error;       // why the folder could not be read at all; then nothing else is set
    qint64 milliseconds = 0;
};

// Reads and checks a MythicMobs folder on a thread of its own, so that the window answers
// meanwhile. A new start supersedes the running one, which is told to stop and whose result is
// dropped; the result of the last start reaches finished on the context's thread, unless it
// was cancelled. Destroyed, it stops what runs and waits for it.
class FolderScan {
  public:
    using Finished = std::function<void(std::shared_ptr<const FolderScanResult> result)>;

    FolderScan(QObject *context, Finished finished);
    ~FolderScan();
    FolderScan(const FolderScan &) = delete;
    FolderScan &operator=(const FolderScan &) = delete;

    void start(const QString &root, core::TargetServer target, folder::VanillaNames names);
    void cancel();
    bool running() const;

    // How far the last start has come: steps done of the steps known so far (each file is read,
    // then parsed).
    struct Steps {
        std::size_t done = 0;
        std::size_t total = 0;
    };
    Steps steps() const;

  private:
    struct Run {
        QThread *thread;
        std::shared_ptr<folder::Progress> progress;
    };
    void onRunFinished(QThread *thread, const std::shared_ptr<FolderScanResult> &result);

    QObject *context_;
    Finished finished_;
    std::vector<Run> runs_; // the last started at the back
};

} // namespace ui
