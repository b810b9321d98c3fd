// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 读取配置: an item entry of a file into the sheet, held for saving back in place.
#include <tuple>

#include "item/attribute_types.h"
#include "item/banner_patterns.h"
#include "item/enchantment_types.h"
#include "item/item_entry.h"
#include "item/potion_effects.h"
#include "storage/settings.h"
#include "ui/toolkit/file_chooser.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/config_opening.h"
#include "ui/windows/item_window.h"
#include "ui/windows/preview_window.h"

namespace ui {

void ItemWindow::onOpenConfigClicked() {
    if (const std::optional<QString> path =
            chooseConfigFile(this, configFolder(shared_.output, QStringLiteral("Items"))))
        openConfigFile(*path);
}

void ItemWindow::openConfigFile(const QString &path) {
    if (!settleUnsavedEdits())
        return;
    openConfigEntry(this, path, target(), "Id", [this](OpenedEntry opened) {
        storage::rememberRecentFile({opened.file.path, storage::ConfigKind::Item});
        holdEntry(std::move(opened));
        history_->reset();
    });
}

void ItemWindow::openNamedEntry(const QString &path, const document::EntryName &entry) {
    if (!settleUnsavedEdits())
        return;
    openNamedConfigEntry(path, target(), entry, [this](OpenedEntry opened) {
        storage::rememberRecentFile({opened.file.path, storage::ConfigKind::Item});
        holdEntry(std::move(opened));
        history_->reset();
    });
}

void ItemWindow::holdEntry(OpenedEntry opened) {
    item::ItemEntry entry = item::readItemEntry(opened.held(), profile());
    writeItemSheet(entry.sheet);
    opened.others = std::move(entry.others);
    opened_ = std::move(opened);
    refreshTitle();
}

void ItemWindow::onOthersClicked() {
    if (!opened_ || opened_->others.empty()) {
        showMessage(QStringLiteral("当前的物品没有本程序无法显示的内容。"), false);
        return;
    }
    QString text;
    for (const std::string &other : opened_->others)
        text += toQString(other) + QStringLiteral("\n");
    openWindow(new PreviewWindow(this, "OthersWindow", othersSpec, text), false);
}

void ItemWindow::refreshTitle() {
    const bool unsaved = !history_->isClean();
    setWindowTitle(sheetWindowTitle(QString::fromUtf8(itemWindowSpec.title),
                                    opened_ ? &*opened_ : nullptr, unsaved));
}

bool ItemWindow::settleUnsavedEdits() {
    if (history_->isClean())
        return true;
    switch (
        askToSave(unsavedEditsQuestion(QStringLiteral("物品"), readText(controls_.identifierEdit),
                                       opened_ ? &*opened_ : nullptr))) {
    case SaveAnswer::Save:
        onItemGenerateClicked();
        return history_->isClean();
    case SaveAnswer::Discard:
        return true;
    case SaveAnswer::Cancel:
        break;
    }
    return false;
}

void ItemWindow::writeItemSheet(const item::ItemSheet &sheet) {
    const ItemWindowControls &c = controls_;
    const std::pair<QWidget *, const std::string *> fields[] = {
        {c.identifierEdit, &sheet.identifier},  {c.materialEdit, &sheet.material},
        {c.dataValueEdit, &sheet.dataValue},    {c.displayNameEdit, &sheet.displayName},
        {c.descriptionBox, &sheet.description},
    };
    // Only what differs is written, so that an undone step touches the controls it changed.
    for (const auto &[field, text] : fields)
        writeDomainText(field, *text);
    using ListText = std::string (*)(const core::ListEntry &);
    const std::tuple<QListWidget *, const std::vector<core::ListEntry> *, ListText> lists[] = {
        {c.attributeList, &sheet.attributeRows, item::attributeListText},
        {c.enchantmentList, &sheet.enchantmentRows, item::enchantmentListText},
        {c.potionEffectList, &sheet.potionEffectRows, item::potionEffectListText},
        {c.bannerLayerList, &sheet.bannerLayerRows, item::bannerLayerListText},
    };
    for (const auto &[list, rows, shown] : lists) {
        if (listRows(list) == *rows)
            continue;
        listClear(list);
        for (const core::ListEntry &row : *rows)
            listAddRow(list, toQString(row.text), row.tag, toQString(shown(row)));
    }
    potionColour_ = sheet.potionColour;
    showPotionColour();
}

} // namespace ui
