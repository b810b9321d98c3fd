// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/banner_layer_dialog.h"

#include <optional>
#include <string>

#include "item/banner_patterns.h"
#include "ui/toolkit/widgets.h"

namespace ui {

BannerLayerDialog::BannerLayerDialog(QWidget *owner, QListWidget *layerList, int editedRow)
    : QWidget(owner), target_(layerList, editedRow) {
    setObjectName(QStringLiteral("BannerLayerDialog"));
    setUpWindow(this, bannerLayerDialogSpec);
    controls_ = buildControls<BannerLayerDialogControls>(this, bannerLayerDialogControls);
    makeGrowable(this, bannerLayerDialogGrowth);
    const BannerLayerDialogControls &c = controls_;
    for (const item::DyeColour &dye : item::dyeColours)
        comboAddRow(c.colourBox, toQString(dye.caption),
                    colourSwatch(QColor(dye.swatch.red, dye.swatch.green, dye.swatch.blue)));
    for (const item::BannerPattern &pattern : item::bannerPatterns)
        comboAddRow(c.patternBox, toQString(std::string(pattern.caption) + " (" +
                                            std::string(pattern.modernKey) + ")"));
    makeFilterable(c.patternBox);
    connect(c.confirmButton, &QPushButton::clicked, this,
            &BannerLayerDialog::onLayerConfirmClicked);
    if (!target_.editing())
        return;
    writeText(this, QStringLiteral("Veltrane-修改旗帜图案"));
    if (const auto fields =
            item::bannerLayerFields({toDomainText(target_.editedText()), target_.editedTag()})) {
        setSelectedIndex(c.colourBox, int(fields->first));
        setSelectedIndex(c.patternBox, int(fields->second));
    }
}

void BannerLayerDialog::onLayerConfirmClicked() {
    const std::optional<core::ListEntry> row = item::bannerLayerRow(
        selectedIndex(controls_.colourBox), selectedIndex(controls_.patternBox));
    if (row &&
        target_.place(toQString(row->text), row->tag, toQString(item::bannerLayerListText(*row))))
        close();
}

} // namespace ui
