// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QWidget>

#include "core/target_server.h"
#include "droptable/drop_line.h"
#include "ui/windows/parameter_fields.h"
#include "vocabulary/profile.h"

namespace ui {

struct DropDialogControls {
    QComboBox *typeBox;
    QLabel *nameLabel;
    QLineEdit *nameEdit;
    QScrollArea *attributeBox;
    QLineEdit *amountEdit;
    QLineEdit *chanceEdit;
    QLineEdit *freeDropEdit;
    QPlainTextEdit *previewBox;
    QPushButton *addButton;
};

// Where the dialog's drop lines go.
struct DropDialogUse {
    // The server the lines are for; its release gives the item names offered.
    vocabulary::Profile profile = core::TargetServer::Mm5;
    // The row of the list the dialog changes, once, instead of adding rows.
    std::optional<int> editedRow = {};
    // The drop tables of the folder, which tell a drop table's line from an item's.
    std::vector<std::string> dropTableNames = {};
};

// Composes drop lines of every drop type and appends them to the list it is handed, showing the
// line as it will be written. It stays open after each addition; one that edits a row shows that
// row's line and closes once it is changed.
class DropDialog : public QWidget {
  public:
    DropDialog(QWidget *owner, QListWidget *dropList, DropDialogUse use);

  private:
    void onTypeChanged();
    void onDropAddClicked();
    void showLine(const droptable::DropLine &line);
    droptable::DropLine readDropLine() const;
    void showComposedLine();

    DropDialogControls controls_;
    QListWidget *dropList_;
    DropDialogUse use_;
    std::optional<int> shownType_;
    std::vector<ParameterField> attributeFields_;
};

} // namespace ui
