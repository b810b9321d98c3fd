// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "ui/toolkit/row_list.h"
#include "vocabulary/profile.h"
#include "vocabulary/shown_rows.h"

namespace ui {

struct MobOptionDialogControls {
    QLabel *entityLabel;
    QLabel *countLabel;
    QComboBox *optionBox;
    QLineEdit *valueEdit;
    QComboBox *valueBox; // in the edit box's place for options that take 是/否 or a choice
    QPushButton *confirmButton;
};

// Adds option lines to the option list it is handed: the options of the entity type it is
// opened for, as the profile names them. It stays open after each addition; opened to edit a
// row, it shows that row and puts the edited one in its place.
class MobOptionDialog : public QWidget {
  public:
    // entityCaption is the caption of the entity row chosen when the dialog opens, entityKey
    // its key (or the text typed there).
    MobOptionDialog(QWidget *owner, const QString &entityCaption, const std::string &entityKey,
                    const vocabulary::Profile &profile, QListWidget *optionList,
                    int editedRow = -1);

  private:
    void onMobOptionSelected();
    void onMobOptionConfirmClicked();
    // The form of the option chosen; nullptr for none, or for one no list describes.
    const vocabulary::OptionForm *chosenForm() const;
    void showEditedRow();

    MobOptionDialogControls controls_;
    vocabulary::Profile profile_;
    std::vector<vocabulary::ShownRow> rows_;
    RowTarget target_;
};

} // namespace ui
