// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include <QPersistentModelIndex>
#include <QString>

class QListWidget;

// The rows of a sheet's list box, as a desktop editor offers them.
namespace ui {

// Makes every row of the list editable, movable and removable beside its buttons: a double
// click, F2 or 编辑 call edit with the row; Delete or 删除 removes the selected row; Ctrl+↑ and
// Ctrl+↓, 上移 and 下移, or a drag move it; 清空 asks first. The context menu offers them all.
// Without edit, rows are moved and removed only; so are rows the file holds as something the
// sheet cannot show (core::rawRowTag), which are kept as they are.
void makeRowList(QListWidget *list, std::function<void(int row)> edit = {});

// Removes every row once the user agrees; an empty list asks nothing.
void clearListAsking(QListWidget *list);

// Where a dialog puts the row it composes: at the end of its list, or, when it was opened to
// edit a row, in that row's place. The row is followed while it moves; if it was removed in the
// meantime, the composed row is added at the end.
class RowTarget {
  public:
    explicit RowTarget(QListWidget *list, int editedRow = -1);

    bool editing() const { return editing_; }
    QListWidget *list() const { return list_; }
    // Where the edited row stands now; -1 when none is edited or it was removed.
    int editedRow() const;
    // The text and tag of the edited row as it is held (not as shown); empty and 0 when none.
    QString editedText() const;
    int editedTag() const;

    // Adds or replaces the row; true when it replaced the edited one.
    bool place(const QString &text, int tag, const QString &shown = {});

  private:
    QListWidget *list_;
    bool editing_;
    QPersistentModelIndex edited_;
};

} // namespace ui
