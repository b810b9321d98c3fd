// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/entry_choice_dialog.h"

#include <QApplication>
#include <QKeyEvent>

#include "ui/toolkit/widgets.h"

namespace ui {

EntryChoiceDialog::EntryChoiceDialog(QWidget *owner, const std::vector<QString> &rows,
                                     std::function<void(int row)> chosen)
    : QWidget(owner), chosen_(std::move(chosen)) {
    setObjectName(QStringLiteral("EntryChoiceDialog"));
    setUpWindow(this, entryChoiceSpec);
    controls_ = buildControls<EntryChoiceControls>(this, entryChoiceControls);
    controls_.filterBox->setPlaceholderText(QStringLiteral("输入编号、类型或显示名称筛选"));
    controls_.filterBox->setAccessibleName(QStringLiteral("筛选条目"));
    controls_.filterBox->setClearButtonEnabled(true);
    // A file of thousands of entries lists at once when no row is measured on its own.
    controls_.entryList->setUniformItemSizes(true);
    makeGrowable(this, entryChoiceGrowth);
    for (const QString &row : rows)
        listAddRow(controls_.entryList, row, 0);
    setSelectedIndex(controls_.entryList, rows.empty() ? -1 : 0);
    connect(controls_.filterBox, &QLineEdit::textChanged, this, &EntryChoiceDialog::filter);
    connect(controls_.filterBox, &QLineEdit::returnPressed, this, &EntryChoiceDialog::choose);
    controls_.filterBox->installEventFilter(this);
    // Activation is Enter and, on most systems, a double click; the double click is bound
    // too for the systems where a single click activates.
    connect(controls_.entryList, &QListWidget::itemActivated, this, &EntryChoiceDialog::choose);
    connect(controls_.entryList, &QListWidget::itemDoubleClicked, this, &EntryChoiceDialog::choose);
    connect(controls_.openButton, &QPushButton::clicked, this, &EntryChoiceDialog::choose);
    connect(controls_.cancelButton, &QPushButton::clicked, this, &QWidget::close);
    controls_.openButton->setDefault(true);
    controls_.filterBox->setFocus();
}

void EntryChoiceDialog::filter(const QString &text) {
    QListWidget *list = controls_.entryList;
    int firstShown = -1;
    for (int row = 0; row < list->count(); ++row) {
        const bool shown = list->item(row)->text().contains(text, Qt::CaseInsensitive);
        list->setRowHidden(row, !shown);
        if (shown && firstShown < 0)
            firstShown = row;
    }
    const int selected = selectedIndex(list);
    if (selected < 0 || list->isRowHidden(selected))
        setSelectedIndex(list, firstShown);
}

// The arrow keys and page keys in the filter box move through the rows, as in a search field.
bool EntryChoiceDialog::eventFilter(QObject *watched, QEvent *event) {
    if (watched == controls_.filterBox && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            QApplication::sendEvent(controls_.entryList, event);
            return true;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EntryChoiceDialog::choose() {
    const int row = selectedIndex(controls_.entryList);
    if (row < 0 || controls_.entryList->isRowHidden(row) || !chosen_)
        return;
    // Once: a double click also activates.
    const std::function<void(int)> chosen = std::exchange(chosen_, nullptr);
    close();
    chosen(row);
}

} // namespace ui
