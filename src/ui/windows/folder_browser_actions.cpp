// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 打开, 复制为… and 删除 of the folder browser's current entry.
#include <QDir>
#include <QFileInfo>

#include "core/value_writer.h"
#include "document/entry_lines.h"
#include "storage/entry_removal.h"
#include "storage/opened_file.h"
#include "ui/toolkit/folder_chooser.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/folder_browser.h"

namespace ui {
namespace {

// The folder each kind's files are kept in, as the plugin makes it.
QString kindFolder(folder::Kind kind) {
    switch (kind) {
    case folder::Kind::Mob:
        return QStringLiteral("Mobs");
    case folder::Kind::Item:
        return QStringLiteral("Items");
    case folder::Kind::Skill:
        return QStringLiteral("Skills");
    case folder::Kind::DropTable:
        return QStringLiteral("DropTables");
    case folder::Kind::RandomSpawn:
        return QStringLiteral("RandomSpawns");
    }
    return {};
}

QString captionOf(folder::Kind kind) {
    return toQString(folder::kindCaption(kind));
}

} // namespace

void FolderBrowserWindow::onOpenClicked() {
    if (const std::optional<std::uint32_t> entry = currentEntry())
        openEntry(*entry);
}

void FolderBrowserWindow::onCopyClicked() {
    const std::optional<std::uint32_t> number = currentEntry();
    if (!number)
        return;
    const std::shared_ptr<const FolderScanResult> reading = shown_;
    const folder::Folder &shown = reading->folder;
    const folder::Entry &entry = shown.entries[*number];
    const folder::ConfigFile &file = shown.files[entry.file];
    const QString kind = captionOf(entry.kind);
    const std::optional<QString> name = askText(
        QStringLiteral("复制为"),
        QStringLiteral("副本的名称（与%1“%2”不同）：").arg(kind, toQString(entry.identifier)),
        toQString(entry.identifier));
    if (!name)
        return;
    const std::string identifier = toDomainText(*name);
    std::string writtenKey;
    core::ValueWriter writer;
    writer.identifier(writtenKey, "副本的名称", identifier);
    if (writer.refused()) {
        showMessage(toQString(writer.warning()), true);
        return;
    }
    // The copy would replace an entry of its name in the file it goes to, and be a second one
    // of the name on the server anywhere else.
    for (const folder::Entry &other : shown.entries)
        if (other.kind == entry.kind && other.identifier == identifier) {
            showMessage(QStringLiteral("%1“%2”已经存在（%3 第%4行），服务器上不能有两个同名的"
                                       "%1，请换一个名称！")
                            .arg(kind, *name, toQString(shown.files[other.file].path))
                            .arg(other.line),
                        true);
            return;
        }

    const QString root = QDir::cleanPath(QDir(reading->root).absolutePath());
    const std::optional<QString> chosen =
        chooseSaveFile(this, QStringLiteral("复制为"), QFileInfo(pathOf(*reading, file)).path(),
                       QStringLiteral("MythicMobs 配置 (*.yml)"));
    if (!chosen)
        return;
    QString relative = QDir(root).relativeFilePath(QFileInfo(*chosen).absoluteFilePath());
    if (!relative.endsWith(QStringLiteral(".yml")))
        relative += QStringLiteral(".yml");
    if (relative.startsWith(QStringLiteral("..")) || QFileInfo(relative).isAbsolute() ||
        folder::kindOfPath(relative.toStdString()) != entry.kind) {
        showMessage(QStringLiteral("服务器不会把文件“%1”中的条目读作%2。请在%3的 %4 文件夹"
                                   "（或 Packs 中某个包的 %4 文件夹）里选择文件！")
                        .arg(QDir::toNativeSeparators(*chosen), kind,
                             QDir::toNativeSeparators(root), kindFolder(entry.kind)),
                    true);
        return;
    }
    const std::optional<std::string> copy = document::copyOfEntry(
        file.text, {file.text, &file.tree, entry.key, entry.value, 0}, writtenKey);
    if (!copy) {
        showMessage(QStringLiteral("%1“%2”与别的条目写在同一行，无法复制，请在文本编辑器中修改！")
                        .arg(kind, toQString(entry.identifier)),
                    true);
        return;
    }
    relative.chop(4);
    const storage::NewEntryOutcome saved =
        storage::saveNewEntry({QDir::toNativeSeparators(root)}, QFileInfo(relative).path(),
                              QFileInfo(relative).fileName(), identifier, *copy,
                              {{"副本的名称", identifier}}, reading->target);
    if (saved.refusal) {
        showMessage(saved.refusal->text, true);
        return;
    }
    showMessage(QStringLiteral("已把%1“%2”复制为“%3”，写入文件(%4)。")
                    .arg(kind, toQString(entry.identifier), *name, saved.file->path),
                false);
    nextCurrent_ = EntryPlace{relative.toStdString() + ".yml", identifier};
    reload();
}

void FolderBrowserWindow::onDeleteClicked() {
    const std::optional<std::uint32_t> number = currentEntry();
    if (!number)
        return;
    const std::shared_ptr<const FolderScanResult> reading = shown_;
    const folder::Entry &entry = reading->folder.entries[*number];
    const folder::ConfigFile &file = reading->folder.files[entry.file];
    const QString path = pathOf(*reading, file);
    const QString kind = captionOf(entry.kind);
    if (!askQuestion(QStringLiteral("要从文件(%1)中删除%2“%3”吗？文件中的其他内容保持不变。")
                         .arg(path, kind, toQString(entry.identifier))))
        return;
    if (const std::optional<storage::SaveRefusal> refusal =
            storage::removeEntry(path, file.text, entryName(*reading, entry), reading->target)) {
        showMessage(refusal->text, true);
        return;
    }
    reload();
}

} // namespace ui
