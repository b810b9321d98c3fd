// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QWidget>

#include "ui/toolkit/row_list.h"
#include "ui/windows/item_layouts.h"
#include "vocabulary/profile.h"
#include "vocabulary/shown_rows.h"

namespace ui {

// Appends banner layers to the end of the item's layer list, which is the order the game
// paints them in; stays open for further additions. Opened to edit a row, it shows that row
// and puts the edited one in its place.
class BannerLayerDialog : public QWidget {
  public:
    BannerLayerDialog(QWidget *owner, const vocabulary::Profile &profile, QListWidget *layerList,
                      int editedRow = -1);

  private:
    void onLayerConfirmClicked();

    BannerLayerDialogControls controls_;
    vocabulary::Profile profile_;
    std::vector<vocabulary::ShownRow> patterns_;
    RowTarget target_;
};

} // namespace ui
