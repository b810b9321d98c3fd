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
                                         QListWidget *attributeList)
    : QWidget(owner), profile_(profile),
      rows_(vocabulary::shownRows(vocabulary::List::Attributes, profile)),
      attributeList_(attributeList) {
    setObjectName(QStringLiteral("ItemAttributeDialog"));
    setUpWindow(this, itemAttributeDialogSpec);
    controls_ = buildControls<ItemAttributeDialogControls>(this, itemAttributeDialogControls);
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
    const std::string duplicate = item::duplicateAttributeWarning(
        listRows(attributeList_), selectedIndex(c.slotBox), key, type ? type->caption : typed);
    if (!duplicate.empty()) {
        showMessage(toQString(duplicate), true);
        return;
    }
    listAddRow(attributeList_, toQString(row->text), row->tag);
    const int minute = clockMinute();
    const int second = clockSecond();
    writeText(c.statusLabel, toQString(item::attributeAddedStatus(minute, second)));
    if (!typed.empty())
        tellTypedName(QStringLiteral("属性类型"), typed, profile_);
}

} // namespace ui
