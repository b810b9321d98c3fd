// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "ui/toolkit/row_list.h"

namespace ui {

struct MobOptionDialogControls {
    QLabel *entityLabel;
    QLabel *countLabel;
    QComboBox *optionBox;
    QLineEdit *valueEdit;
    QPushButton *confirmButton;
};

// Adds option lines to the option list it is handed: the general options and those of the
// entity it is opened for. It stays open after each addition; opened to edit a row, it shows
// that row and puts the edited one in its place.
class MobOptionDialog : public QWidget {
  public:
    // entityCaption is the caption of the entity row selected when the dialog opens.
    MobOptionDialog(QWidget *owner, const QString &entityCaption, QListWidget *optionList,
                    int editedRow = -1);

  private:
    void onMobOptionDialogCreated(const QString &entityCaption);
    void onMobOptionConfirmClicked();
    void showEditedRow();

    MobOptionDialogControls controls_;
    RowTarget target_;
};

} // namespace ui
