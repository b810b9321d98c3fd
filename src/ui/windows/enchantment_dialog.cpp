// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/enchantment_dialog.h"

#include "item/enchantment_types.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {

EnchantmentDialog::EnchantmentDialog(QWidget *owner, const vocabulary::Profile &profile,
                                     QListWidget *enchantmentList, int editedRow)
    : QWidget(owner), profile_(profile),
      rows_(vocabulary::shownRows(vocabulary::List::Enchantments, profile)),
      target_(enchantmentList, editedRow) {
    setObjectName(QStringLiteral("EnchantmentDialog"));
    setUpWindow(this, enchantmentDialogSpec);
    controls_ = buildControls<EnchantmentDialogControls>(this, enchantmentDialogControls);
    makeGrowable(this, enchantmentDialogGrowth);
    fillRows(controls_.enchantmentBox, rows_);
    setSelectedIndex(controls_.enchantmentBox, -1);
    makeFilterable(controls_.enchantmentBox);
    connect(controls_.enchantmentBox, &QComboBox::currentIndexChanged, this,
            &EnchantmentDialog::onEnchantmentSelected);
    connect(controls_.confirmButton, &QPushButton::clicked, this,
            &EnchantmentDialog::onEnchantmentConfirmClicked);
    pressOnEnter(controls_.levelEdit, controls_.confirmButton);
    if (target_.editing()) {
        writeText(this, QStringLiteral("Veltrane-修改附魔"));
        const int row = comboRowOfKey(controls_.enchantmentBox, target_.editedText());
        setSelectedIndex(controls_.enchantmentBox, row);
        if (row < 0 && controls_.enchantmentBox->isEditable())
            controls_.enchantmentBox->setEditText(target_.editedText()); // a name no row has
        writeText(controls_.levelEdit, QString::number(target_.editedTag()));
    }
}

void EnchantmentDialog::onEnchantmentSelected() {
    if (const vocabulary::ShownRow *row = chosenRow(controls_.enchantmentBox, rows_))
        writeText(controls_.highestLevelLabel, QString::number(row->term->highestLevel));
}

void EnchantmentDialog::onEnchantmentConfirmClicked() {
    const vocabulary::ShownRow *row = chosenRow(controls_.enchantmentBox, rows_);
    // A name typed that is no row is added as typed, and the user told so.
    const std::string typed = row ? std::string() : chosenKey(controls_.enchantmentBox);
    const auto added = rowToPlace(item::enchantmentRow(
        row ? std::string(row->key) : typed, toDomainText(readText(controls_.levelEdit))));
    if (!added)
        return;
    const bool replaced = target_.place(toQString(added->text), added->tag,
                                        toQString(item::enchantmentListText(*added)));
    if (!typed.empty())
        tellTypedName(QStringLiteral("附魔类型"), typed, profile_);
    if (replaced)
        close();
}

} // namespace ui
