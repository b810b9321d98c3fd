// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QWidget>

#include "core/target_server.h"
#include "ui/toolkit/sheet_history.h"
#include "ui/windows/config_opening.h"
#include "ui/windows/entry_kinds.h"
#include "ui/windows/shared_texts.h"

class QGridLayout;
class QMenu;
class QMenuBar;

namespace ui {

// Edits one entry of a Skills, DropTables or RandomSpawns file: a field for each key of the
// kind's table, a list for each list key whose rows the row dialogs add and change (a double
// click changes one), new / open / save / 另存为 / preview through the held file as the mob and
// item windows do, and undo. A window of its own, without a parent widget, which MainWindow
// deletes; not modal.
class EntryWindow : public QWidget {
  public:
    EntryWindow(SharedTexts &shared, const EntryKind &kind);

    const EntryKind &kind() const { return kind_; }
    // A new entry with the identifier, once the edits of the one shown are settled.
    void startNew(const QString &identifier);
    // Opens a file of the kind: one entry at once, one of several as the user picks it (in
    // entry_window_file.cpp, as the rest of the file handling).
    void openFile(const QString &path);
    // Opens the entry of that name in the file, the last of the name, which the server reads.
    void openEntry(const QString &path, const QString &name);
    // Opens that one of the entries of its name in the file.
    void openEntry(const QString &path, const document::EntryName &entry);
    // A snapshot of the fields.
    EntryForm readForm() const;

  protected:
    void closeEvent(QCloseEvent *event) override;

  private:
    // The 编辑 menu is returned: its actions come with the history, once the fields are built.
    QMenu *buildMenus(QMenuBar *bar);
    void buildField(QGridLayout *grid, std::size_t field, int slot);
    void buildList(QGridLayout *grid, std::size_t field, int slot);
    // The folder's entries into the fields that offer them.
    void showOffers();
    void openRowDialog(std::size_t field, std::optional<int> row);
    void onRowEditClicked(std::size_t field);
    void writeForm(const EntryForm &form);
    void refreshTitle();
    EntryForm blankForm() const;

    // In entry_window_file.cpp.
    void onNewChosen();
    void onOpenChosen();
    void onSaveChosen();
    void onSaveAsChosen();
    void onPreviewChosen();
    void onOthersChosen();
    // Asks whether to save the edits before they would be lost; false when the user cancels or
    // the save fails, so the caller stops.
    bool settleUnsavedEdits();
    // Shows the entry of the held file; from then on the window saves into it.
    void holdEntry(OpenedEntry opened);
    void saveOpenedEntry(const EntryForm &form);
    // The opened entry as the form would save it, as the file would then hold it.
    std::optional<std::string> savedEntryText(const EntryForm &form);
    // A new entry, or a copy, written into the file of that name below the kind's folder; a copy
    // is held from then on, while a new entry stays one.
    bool saveNewEntry(const QString &fileName, const std::string &identifier,
                      const std::string &entryText, const EntryForm &form, bool hold);
    // The kind's folder below the MythicMobs folder, as it is spelt there.
    QString folderName() const;
    core::TargetServer target() const;

    SharedTexts &shared_;
    const EntryKind &kind_;
    QLineEdit *identifierEdit_ = nullptr;
    std::vector<QLineEdit *> fieldEdits_; // by field; null for a list
    std::vector<QListWidget *> lists_;    // by field; null for a scalar
    // The entry of a file the window edits, which 保存 writes back into in place.
    std::optional<OpenedEntry> opened_;
    // Every state of the form since it was opened or started, and which of them is saved.
    SheetHistory<EntryForm> *history_ = nullptr;
};

} // namespace ui
