// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 读取配置: a mob entry of a file into the sheet, held for saving back in place.
#include <QCloseEvent>

#include "mob/mob_entry.h"
#include "storage/settings.h"
#include "ui/toolkit/file_chooser.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/config_opening.h"
#include "ui/windows/main_window.h"
#include "ui/windows/preview_window.h"
#include "ui/windows/shared_texts.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {

void MainWindow::onOpenConfigClicked() {
    if (const std::optional<QString> path = chooseConfigFile(
            this, configFolder(texts_.output, storage::mobsFolderName(texts_.output))))
        openConfigFile(*path);
}

void MainWindow::openConfigFile(const QString &path) {
    if (!settleUnsavedEdits())
        return;
    openConfigEntry(this, path, texts_.target, "Type", [this](OpenedEntry opened) {
        storage::rememberRecentFile({opened.file.path, storage::ConfigKind::Mob});
        holdEntry(std::move(opened));
        history_->reset();
    });
}

void MainWindow::openNamedEntry(const QString &path, const document::EntryName &entry) {
    if (!settleUnsavedEdits())
        return;
    openNamedConfigEntry(path, texts_.target, entry, [this](OpenedEntry opened) {
        storage::rememberRecentFile({opened.file.path, storage::ConfigKind::Mob});
        holdEntry(std::move(opened));
        history_->reset();
    });
}

void MainWindow::holdEntry(OpenedEntry opened) {
    mob::MobEntry mob = mob::readMobEntry(opened.held(), texts_.profile());
    writeMobSheet(mob.sheet);
    texts_.entityTypeKey = mob.entityTypeKey;
    opened.others = std::move(mob.others);
    opened_ = std::move(opened);
    refreshTitle();
}

void MainWindow::onOthersChosen() {
    if (!opened_ || opened_->others.empty()) {
        showMessage(QStringLiteral("当前的怪物没有本程序无法显示的内容。"), false);
        return;
    }
    QString text;
    for (const std::string &other : opened_->others)
        text += toQString(other) + QStringLiteral("\n");
    openWindow(new PreviewWindow(this, "OthersWindow", othersSpec, text), false);
}

void MainWindow::refreshTitle() {
    const bool unsaved = !history_->isClean();
    setWindowTitle(sheetWindowTitle(QString::fromUtf8(mainWindowSpec.title),
                                    opened_ ? &*opened_ : nullptr, unsaved));
}

bool MainWindow::settleUnsavedEdits() {
    if (history_->isClean())
        return true;
    switch (
        askToSave(unsavedEditsQuestion(QStringLiteral("怪物"), readText(controls_.identifierEdit),
                                       opened_ ? &*opened_ : nullptr))) {
    case SaveAnswer::Save:
        onMobGenerateClicked();
        return history_->isClean();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void MainWindow::closeEvent(QCloseEvent *event) {
    if (!settleUnsavedEdits()) {
        event->ignore();
        return;
    }
    // The item window shares this window's texts and goes when it goes, as a child would;
    // when its own edits keep it open, this window stays too.
    if (itemWindow_ && !itemWindow_->close()) {
        event->ignore();
        return;
    }
    if (folderBrowser_)
        folderBrowser_->close();
    QWidget::closeEvent(event);
}

void MainWindow::writeMobSheet(const mob::MobSheet &sheet) {
    const MainWindowControls &c = controls_;
    const std::pair<QLineEdit *, const std::string *> fields[] = {
        {c.identifierEdit, &sheet.identifier}, {c.displayNameEdit, &sheet.displayName},
        {c.healthEdit, &sheet.health},         {c.damageEdit, &sheet.damage},
        {c.mainHandEdit, &sheet.mainHand},     {c.offHandEdit, &sheet.offHand},
        {c.helmetEdit, &sheet.helmet},         {c.chestplateEdit, &sheet.chestplate},
        {c.leggingsEdit, &sheet.leggings},     {c.bootsEdit, &sheet.boots},
    };
    // Only what differs is written, so that an undone step touches the controls it changed.
    for (const auto &[field, text] : fields)
        writeDomainText(field, *text);
    showKey(c.entityTypeBox, vocabulary::List::EntityTypes, sheet.entityType, texts_.profile());
    const std::pair<QListWidget *, const std::vector<core::ListEntry> *> lists[] = {
        {c.dropList, &sheet.dropRows},   {c.optionList, &sheet.optionRows},
        {c.aiList, &sheet.aiRows},       {c.killMessageList, &sheet.killMessageRows},
        {c.skillList, &sheet.skillRows},
    };
    for (const auto &[list, rows] : lists) {
        if (listRows(list) == *rows)
            continue;
        listClear(list);
        for (const core::ListEntry &row : *rows)
            listAddRow(list, toQString(row.text), row.tag);
    }
}

} // namespace ui
