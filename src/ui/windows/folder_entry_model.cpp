// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/folder_entry_model.h"

#include <algorithm>

#include <QBrush>
#include <QColor>

#include "ui/toolkit/widgets.h"

namespace ui {
namespace {

constexpr quintptr kindBits = 3; // room for the five kinds and the 0 of a kind row

int kindRow(folder::Kind kind) {
    return static_cast<int>(std::find(folder::allKinds.begin(), folder::allKinds.end(), kind) -
                            folder::allKinds.begin());
}

const QColor unreadableColour(0xB0, 0x00, 0x00);
const QColor notReadColour(0x80, 0x80, 0x80);

} // namespace

void FolderEntryModel::show(std::shared_ptr<const folder::Folder> folder,
                            const std::optional<std::vector<std::uint32_t>> &found) {
    beginResetModel();
    folder_ = std::move(folder);
    kinds_.clear();
    std::vector<KindRows> kinds;
    for (const folder::Kind kind : folder::allKinds)
        kinds.push_back({kind, {}, 0});
    const std::size_t count = found ? found->size() : folder_->entries.size();
    const auto entryNumber = [&](std::size_t i) {
        return found ? (*found)[i] : static_cast<std::uint32_t>(i);
    };
    std::size_t next = 0;
    for (std::uint32_t file = 0; file < folder_->files.size(); ++file) {
        FileRows rows{file, {}};
        for (; next < count && folder_->entries[entryNumber(next)].file == file; ++next)
            rows.entries.push_back(entryNumber(next));
        if (rows.entries.empty() && found)
            continue;
        KindRows &kind = kinds[kindRow(folder_->files[file].kind)];
        kind.entries += rows.entries.size();
        kind.files.push_back(std::move(rows));
    }
    for (KindRows &kind : kinds)
        if (!found || !kind.files.empty())
            kinds_.push_back(std::move(kind));
    shownEntries_ = count;
    endResetModel();
}

FolderEntryModel::Place FolderEntryModel::placeOf(const QModelIndex &index) const {
    if (!index.isValid())
        return {};
    const quintptr id = index.internalId();
    if (id == 0)
        return {index.row(), -1, -1};
    if ((id >> kindBits) == 0)
        return {int(id) - 1, index.row(), -1};
    return {int(id & ((quintptr(1) << kindBits) - 1)) - 1, int(id >> kindBits) - 1, index.row()};
}

std::optional<folder::Kind> FolderEntryModel::kindAt(const QModelIndex &index) const {
    const Place place = placeOf(index);
    if (place.kind < 0 || place.file >= 0)
        return std::nullopt;
    return kinds_[place.kind].kind;
}

std::optional<std::uint32_t> FolderEntryModel::entryAt(const QModelIndex &index) const {
    const Place place = placeOf(index);
    if (place.entry < 0)
        return std::nullopt;
    return kinds_[place.kind].files[place.file].entries[place.entry];
}

std::optional<std::uint32_t> FolderEntryModel::fileAt(const QModelIndex &index) const {
    const Place place = placeOf(index);
    if (place.file < 0)
        return std::nullopt;
    return kinds_[place.kind].files[place.file].file;
}

QModelIndex FolderEntryModel::indexOfFile(std::uint32_t file) const {
    for (std::size_t k = 0; k < kinds_.size(); ++k) {
        const std::vector<FileRows> &files = kinds_[k].files;
        const auto found = std::lower_bound(
            files.begin(), files.end(), file,
            [](const FileRows &rows, std::uint32_t wanted) { return rows.file < wanted; });
        if (found != files.end() && found->file == file)
            return createIndex(int(found - files.begin()), 0, quintptr(k) + 1);
    }
    return {};
}

QModelIndex FolderEntryModel::indexOfEntry(std::uint32_t entry) const {
    if (!folder_ || entry >= folder_->entries.size())
        return {};
    const QModelIndex file = indexOfFile(folder_->entries[entry].file);
    if (!file.isValid())
        return {};
    const std::vector<std::uint32_t> &entries =
        kinds_[file.internalId() - 1].files[file.row()].entries;
    const auto found = std::lower_bound(entries.begin(), entries.end(), entry);
    if (found == entries.end() || *found != entry)
        return {};
    return index(int(found - entries.begin()), 0, file);
}

QModelIndex FolderEntryModel::index(int row, int column, const QModelIndex &parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount || row >= rowCount(parent))
        return {};
    const Place place = placeOf(parent);
    if (place.kind < 0)
        return createIndex(row, column, quintptr(0));
    if (place.file < 0)
        return createIndex(row, column, quintptr(place.kind) + 1);
    return createIndex(row, column,
                       (quintptr(place.file + 1) << kindBits) | quintptr(place.kind + 1));
}

QModelIndex FolderEntryModel::parent(const QModelIndex &index) const {
    const Place place = placeOf(index);
    if (place.entry >= 0)
        return createIndex(place.file, 0, quintptr(place.kind) + 1);
    if (place.file >= 0)
        return createIndex(place.kind, 0, quintptr(0));
    return {};
}

int FolderEntryModel::rowCount(const QModelIndex &parent) const {
    if (parent.column() > 0)
        return 0;
    const Place place = placeOf(parent);
    if (place.kind < 0)
        return int(kinds_.size());
    if (place.file < 0)
        return int(kinds_[place.kind].files.size());
    if (place.entry < 0)
        return int(kinds_[place.kind].files[place.file].entries.size());
    return 0;
}

int FolderEntryModel::columnCount(const QModelIndex &) const {
    return ColumnCount;
}

QVariant FolderEntryModel::data(const QModelIndex &index, int role) const {
    const Place place = placeOf(index);
    if (place.kind < 0)
        return {};
    const KindRows &kind = kinds_[place.kind];
    if (place.file < 0)
        return kindData(kind, index.column(), role);
    const FileRows &file = kind.files[place.file];
    if (place.entry < 0)
        return fileData(file, index.column(), role);
    return entryData(file.entries[place.entry], index.column(), role);
}

QVariant FolderEntryModel::kindData(const KindRows &kind, int column, int role) const {
    if (role != Qt::DisplayRole || column != NameColumn)
        return {};
    return QStringLiteral("%1（%2）")
        .arg(toQString(folder::kindCaption(kind.kind)))
        .arg(kind.entries);
}

QVariant FolderEntryModel::fileData(const FileRows &rows, int column, int role) const {
    const folder::ConfigFile &file = folder_->files[rows.file];
    if (column != NameColumn)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        if (file.error)
            return QStringLiteral("%1（服务器无法读取）").arg(toQString(file.path));
        return toQString(file.path);
    case Qt::ToolTipRole:
        if (file.error)
            return toQString(file.error->message);
        return {};
    case Qt::ForegroundRole:
        if (file.error)
            return QBrush(unreadableColour);
        return {};
    default:
        return {};
    }
}

QVariant FolderEntryModel::entryData(std::uint32_t number, int column, int role) const {
    const folder::Entry &entry = folder_->entries[number];
    if (role == Qt::DisplayRole) {
        switch (column) {
        case NameColumn:
            return toQString(entry.identifier);
        case DisplayColumn:
            return toQString(entry.display);
        case TypeColumn:
            return toQString(entry.type);
        case PlaceColumn:
            return QStringLiteral("%1:%2")
                .arg(toQString(folder_->files[entry.file].path))
                .arg(entry.line);
        default:
            return {};
        }
    }
    if (entry.kept)
        return {};
    if (role == Qt::ForegroundRole)
        return QBrush(notReadColour);
    if (role == Qt::ToolTipRole)
        return entry.removed
                   ? QStringLiteral("第%1行的同名空条目删除了它，服务器不会读取")
                         .arg(entry.replacedAt)
                   : QStringLiteral("第%1行有同名的条目，服务器只读取那一个").arg(entry.replacedAt);
    return {};
}

QVariant FolderEntryModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case NameColumn:
        return QStringLiteral("名称");
    case DisplayColumn:
        return QStringLiteral("显示名称");
    case TypeColumn:
        return QStringLiteral("类型/材料");
    case PlaceColumn:
        return QStringLiteral("文件:行");
    default:
        return {};
    }
}

} // namespace ui
