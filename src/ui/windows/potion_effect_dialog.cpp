// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/potion_effect_dialog.h"

#include <string>

#include "item/potion_effects.h"
#include "ui/toolkit/colour_picker.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {

PotionEffectDialog::PotionEffectDialog(QWidget *owner, const vocabulary::Profile &profile,
                                       QListWidget *effectList,
                                       std::optional<item::RgbColour> &potionColour,
                                       std::function<void()> colourChanged, int editedRow)
    : QWidget(owner), profile_(profile),
      effects_(vocabulary::shownRows(vocabulary::List::PotionEffects, profile)),
      target_(effectList, editedRow), potionColour_(potionColour),
      colourChanged_(std::move(colourChanged)) {
    setObjectName(QStringLiteral("PotionEffectDialog"));
    setUpWindow(this, potionEffectDialogSpec);
    controls_ = buildControls<PotionEffectDialogControls>(this, potionEffectDialogControls);
    makeGrowable(this, potionEffectDialogGrowth);
    const PotionEffectDialogControls &c = controls_;
    // The key in the caption lets the user find an effect by either name.
    std::vector<vocabulary::ShownRow> shown = effects_;
    showKeysInCaptions(shown);
    fillRows(c.effectBox, shown);
    setSelectedIndex(c.effectBox, -1);
    makeFilterable(c.effectBox);
    connect(c.secondsEdit, &QLineEdit::textChanged, this, &PotionEffectDialog::onSecondsEdited);
    connect(c.colourButton, &QPushButton::clicked, this, &PotionEffectDialog::onColourClicked);
    connect(c.clearColourButton, &QPushButton::clicked, this,
            &PotionEffectDialog::onClearColourClicked);
    connect(c.confirmButton, &QPushButton::clicked, this,
            &PotionEffectDialog::onEffectConfirmClicked);
    pressOnEnter(c.secondsEdit, c.confirmButton);
    pressOnEnter(c.levelEdit, c.confirmButton);
    showColour();
    if (!target_.editing())
        return;
    writeText(this, QStringLiteral("Veltrane-修改药水效果"));
    if (const auto fields =
            item::potionEffectFields({toDomainText(target_.editedText()), target_.editedTag()})) {
        const int row = comboRowOfKey(c.effectBox, toQString(fields->type));
        setSelectedIndex(c.effectBox, row);
        if (row < 0 && c.effectBox->isEditable())
            c.effectBox->setEditText(toQString(fields->type)); // a name no row has
        writeText(c.secondsEdit, toQString(fields->seconds));
        writeText(c.levelEdit, toQString(fields->level));
    }
}

void PotionEffectDialog::onSecondsEdited() {
    const std::optional<std::int32_t> ticks =
        item::potionEffectTicks(readText(controls_.secondsEdit).toStdString());
    writeText(controls_.ticksLabel, ticks ? QStringLiteral("= %1 刻").arg(*ticks) : QString());
}

void PotionEffectDialog::onColourClicked() {
    const QColor initial =
        potionColour_ ? QColor(potionColour_->red, potionColour_->green, potionColour_->blue)
                      : QColor(Qt::white);
    const std::optional<QColor> chosen =
        pickColour(this, initial, QStringLiteral("Veltrane-选择药水颜色"));
    if (!chosen)
        return;
    potionColour_ = item::RgbColour{static_cast<std::uint8_t>(chosen->red()),
                                    static_cast<std::uint8_t>(chosen->green()),
                                    static_cast<std::uint8_t>(chosen->blue())};
    showColour();
    colourChanged_();
}

void PotionEffectDialog::onClearColourClicked() {
    potionColour_.reset();
    showColour();
    colourChanged_();
}

void PotionEffectDialog::onEffectConfirmClicked() {
    const PotionEffectDialogControls &c = controls_;
    const vocabulary::ShownRow *effect = chosenRow(c.effectBox, effects_);
    // A name typed that is no row is added as typed, and the user told so.
    const std::string typed = effect ? std::string() : chosenKey(c.effectBox);
    const std::optional<core::ListEntry> row = rowToPlace(item::potionEffectRow(
        effect ? std::string(effect->key) : typed, readText(c.secondsEdit).toStdString(),
        readText(c.levelEdit).toStdString(), profile_));
    if (!row)
        return;
    const bool replaced =
        target_.place(toQString(row->text), row->tag, toQString(item::potionEffectListText(*row)));
    if (!typed.empty())
        tellTypedName(QStringLiteral("效果类型"), typed, profile_);
    if (replaced)
        close();
}

void PotionEffectDialog::showColour() {
    const PotionEffectDialogControls &c = controls_;
    if (!potionColour_) {
        writeText(c.colourButton, QStringLiteral("默认"));
        setButtonIcon(c.colourButton, QIcon());
        return;
    }
    writeText(c.colourButton, toQString(item::formatRgbColour(*potionColour_)));
    setButtonIcon(c.colourButton, colourSwatch(QColor(potionColour_->red, potionColour_->green,
                                                      potionColour_->blue)));
}

} // namespace ui
