// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include <QFileSystemWatcher>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QWidget>

#include "document/config_file.h"
#include "folder/folder_model.h"
#include "ui/windows/folder_entry_model.h"
#include "ui/windows/folder_scan.h"
#include "ui/windows/problems_panel.h"
#include "ui/windows/shared_texts.h"

namespace ui {

struct FolderBrowserControls {
    QLabel *folderLabel;
    QLineEdit *searchEdit;
    QPushButton *reloadButton;
    QTreeView *entryTree;
    QPushButton *openButton;
    QPushButton *copyButton;
    QPushButton *deleteButton;
    QLabel *problemsLabel;
    ProblemsPanel *problemList;
    QProgressBar *progressBar;
    QPushButton *cancelButton;
    QLabel *statusLabel;
};

// The MythicMobs folder in use at a glance: every entry by kind and file, narrowed as the user
// types; the folder's problems, each leading to its entry; an entry opened in its editor,
// copied under another name or removed. The folder is read and checked again, in the
// background, whenever a file in it changes. A window of its own beside MainWindow, without a
// parent widget, so that its questions block it alone; MainWindow deletes it.
class FolderBrowserWindow : public QWidget {
  public:
    // Where an entry opens, by its kind: the path of its file and its name there.
    using OpenEntry = std::function<void(folder::Kind kind, const QString &path,
                                         const document::EntryName &entry)>;

    FolderBrowserWindow(SharedTexts &shared, OpenEntry openEntry);

    // Reads the folder in use anew, as after the folder or the target server changed.
    void reload();
    bool isReading() const { return scan_.running(); }
    const FolderBrowserControls &controls() const { return controls_; }

  private:
    void buildControls();
    void onScanFinished(std::shared_ptr<const FolderScanResult> result);
    void onProgressTick();
    void onCancelClicked();
    void onSearchChanged();
    void onEntryActivated(const QModelIndex &index);
    void onProblemActivated(const folder::Problem &problem);
    void onContextMenu(const QPoint &at);
    void updateButtons();
    void showFound();
    // The problems of what the search found; all of them when nothing is searched for.
    void showProblemsOf(const std::optional<std::vector<std::uint32_t>> &found);
    void watch(const QStringList &paths);

    // In folder_browser_actions.cpp.
    void onOpenClicked();
    void onCopyClicked();
    void onDeleteClicked();

    // The entry the tree's current row shows, as an index into the shown folder's entries.
    std::optional<std::uint32_t> currentEntry() const;
    void openEntry(std::uint32_t entry);
    void selectEntry(std::uint32_t entry);
    // The full path of a file of a reading, and how an entry of it is named in its file. The
    // actions hold on to the reading they started from: a question they ask lets a newer one
    // arrive.
    static QString pathOf(const FolderScanResult &reading, const folder::ConfigFile &file);
    static document::EntryName entryName(const FolderScanResult &reading,
                                         const folder::Entry &entry);

    // What the tree shows of a reading, kept over the next: the rows opened and the current one.
    // A file new to the next reading opens as it would by default.
    using EntryPlace = std::pair<std::string, std::string>; // file and identifier
    struct TreeState {
        std::set<folder::Kind> openKinds;
        std::set<std::string> shownFiles;
        std::set<std::string> openFiles;
        std::optional<EntryPlace> current;
    };
    TreeState treeState() const;
    void restoreTreeState(const TreeState &state);
    void expandByDefault();

    SharedTexts &shared_;
    OpenEntry openEntry_;
    FolderBrowserControls controls_{};
    FolderEntryModel model_;
    std::shared_ptr<const FolderScanResult> shown_;
    // The entry the next reading makes current: one just copied.
    std::optional<EntryPlace> nextCurrent_;
    QFileSystemWatcher watcher_;
    // Gathers the changes of one save (a temporary file, a rename) into one reading.
    QTimer changeTimer_;
    QTimer progressTimer_;
    FolderScan scan_;
};

} // namespace ui
