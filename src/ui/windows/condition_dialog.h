// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "skill/condition_line.h"
#include "ui/windows/parameter_fields.h"
#include "vocabulary/profile.h"

namespace ui {

struct ConditionDialogControls {
    QComboBox *conditionBox;
    QLineEdit *freeConditionEdit;
    QScrollArea *parameterBox;
    QComboBox *actionBox;
    QLabel *actionValueLabel;
    QLineEdit *actionValueEdit;
    QPlainTextEdit *previewBox;
    QPushButton *addButton;
};

// Composes condition lines from the catalogue and appends them to the list it is handed, showing
// the line as it will be written. It stays open after each addition; given a row of the list
// (editedRow), it shows that row's line instead and closes once the row is changed. Fields that
// take an entity type, a potion effect or an item name offer the profile's names.
class ConditionDialog : public QWidget {
  public:
    ConditionDialog(QWidget *owner, QListWidget *conditionList, std::optional<int> editedRow,
                    const vocabulary::Profile &profile);

  private:
    void onConditionChanged();
    void onActionChanged();
    void onConditionAddClicked();
    void showLine(const skill::ConditionLine &line);
    skill::ConditionLine readConditionLine() const;
    void showComposedLine();

    ConditionDialogControls controls_;
    QListWidget *conditionList_;
    std::optional<int> editedRow_;
    vocabulary::Profile profile_;
    std::optional<int> shownCondition_;
    std::vector<ParameterField> parameterFields_;
};

} // namespace ui
