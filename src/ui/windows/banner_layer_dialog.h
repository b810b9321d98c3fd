// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "ui/toolkit/row_list.h"
#include "ui/windows/item_layouts.h"

namespace ui {

// Appends banner layers to the end of the item's layer list, which is the order the game
// paints them in; stays open for further additions. Opened to edit a row, it shows that row
// and puts the edited one in its place.
class BannerLayerDialog : public QWidget {
  public:
    BannerLayerDialog(QWidget *owner, QListWidget *layerList, int editedRow = -1);

  private:
    void onLayerConfirmClicked();

    BannerLayerDialogControls controls_;
    RowTarget target_;
};

} // namespace ui
