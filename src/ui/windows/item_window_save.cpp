// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 生成配置, 预览配置 and 另存为 of the item window: one way of saving for a new item, an opened
// entry and a copy.
#include <QDir>
#include <QFileInfo>

#include "item/item_config.h"
#include "item/item_entry.h"
#include "storage/config_files.h"
#include "storage/settings.h"
#include "ui/toolkit/file_chooser.h"
#include "ui/toolkit/folder_chooser.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/item_window.h"
#include "ui/windows/preview_window.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {
namespace {

const QString itemsFolder = QStringLiteral("Items");

} // namespace

bool ItemWindow::generateItemConfig(const item::ItemSheet &sheet) {
    item::ItemGeneration generation = item::generateItemConfig(sheet, profile());
    if (!generation.ready()) {
        showMessage(QString::fromStdString(generation.warning), true);
        return false;
    }
    shared_.itemConfigText = std::move(generation.text);
    return true;
}

void ItemWindow::onItemGenerateClicked() {
    const item::ItemSheet sheet = readItemSheet();
    // Rows the Id ignores are saved if the user wants them: the Id may be changed later.
    if (const std::string question = item::ignoredSectionsQuestion(sheet);
        !question.empty() && !askQuestion(toQString(question)))
        return;
    if (opened_) {
        saveOpenedEntry(sheet);
        return;
    }
    // An identifier that leads out of the folder is told as such before anything else.
    if (const auto refusal = storage::refuseConfigPath(shared_.output, itemsFolder,
                                                       readText(controls_.identifierEdit))) {
        showMessage(refusal->text, true);
        return;
    }
    if (!generateItemConfig(sheet))
        return;
    const std::optional<QString> written = saveNewEntry(
        toQString(sheet.identifier), sheet.identifier, shared_.itemConfigText, sheet, false);
    if (!written)
        return;
    showSaveNotes(item::itemSheetNotes(sheet, profile()));
    showMessage(QStringLiteral("物品配置已经生成到(%1)文件中，请注意查看!").arg(*written), false);
}

std::optional<QString> ItemWindow::saveNewEntry(const QString &fileName,
                                                const std::string &identifier,
                                                const std::string &entryText,
                                                const item::ItemSheet &sheet, bool hold) {
    storage::NewEntryOutcome saved =
        storage::saveNewEntry(shared_.output, itemsFolder, fileName, identifier, entryText,
                              item::itemSheetTexts(sheet), target());
    if (saved.refusal) {
        showMessage(saved.refusal->text, true);
        return std::nullopt;
    }
    const QString path = QDir::toNativeSeparators(saved.file->path);
    if (hold)
        holdEntry({std::move(*saved.file), saved.entry, {}});
    history_->markClean();
    return path;
}

void ItemWindow::saveOpenedEntry(const item::ItemSheet &sheet) {
    const auto editsFor = [&](const core::yaml::Entry &entry, const document::ConfigFile &,
                              bool changedOnDisk) -> std::optional<core::yaml::EntryEdits> {
        item::ItemSheet wanted = sheet;
        if (changedOnDisk) {
            if (!askQuestion(changedOnDiskQuestion(QStringLiteral("物品"), *opened_)))
                return std::nullopt;
            wanted = item::mergedItemSheet(item::readItemEntry(opened_->held(), profile()).sheet,
                                           sheet, item::readItemEntry(entry, profile()).sheet);
        }
        return item::itemEntryEdits(entry, wanted, profile());
    };
    const std::vector<std::string> notes =
        item::itemSheetNotes(sheet, profile(), history_->savedState());
    const storage::SaveOutcome outcome = storage::saveOpenedEntry(
        opened_->file, opened_->entry, editsFor, item::itemSheetTexts(sheet));
    if (outcome.refusal) {
        showMessage(outcome.refusal->text, true);
        return;
    }
    if (outcome.cancelled)
        return;
    holdEntry(std::move(*opened_));
    history_->markClean();
    if (!outcome.written) {
        showMessage(QStringLiteral("物品“%1”没有修改，文件(%2)保持原样。")
                        .arg(toQString(opened_->entry.name), opened_->file.path),
                    false);
        return;
    }
    showSaveNotes(notes);
    showMessage(QStringLiteral("物品配置已经保存到(%1)文件中，请注意查看!").arg(opened_->file.path),
                false);
}

std::optional<std::string> ItemWindow::savedEntryText(const item::ItemSheet &sheet) {
    const core::yaml::Entry entry = opened_->held();
    const core::yaml::EntryEdits edits = item::itemEntryEdits(entry, sheet, profile());
    if (!edits.ready()) {
        showMessage(toQString(edits.warning), true);
        return std::nullopt;
    }
    document::ConfigFile copy = opened_->file.file;
    if (const auto failure = copy.apply(edits.edits)) {
        showMessage(toQString(document::describe(*failure)), true);
        return std::nullopt;
    }
    return std::string(copy.entryText(copy.entries().at(entry.index))) + "\r\n";
}

void ItemWindow::onItemPreviewClicked() {
    // An opened entry shows as its file would hold it; a new item as generated.
    if (opened_) {
        if (const std::optional<std::string> text = savedEntryText(readItemSheet()))
            openWindow(
                new PreviewWindow(this, "ItemPreviewWindow", itemPreviewSpec, toQString(*text)),
                true);
        return;
    }
    if (!generateItemConfig(readItemSheet()))
        return;
    openWindow(new PreviewWindow(this, "ItemPreviewWindow", itemPreviewSpec,
                                 toQString(shared_.itemConfigText)),
               true);
}

void ItemWindow::onSaveAsClicked() {
    const QString folderPath = storage::configFolderPath(shared_.output, itemsFolder);
    const std::optional<QString> chosen = chooseSaveFile(this, QStringLiteral("另存为"), folderPath,
                                                         QStringLiteral("MythicMobs 配置 (*.yml)"));
    if (!chosen)
        return;
    QString name = QDir(folderPath).relativeFilePath(*chosen);
    if (name.endsWith(QStringLiteral(".yml"), Qt::CaseInsensitive))
        name.chop(4);
    if (QFileInfo(name).isAbsolute() ||
        storage::judgeIdentifier(name) == storage::IdentifierUse::LeavesFolder) {
        showMessage(QStringLiteral("文件“%1”不在%2文件夹中，请在其中选择文件！")
                        .arg(QDir::toNativeSeparators(*chosen), folderPath),
                    true);
        return;
    }
    // A copy under the old name would be a second item of that name on the server.
    item::ItemSheet sheet = readItemSheet();
    const std::optional<QString> identifier =
        askText(QStringLiteral("另存为"), QStringLiteral("副本的物品编号（与原来的不同）："),
                toQString(sheet.identifier));
    if (!identifier)
        return;
    if (*identifier == toQString(sheet.identifier) && opened_) {
        showMessage(QStringLiteral("副本的编号“%1”与原来的相同，服务器上会有两个同名的物品，"
                                   "请换一个编号！")
                        .arg(*identifier),
                    true);
        return;
    }
    sheet.identifier = toDomainText(*identifier);
    std::string entryText;
    if (opened_) {
        const std::optional<std::string> text = savedEntryText(sheet);
        if (!text)
            return;
        entryText = *text;
    } else {
        if (!generateItemConfig(sheet))
            return;
        entryText = shared_.itemConfigText;
    }
    const std::optional<QString> written =
        saveNewEntry(name, sheet.identifier, entryText, sheet, true);
    if (!written)
        return;
    storage::rememberRecentFile({opened_->file.path, storage::ConfigKind::Item});
    showMessage(QStringLiteral("物品配置已经生成到(%1)文件中，请注意查看!").arg(*written), false);
}

} // namespace ui
