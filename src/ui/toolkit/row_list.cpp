// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/row_list.h"

#include <QAction>
#include <QListWidget>
#include <QMenu>

#include "core/list_entry.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"

namespace ui {
namespace {

QAction *rowAction(QListWidget *list, const char *name, const char *caption,
                   const QKeySequence &key) {
    auto *action = new QAction(QString::fromUtf8(caption), list);
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(key);
    // The keys belong to the focused list, not to the window: each list has its own.
    action->setShortcutContext(Qt::WidgetShortcut);
    action->setShortcutVisibleInContextMenu(true);
    list->addAction(action);
    return action;
}

} // namespace

void makeRowList(QListWidget *list, std::function<void(int row)> edit) {
    list->setDragDropMode(QAbstractItemView::InternalMove);
    list->setDefaultDropAction(Qt::MoveAction);
    list->setContextMenuPolicy(Qt::CustomContextMenu);

    QAction *editAction = nullptr;
    if (edit) {
        const auto editRow = [list, edit](int row) {
            if (row < 0)
                return;
            if (listRowTag(list, row) & core::rawRowTag) {
                showMessage(QStringLiteral("这一行按文件中的原样保留，不能在这里修改；"
                                           "可以删除它后重新添加。"),
                            false);
                return;
            }
            edit(row);
        };
        editAction = rowAction(list, "编辑行", "编辑(&E)…", QKeySequence(Qt::Key_F2));
        QObject::connect(editAction, &QAction::triggered, list,
                         [list, editRow] { editRow(selectedIndex(list)); });
        QObject::connect(list, &QListWidget::itemDoubleClicked, list,
                         [list, editRow](QListWidgetItem *item) { editRow(list->row(item)); });
    }
    QAction *remove = rowAction(list, "删除行", "删除(&D)", QKeySequence(Qt::Key_Delete));
    QObject::connect(remove, &QAction::triggered, list,
                     [list] { listDeleteRow(list, selectedIndex(list)); });
    QAction *up = rowAction(list, "上移行", "上移(&U)", QKeySequence(Qt::CTRL | Qt::Key_Up));
    QObject::connect(up, &QAction::triggered, list,
                     [list] { listMoveRow(list, selectedIndex(list), -1); });
    QAction *down = rowAction(list, "下移行", "下移(&N)", QKeySequence(Qt::CTRL | Qt::Key_Down));
    QObject::connect(down, &QAction::triggered, list,
                     [list] { listMoveRow(list, selectedIndex(list), 1); });
    auto *clear = new QAction(QStringLiteral("清空(&C)…"), list);
    clear->setObjectName(QStringLiteral("清空行"));
    QObject::connect(clear, &QAction::triggered, list, [list] { clearListAsking(list); });

    QObject::connect(list, &QWidget::customContextMenuRequested, list,
                     [list, editAction, remove, up, down, clear](const QPoint &at) {
                         // The row under the pointer is the one the menu is about.
                         if (QListWidgetItem *item = list->itemAt(at))
                             list->setCurrentItem(item);
                         else
                             list->clearSelection();
                         const int row = selectedIndex(list);
                         const int count = listRowCount(list);
                         QMenu menu(list);
                         if (editAction) {
                             editAction->setEnabled(row >= 0);
                             menu.addAction(editAction);
                         }
                         remove->setEnabled(row >= 0);
                         up->setEnabled(row > 0);
                         down->setEnabled(row >= 0 && row + 1 < count);
                         clear->setEnabled(count > 0);
                         menu.addActions({remove, up, down});
                         menu.addSeparator();
                         menu.addAction(clear);
                         menu.exec(list->viewport()->mapToGlobal(at));
                         for (QAction *action : {editAction, remove, up, down})
                             if (action)
                                 action->setEnabled(
                                     true); // the keys check the selection themselves
                     });
}

void clearListAsking(QListWidget *list) {
    const int count = listRowCount(list);
    if (count == 0)
        return;
    const QString name = list->accessibleName();
    const QString question =
        name.isEmpty()
            ? QStringLiteral("清空列表中的全部 %1 行吗？（可以用 Ctrl+Z 撤销）").arg(count)
            : QStringLiteral("清空“%1”中的全部 %2 行吗？（可以用 Ctrl+Z 撤销）")
                  .arg(name)
                  .arg(count);
    if (askQuestion(question))
        listClear(list);
}

RowTarget::RowTarget(QListWidget *list, int editedRow)
    : list_(list), editing_(editedRow >= 0 && editedRow < list->count()),
      edited_(editing_ ? list->model()->index(editedRow, 0) : QModelIndex()) {}

int RowTarget::editedRow() const {
    return editing_ && edited_.isValid() ? edited_.row() : -1;
}

QString RowTarget::editedText() const {
    const int row = editedRow();
    return row >= 0 ? listRowText(list_, row) : QString();
}

int RowTarget::editedTag() const {
    const int row = editedRow();
    return row >= 0 ? listRowTag(list_, row) : 0;
}

bool RowTarget::place(const QString &text, int tag, const QString &shown) {
    const int row = editedRow();
    if (row < 0) {
        if (shown.isEmpty())
            listAddRow(list_, text, tag);
        else
            listAddRow(list_, text, tag, shown);
        return false;
    }
    listReplaceRow(list_, row, text, tag, shown);
    return true;
}

} // namespace ui
