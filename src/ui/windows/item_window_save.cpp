// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 生成配置, 预览配置 and 另存为 of the item window: one way of saving for a new item, an opened
// entry and a copy.
#include <QDir>

#include "item/item_config.h"
#include "item/item_entry.h"
#include "storage/config_files.h"
#include "storage/settings.h"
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
    return editedEntryText(*opened_, item::itemEntryEdits(opened_->held(), sheet, profile()));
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
    item::ItemSheet sheet = readItemSheet();
    const std::optional<SaveAsTarget> copy =
        askSaveAsTarget(this, folderPath, QStringLiteral("物品编号"), QStringLiteral("物品"),
                        toQString(sheet.identifier), opened_.has_value());
    if (!copy)
        return;
    sheet.identifier = toDomainText(copy->identifier);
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
        saveNewEntry(copy->fileName, sheet.identifier, entryText, sheet, true);
    if (!written)
        return;
    storage::rememberRecentFile({opened_->file.path, storage::ConfigKind::Item});
    showMessage(QStringLiteral("物品配置已经生成到(%1)文件中，请注意查看!").arg(*written), false);
}

} // namespace ui
