// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include "ui/toolkit/row_list.h"
#include "ui/windows/item_layouts.h"

namespace ui {

// Appends attribute rows, tagged with their slot, to the item's attribute list; stays open
// for further additions. Opened to edit a row, it shows that row and puts the edited one in
// its place.
class ItemAttributeDialog : public QWidget {
  public:
    ItemAttributeDialog(QWidget *owner, QListWidget *attributeList, int editedRow = -1);

  private:
    void onAttributeConfirmClicked();
    void showEditedRow();

    ItemAttributeDialogControls controls_;
    RowTarget target_;
};

} // namespace ui
