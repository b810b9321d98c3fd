// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/banner_layer_dialog.h"

#include <optional>
#include <string>

#include "item/banner_patterns.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {

BannerLayerDialog::BannerLayerDialog(QWidget *owner, const vocabulary::Profile &profile,
                                     QListWidget *layerList, int editedRow)
    : QWidget(owner), profile_(profile),
      patterns_(vocabulary::shownRows(vocabulary::List::BannerPatterns, profile)),
      target_(layerList, editedRow) {
    setObjectName(QStringLiteral("BannerLayerDialog"));
    setUpWindow(this, bannerLayerDialogSpec);
    controls_ = buildControls<BannerLayerDialogControls>(this, bannerLayerDialogControls);
    makeGrowable(this, bannerLayerDialogGrowth);
    const BannerLayerDialogControls &c = controls_;
    for (const item::DyeColour &dye : item::dyeColours)
        comboAddRow(c.colourBox, toQString(dye.caption),
                    colourSwatch(QColor(dye.swatch.red, dye.swatch.green, dye.swatch.blue)));
    // The key in the caption lets the user find a pattern by either name.
    std::vector<vocabulary::ShownRow> shown = patterns_;
    showKeysInCaptions(shown);
    fillRows(c.patternBox, shown);
    setSelectedIndex(c.patternBox, -1);
    makeFilterable(c.patternBox);
    connect(c.confirmButton, &QPushButton::clicked, this,
            &BannerLayerDialog::onLayerConfirmClicked);
    if (!target_.editing())
        return;
    writeText(this, QStringLiteral("Veltrane-修改旗帜图案"));
    if (const auto fields =
            item::bannerLayerFields({toDomainText(target_.editedText()), target_.editedTag()})) {
        setSelectedIndex(c.colourBox, int(fields->first));
        const QString pattern = toQString(fields->second);
        const int row = comboRowOfKey(c.patternBox, pattern);
        setSelectedIndex(c.patternBox, row);
        if (row < 0 && c.patternBox->isEditable())
            c.patternBox->setEditText(pattern); // a name no row has
    }
}

void BannerLayerDialog::onLayerConfirmClicked() {
    const vocabulary::ShownRow *pattern = chosenRow(controls_.patternBox, patterns_);
    // A name typed that is no row is added as typed, and the user told so.
    const std::string typed = pattern ? std::string() : chosenKey(controls_.patternBox);
    const std::optional<core::ListEntry> row = item::bannerLayerRow(
        selectedIndex(controls_.colourBox), pattern ? std::string(pattern->key) : typed, profile_);
    if (!row)
        return;
    const bool replaced =
        target_.place(toQString(row->text), row->tag, toQString(item::bannerLayerListText(*row)));
    if (!typed.empty())
        tellTypedName(QStringLiteral("图案样式"), typed, profile_);
    if (replaced)
        close();
}

} // namespace ui
