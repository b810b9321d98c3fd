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

// Appends enchantment rows, tagged with their level, to the item's enchantment list. Not
// modal while it adds: the item window stays usable beside it. Opened to edit a row, it shows
// that row and puts the edited one in its place.
class EnchantmentDialog : public QWidget {
  public:
    EnchantmentDialog(QWidget *owner, const vocabulary::Profile &profile,
                      QListWidget *enchantmentList, int editedRow = -1);

  private:
    void onEnchantmentSelected();
    void onEnchantmentConfirmClicked();

    EnchantmentDialogControls controls_;
    vocabulary::Profile profile_;
    std::vector<vocabulary::ShownRow> rows_;
    RowTarget target_;
};

} // namespace ui
