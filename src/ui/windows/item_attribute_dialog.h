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

// Appends attribute rows, tagged with their slot, to the item's attribute list; stays open
// for further additions. Opened to edit a row, it shows that row and puts the edited one in
// its place.
class ItemAttributeDialog : public QWidget {
  public:
    ItemAttributeDialog(QWidget *owner, const vocabulary::Profile &profile,
                        QListWidget *attributeList, int editedRow = -1);

  private:
    void onAttributeConfirmClicked();
    void showEditedRow();

    ItemAttributeDialogControls controls_;
    vocabulary::Profile profile_;
    std::vector<vocabulary::ShownRow> rows_;
    RowTarget target_;
};

} // namespace ui
