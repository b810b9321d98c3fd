// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include <QWidget>

#include "item/rgb_colour.h"
#include "ui/toolkit/row_list.h"
#include "ui/windows/item_layouts.h"
#include "vocabulary/profile.h"
#include "vocabulary/shown_rows.h"

namespace ui {

// Appends potion effect rows to the item's effect list and sets the item's potion colour;
// stays open for further additions. The colour belongs to the item window, which hears of
// every change through colourChanged.
// Opened to edit a row, it shows that row and puts the edited one in its place.
class PotionEffectDialog : public QWidget {
  public:
    PotionEffectDialog(QWidget *owner, const vocabulary::Profile &profile, QListWidget *effectList,
                       std::optional<item::RgbColour> &potionColour,
                       std::function<void()> colourChanged, int editedRow = -1);

  private:
    void onSecondsEdited();
    void onColourClicked();
    void onClearColourClicked();
    void onEffectConfirmClicked();
    void showColour();

    PotionEffectDialogControls controls_;
    vocabulary::Profile profile_;
    std::vector<vocabulary::ShownRow> effects_;
    RowTarget target_;
    std::optional<item::RgbColour> &potionColour_;
    std::function<void()> colourChanged_;
};

} // namespace ui
