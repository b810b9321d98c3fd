// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 生成配置, 预览配置 and 另存为: one way of saving for a new mob, an opened entry and a copy.
#include <QDir>

#include "mob/mob_config.h"
#include "mob/mob_entry.h"
#include "storage/config_files.h"
#include "storage/settings.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/main_window.h"
#include "ui/windows/preview_window.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {

void MainWindow::generateMobConfig(const mob::MobSheet &sheet) {
    mob::MobGeneration generation =
        mob::generateMobConfig(sheet, texts_.entityTypeKey, texts_.profile());
    texts_.entityTypeKey = std::move(generation.entityTypeKey);
    texts_.mobConfigReady = generation.ready();
    if (!generation.ready()) {
        showMessage(QString::fromStdString(generation.warning), true);
        return;
    }
    texts_.mobConfigText = std::move(generation.text);
}

void MainWindow::onMobGenerateClicked() {
    const mob::MobSheet sheet = readMobSheet();
    if (opened_) {
        saveOpenedEntry(sheet);
        return;
    }
    const QString mobsFolder = storage::mobsFolderName(texts_.output);
    // An identifier that leads out of the folder is told as such before anything else.
    if (const auto refusal = storage::refuseConfigPath(texts_.output, mobsFolder,
                                                       readText(controls_.identifierEdit))) {
        showMessage(refusal->text, true);
        return;
    }
    generateMobConfig(sheet);
    if (!texts_.mobConfigReady)
        return;
    const std::optional<QString> written = saveNewEntry(
        toQString(sheet.identifier), sheet.identifier, texts_.mobConfigText, sheet, false);
    if (!written)
        return;
    showSaveNotes(mob::mobSheetNotes(sheet, texts_.entityTypeKey, texts_.profile()));
    showMessage(QStringLiteral("怪物配置已经生成到(%1)文件中，请注意查看!").arg(*written), false);
}

std::optional<QString> MainWindow::saveNewEntry(const QString &fileName,
                                                const std::string &identifier,
                                                const std::string &entryText,
                                                const mob::MobSheet &sheet, bool hold) {
    storage::NewEntryOutcome saved =
        storage::saveNewEntry(texts_.output, storage::mobsFolderName(texts_.output), fileName,
                              identifier, entryText, mob::mobSheetTexts(sheet), texts_.target);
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

void MainWindow::saveOpenedEntry(const mob::MobSheet &sheet) {
    const auto editsFor = [&](const core::yaml::Entry &entry, const document::ConfigFile &,
                              bool changedOnDisk) -> std::optional<core::yaml::EntryEdits> {
        mob::MobSheet wanted = sheet;
        if (changedOnDisk) {
            if (!askQuestion(changedOnDiskQuestion(QStringLiteral("怪物"), *opened_)))
                return std::nullopt;
            wanted = mob::mergedMobSheet(mob::readMobEntry(opened_->held(), texts_.profile()).sheet,
                                         sheet, mob::readMobEntry(entry, texts_.profile()).sheet);
        }
        return mob::mobEntryEdits(entry, wanted, texts_.entityTypeKey, texts_.profile());
    };
    const std::vector<std::string> notes =
        mob::mobSheetNotes(sheet, texts_.entityTypeKey, texts_.profile(), history_->savedState());
    const storage::SaveOutcome outcome = storage::saveOpenedEntry(
        opened_->file, opened_->entry, editsFor, mob::mobSheetTexts(sheet));
    if (outcome.refusal) {
        showMessage(outcome.refusal->text, true);
        return;
    }
    if (outcome.cancelled)
        return;
    // The sheet shows the entry as the file now holds it: with what others changed on disk.
    holdEntry(std::move(*opened_));
    history_->markClean();
    if (!outcome.written) {
        showMessage(QStringLiteral("怪物“%1”没有修改，文件(%2)保持原样。")
                        .arg(toQString(opened_->entry.name), opened_->file.path),
                    false);
        return;
    }
    showSaveNotes(notes);
    showMessage(QStringLiteral("怪物配置已经保存到(%1)文件中，请注意查看!").arg(opened_->file.path),
                false);
}

std::optional<std::string> MainWindow::savedEntryText(const mob::MobSheet &sheet) {
    return editedEntryText(*opened_, mob::mobEntryEdits(opened_->held(), sheet,
                                                        texts_.entityTypeKey, texts_.profile()));
}

void MainWindow::onMobPreviewClicked() {
    // An opened entry shows as its file would hold it; a new mob as generated.
    if (opened_) {
        if (const std::optional<std::string> text = savedEntryText(readMobSheet()))
            openWindow(
                new PreviewWindow(this, "MobPreviewWindow", mobPreviewSpec, toQString(*text)),
                true);
        return;
    }
    generateMobConfig(readMobSheet());
    if (!texts_.mobConfigReady)
        return;
    openWindow(new PreviewWindow(this, "MobPreviewWindow", mobPreviewSpec,
                                 toQString(texts_.mobConfigText)),
               true);
}

void MainWindow::onSaveAsChosen() {
    const QString folderPath =
        storage::configFolderPath(texts_.output, storage::mobsFolderName(texts_.output));
    mob::MobSheet sheet = readMobSheet();
    const std::optional<SaveAsTarget> copy =
        askSaveAsTarget(this, folderPath, QStringLiteral("怪物编号"), QStringLiteral("怪物"),
                        toQString(sheet.identifier), opened_.has_value());
    if (!copy)
        return;
    sheet.identifier = toDomainText(copy->identifier);
    std::string entryText;
    if (opened_) {
        // The copy carries everything the entry holds, keys the sheet cannot show included.
        const std::optional<std::string> text = savedEntryText(sheet);
        if (!text)
            return;
        entryText = *text;
    } else {
        generateMobConfig(sheet);
        if (!texts_.mobConfigReady)
            return;
        entryText = texts_.mobConfigText;
    }
    const std::optional<QString> written =
        saveNewEntry(copy->fileName, sheet.identifier, entryText, sheet, true);
    if (!written)
        return;
    storage::rememberRecentFile({opened_->file.path, storage::ConfigKind::Mob});
    showMessage(QStringLiteral("怪物配置已经生成到(%1)文件中，请注意查看!").arg(*written), false);
}

} // namespace ui
