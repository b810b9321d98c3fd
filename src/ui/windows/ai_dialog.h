// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "mob/row_outcome.h"
#include "ui/toolkit/row_list.h"
#include "vocabulary/ai_selectors.h"
#include "vocabulary/profile.h"
#include "vocabulary/shown_rows.h"

namespace ui {

struct AiDialogControls {
    QComboBox *goalBox;
    QLabel *goalPriorityLabel;
    QLineEdit *goalPriorityEdit;
    QPushButton *goalAddButton;
    QComboBox *targetBox;
    QLabel *targetPriorityLabel;
    QLineEdit *targetPriorityEdit;
    QPushButton *targetAddButton;
};

// Adds goal and target lines to the AI list it is handed, each with its priority where the
// profile's plugin takes one (MythicMobs 5 takes the order of the list instead). It stays open
// after each addition; opened to edit a row, it shows that row in its half and puts the edited
// one in its place.
class AiDialog : public QWidget {
  public:
    AiDialog(QWidget *owner, const vocabulary::Profile &profile, QListWidget *aiList,
             int editedRow = -1);

  private:
    // The goal and the target 添加 differ only in their controls and their list.
    void onAiLineAddClicked(vocabulary::AiList list, const QComboBox *keys,
                            const QLineEdit *priority);
    void showEditedRow();

    AiDialogControls controls_;
    vocabulary::Profile profile_;
    std::vector<vocabulary::ShownRow> goals_, targets_;
    RowTarget target_;
};

} // namespace ui
