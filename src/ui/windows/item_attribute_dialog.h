// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QWidget>

#include "ui/windows/item_layouts.h"
#include "vocabulary/profile.h"
#include "vocabulary/shown_rows.h"

namespace ui {

// Appends attribute rows, tagged with their slot, to the item's attribute list; stays open
// for further additions.
class ItemAttributeDialog : public QWidget {
  public:
    ItemAttributeDialog(QWidget *owner, const vocabulary::Profile &profile,
                        QListWidget *attributeList);

  private:
    void onAttributeConfirmClicked();

    ItemAttributeDialogControls controls_;
    vocabulary::Profile profile_;
    std::vector<vocabulary::ShownRow> rows_;
    QListWidget *attributeList_;
};

} // namespace ui
