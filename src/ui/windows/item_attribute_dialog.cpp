// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/item_attribute_dialog.h"

#include <optional>

#include "item/attribute_types.h"
#include "ui/toolkit/clock.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"

namespace ui {

ItemAttributeDialog::ItemAttributeDialog(QWidget *owner, QListWidget *attributeList, int editedRow)
    : QWidget(owner), target_(attributeList, editedRow) {
    setObjectName(QStringLiteral("ItemAttributeDialog"));
    setUpWindow(this, itemAttributeDialogSpec);
    controls_ = buildControls<ItemAttributeDialogControls>(this, itemAttributeDialogControls);
    makeGrowable(this, itemAttributeDialogGrowth);
    for (const item::AttributeSlot &slot : item::attributeSlots)
        comboAddRow(controls_.slotBox, toQString(slot.caption));
    for (const item::AttributeType &type : item::attributeTypes)
        comboAddKeyedRow(controls_.typeBox, toQString(type.caption), type.linePrefix);
    makeFilterable(controls_.typeBox);
    connect(controls_.confirmButton, &QPushButton::clicked, this,
            &ItemAttributeDialog::onAttributeConfirmClicked);
    pressOnEnter(controls_.valueEdit, controls_.confirmButton);
    if (target_.editing())
        showEditedRow();
}

void ItemAttributeDialog::showEditedRow() {
    writeText(this, QStringLiteral("Veltrane-修改物品属性"));
    // "    Damage: 10", tagged with its slot.
    const QString row = target_.editedText();
    const qsizetype colon = row.indexOf(QStringLiteral(": "));
    setSelectedIndex(controls_.slotBox, target_.editedTag());
    setSelectedIndex(controls_.typeBox,
                     comboRowOfKey(controls_.typeBox, QStringView(row).left(colon).trimmed()));
    writeText(controls_.valueEdit, colon < 0 ? QString() : row.mid(colon + 2));
}

void ItemAttributeDialog::onAttributeConfirmClicked() {
    const std::optional<core::ListEntry> row =
        item::attributeRow(selectedIndex(controls_.slotBox), selectedIndex(controls_.typeBox),
                           readText(controls_.valueEdit).toStdString());
    if (!row)
        return;
    // The row being edited is no other row of the same slot and type.
    std::vector<core::ListEntry> others = listRows(target_.list());
    if (const int edited = target_.editedRow(); edited >= 0)
        others.erase(others.begin() + edited);
    const std::string duplicate = item::duplicateAttributeWarning(
        others, selectedIndex(controls_.slotBox), selectedIndex(controls_.typeBox));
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
    writeText(controls_.statusLabel, toQString(item::attributeAddedStatus(minute, second)));
}

} // namespace ui
