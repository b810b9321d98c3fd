// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/enchantment_dialog.h"

#include "item/enchantment_types.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {

EnchantmentDialog::EnchantmentDialog(QWidget *owner, const vocabulary::Profile &profile,
                                     QListWidget *enchantmentList)
    : QWidget(owner), profile_(profile),
      rows_(vocabulary::shownRows(vocabulary::List::Enchantments, profile)),
      enchantmentList_(enchantmentList) {
    setObjectName(QStringLiteral("EnchantmentDialog"));
    setUpWindow(this, enchantmentDialogSpec);
    controls_ = buildControls<EnchantmentDialogControls>(this, enchantmentDialogControls);
    fillRows(controls_.enchantmentBox, rows_);
    setSelectedIndex(controls_.enchantmentBox, -1);
    makeFilterable(controls_.enchantmentBox);
    connect(controls_.enchantmentBox, &QComboBox::currentIndexChanged, this,
            &EnchantmentDialog::onEnchantmentSelected);
    connect(controls_.confirmButton, &QPushButton::clicked, this,
            &EnchantmentDialog::onEnchantmentConfirmClicked);
    pressOnEnter(controls_.levelEdit, controls_.confirmButton);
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
    listAddRow(enchantmentList_, toQString(added->text), added->tag);
    if (!typed.empty())
        tellTypedName(QStringLiteral("附魔类型"), typed, profile_);
}

} // namespace ui
