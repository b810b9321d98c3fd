// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QAbstractItemModel>

#include "folder/folder_model.h"

namespace ui {

// The entries of a folder as the browser's tree shows them: by kind (怪物, 物品…), then by file,
// then in the order of the file. Each entry row shows its identifier, its Display without
// colour codes, its type or material and where it stands. Shown filtered, only the files and
// kinds that hold a found entry are there.
class FolderEntryModel : public QAbstractItemModel {
  public:
    enum Column { NameColumn, DisplayColumn, TypeColumn, PlaceColumn, ColumnCount };

    // found: indexes into the folder's entries, ascending; nothing shows every entry, every file
    // (those without entries too) and every kind.
    void show(std::shared_ptr<const folder::Folder> folder,
              const std::optional<std::vector<std::uint32_t>> &found);

    const folder::Folder *folder() const { return folder_.get(); }
    std::size_t shownEntryCount() const { return shownEntries_; }
    // The kind of a kind's row; the entry or file of a row, as an index into the folder's
    // entries or files.
    std::optional<folder::Kind> kindAt(const QModelIndex &index) const;
    std::optional<std::uint32_t> entryAt(const QModelIndex &index) const;
    std::optional<std::uint32_t> fileAt(const QModelIndex &index) const;
    // The row of an entry or file; invalid when it is not shown.
    QModelIndex indexOfEntry(std::uint32_t entry) const;
    QModelIndex indexOfFile(std::uint32_t file) const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &index) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  private:
    struct FileRows {
        std::uint32_t file;
        std::vector<std::uint32_t> entries;
    };
    struct KindRows {
        folder::Kind kind;
        std::vector<FileRows> files;
        std::size_t entries = 0;
    };
    // What a row is, told by its internal id: a kind row has 0, a file row its kind row + 1, an
    // entry row its file row and kind row packed above that.
    struct Place {
        int kind = -1;
        int file = -1;
        int entry = -1;
    };
    Place placeOf(const QModelIndex &index) const;
    QVariant kindData(const KindRows &kind, int column, int role) const;
    QVariant fileData(const FileRows &file, int column, int role) const;
    QVariant entryData(std::uint32_t entry, int column, int role) const;

    std::shared_ptr<const folder::Folder> folder_;
    std::vector<KindRows> kinds_;
    std::size_t shownEntries_ = 0;
};

} // namespace ui
