// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/item_attribute_dialog.h"

#include <optional>

#include "item/attribute_types.h"
#include "ui/toolkit/clock.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/vocabulary_rows.h"
#include "vocabulary/attribute_operations.h"

namespace ui {

ItemAttributeDialog::ItemAttributeDialog(QWidget *owner, const vocabulary::Profile &profile,
                                         QListWidget *attributeList, int editedRow)
    : QWidget(owner), profile_(profile),
      rows_(vocabulary::shownRows(vocabulary::List::Attributes, profile)),
      target_(attributeList, editedRow) {
    setObjectName(QStringLiteral("ItemAttributeDialog"));
    setUpWindow(this, itemAttributeDialogSpec);
    controls_ = buildControls<ItemAttributeDialogControls>(this, itemAttributeDialogControls);
    makeGrowable(this, itemAttributeDialogGrowth);
    const ItemAttributeDialogControls &c = controls_;
    for (const item::AttributeSlot &slot : item::attributeSlots)
        comboAddRow(c.slotBox, toQString(slot.caption));
    fillRows(c.typeBox, rows_);
    setSelectedIndex(c.typeBox, -1);
    makeFilterable(c.typeBox);
    // MythicMobs 4 read a value alone; MythicMobs 5 adds it (its default) or multiplies.
    const std::span<const vocabulary::AttributeOperation> operations =
        vocabulary::attributeOperations(profile.plugin);
    for (const vocabulary::AttributeOperation &operation : operations)
        comboAddKeyedRow(c.operationBox, toQString(operation.caption), operation.key);
    setSelectedIndex(c.operationBox, operations.empty() ? -1 : 0);
    ui::setVisible(c.operationBox, !operations.empty());
    connect(c.confirmButton, &QPushButton::clicked, this,
            &ItemAttributeDialog::onAttributeConfirmClicked);
    pressOnEnter(c.valueEdit, c.confirmButton);
    if (target_.editing())
        showEditedRow();
}

void ItemAttributeDialog::showEditedRow() {
    const ItemAttributeDialogControls &c = controls_;
    writeText(this, QStringLiteral("Veltrane-修改物品属性"));
    // "    ATTACK_DAMAGE: 10", tagged with its slot, and on MythicMobs 5 maybe an operation after.
    const QString row = target_.editedText();
    const qsizetype colon = row.indexOf(QStringLiteral(": "));
    setSelectedIndex(c.slotBox, target_.editedTag());
    const QString key = row.left(colon).trimmed();
    const int keyRow = comboRowOfKey(c.typeBox, key);
    setSelectedIndex(c.typeBox, keyRow);
    if (keyRow < 0 && c.typeBox->isEditable())
        c.typeBox->setEditText(key); // a name no row has, as it was typed
    const QStringList words =
        colon < 0 ? QStringList() : row.mid(colon + 2).split(u' ', Qt::SkipEmptyParts);
    writeText(c.valueEdit, words.value(0));
    if (words.size() > 1)
        if (const int operation = comboRowOfKey(c.operationBox, words[1]); operation >= 0)
            setSelectedIndex(c.operationBox, operation);
}

void ItemAttributeDialog::onAttributeConfirmClicked() {
    const ItemAttributeDialogControls &c = controls_;
    const vocabulary::ShownRow *type = chosenRow(c.typeBox, rows_);
    // A name typed that is no row is added as typed, and the user told so.
    const std::string typed = type ? std::string() : chosenKey(c.typeBox);
    const std::string key = type ? std::string(type->key) : typed;
    // ADD is what the plugin does without one; the row says so only for the others.
    const int operation = selectedIndex(c.operationBox);
    const std::string operationKey =
        operation > 0 ? toDomainText(comboRowKey(c.operationBox, operation)) : std::string();
    const std::optional<core::ListEntry> row = rowToPlace(item::attributeRow(
        selectedIndex(c.slotBox), key, toDomainText(readText(c.valueEdit)), operationKey));
    if (!row)
        return;
    // The row being edited is no other row of the same slot and type.
    std::vector<core::ListEntry> others = listRows(target_.list());
    if (const int edited = target_.editedRow(); edited >= 0)
        others.erase(others.begin() + edited);
    const std::string duplicate = item::duplicateAttributeWarning(
        others, selectedIndex(c.slotBox), key, type ? type->caption : typed);
    if (!duplicate.empty()) {
        showMessage(toQString(duplicate), true);
        return;
    }
    if (target_.place(toQString(row->text), row->tag, toQString(item::attributeListText(*row)))) {
        close();
        return;
    }
    const int minute = clockMinute();
    const int second = clockSecond();
    writeText(c.statusLabel, toQString(item::attributeAddedStatus(minute, second)));
    if (!typed.empty())
        tellTypedName(QStringLiteral("属性类型"), typed, profile_);
}

} // namespace ui
