// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <QString>
#include <QWidget>

#include "document/config_file.h"
#include "storage/opened_file.h"
#include "storage/output_folder.h"

namespace ui {

// An entry of a file the user opened: the file held while the window edits it, and the entry.
struct OpenedEntry {
    storage::OpenedFile file;
    document::EntryName entry;
    // What the sheet cannot show of the entry, as the file holds it: kept on every save.
    std::vector<std::string> others;

    core::yaml::Entry held() const { return *file.file.find(entry); }
};

// The folder of the MythicMobs folder in use that 读取配置 starts in ("mobs", "Items"); empty
// when there is none, as when the working directory has gone.
QString configFolder(const storage::OutputFolder &output, const QString &folder);

// Reads the file and hands one of its entries to opened: at once when it holds one, else the
// one the user picks in EntryChoiceDialog, whose rows show each entry's name, the value of
// kindKey (Type, Id) and its Display. A file that cannot be read, or holds no entry, is told;
// so is how it was read (GBK, stray bytes) and, when the entry shares its name with others,
// which of them the server reads.
void openConfigEntry(QWidget *owner, const QString &path, core::TargetServer target,
                     std::string_view kindKey,
                     const std::function<void(OpenedEntry opened)> &opened);

// Reads the file and hands the named entry to opened, telling how the file was read and, when
// the entry shares its name with others, which of them the server reads, as openConfigEntry
// does. A file that cannot be read, or no longer holds the entry, is told instead.
void openNamedConfigEntry(const QString &path, core::TargetServer target,
                          const document::EntryName &entry,
                          const std::function<void(OpenedEntry opened)> &opened);
// The same for the entry of that name the server reads: the last of the name.
void openNamedConfigEntry(const QString &path, core::TargetServer target, const std::string &name,
                          const std::function<void(OpenedEntry opened)> &opened);

// The opened entry's text with the edits made, as a preview shows it and a copy carries it (a
// CR LF after it); nothing, after a message saying why, when the edits cannot be made.
std::optional<std::string> editedEntryText(const OpenedEntry &opened,
                                           const core::yaml::EntryEdits &edits);

// Where 另存为 puts a copy: a file chosen below the folder, named by the path the file dialog
// gives (an identifier's rules hold for it), and the copy's identifier, asked for since a copy
// under the name of the entry it came from would be a second entry of that name on the server.
// identifierCaption asks for it ("怪物编号"), kindName names such entries ("怪物").
struct SaveAsTarget {
    QString fileName;
    QString identifier;
};
std::optional<SaveAsTarget> askSaveAsTarget(QWidget *owner, const QString &folderPath,
                                            const QString &identifierCaption,
                                            const QString &kindName, const QString &identifier,
                                            bool opened);

// The question asked before the unsaved edits of a sheet (kind "怪物" or "物品") would be lost:
// those of the entry opened from a file, or of a new one, named by its identifier if it has one.
QString unsavedEditsQuestion(const QString &kind, const QString &identifier,
                             const OpenedEntry *opened);

// The question asked before a save goes into an entry that was changed on disk since it was
// read.
QString changedOnDiskQuestion(const QString &kind, const OpenedEntry &opened);

// What the window's title says of the sheet: the file and entry it edits, and "*" for edits not
// saved.
QString sheetWindowTitle(const QString &base, const OpenedEntry *opened, bool unsaved);

} // namespace ui
