// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/sheet_history.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace ui {
namespace {

// Each key press or click of the user starts a step of its own: what the one before changed is
// recorded first, even when no turn of the event loop came between them.
class InputBoundary : public QObject {
  public:
    explicit InputBoundary(SheetUndo *undo) : QObject(undo), undo_(undo) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *event) override {
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            undo_->flush();
            break;
        default:
            break;
        }
        return false;
    }

  private:
    SheetUndo *undo_;
};

bool isRedoKey(const QKeyEvent *key) {
    return key->matches(QKeySequence::Redo) ||
           key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
           key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

} // namespace

SheetUndo::SheetUndo(QWidget *window)
    : QObject(window), undo_(new QAction(QStringLiteral("撤销(&U)"), window)),
      redo_(new QAction(QStringLiteral("重做(&R)"), window)) {
    undo_->setObjectName(QStringLiteral("撤销菜单项"));
    undo_->setShortcut(QKeySequence::Undo);
    redo_->setObjectName(QStringLiteral("重做菜单项"));
    redo_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    window->addAction(undo_);
    window->addAction(redo_);
    connect(undo_, &QAction::triggered, this, &SheetUndo::undo);
    connect(redo_, &QAction::triggered, this, &SheetUndo::redo);
    pending_.setSingleShot(true);
    connect(&pending_, &QTimer::timeout, this, &SheetUndo::flush);
    undo_->setEnabled(false);
    redo_->setEnabled(false);
    new InputBoundary(this);
}

void SheetUndo::watch(QLineEdit *edit) {
    connect(edit, &QLineEdit::textChanged, this, [this, edit] { noteTyping(edit); });
    watchKeys(edit);
}

void SheetUndo::watch(QPlainTextEdit *box) {
    connect(box, &QPlainTextEdit::textChanged, this, [this, box] { noteTyping(box); });
    watchKeys(box);
}

void SheetUndo::watch(QComboBox *box) {
    connect(box, &QComboBox::currentIndexChanged, this, &SheetUndo::noteChange);
    // A name typed into the field may be the sheet's value, as a type no row has; typing that
    // only filters the list leaves the sheet as it was, which is no step.
    connect(box, &QComboBox::editTextChanged, this, [this, box] { noteTyping(box); });
    if (box->lineEdit())
        watchKeys(box->lineEdit());
}

void SheetUndo::watch(QListWidget *list) {
    const QAbstractItemModel *model = list->model();
    connect(model, &QAbstractItemModel::rowsInserted, this, &SheetUndo::noteChange);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &SheetUndo::noteChange);
    connect(model, &QAbstractItemModel::rowsMoved, this, &SheetUndo::noteChange);
    connect(model, &QAbstractItemModel::modelReset, this, &SheetUndo::noteChange);
    connect(model, &QAbstractItemModel::dataChanged, this, &SheetUndo::noteChange);
}

void SheetUndo::watchKeys(QWidget *field) {
    field->installEventFilter(this);
}

void SheetUndo::noteChange() {
    if (restoring_)
        return;
    changed_ = true;
    pendingMixed_ = true;
    pending_.start(0);
    undo_->setEnabled(true); // a step is on its way
}

void SheetUndo::noteTyping(QObject *box) {
    if (restoring_)
        return;
    const std::string group = std::to_string(reinterpret_cast<quintptr>(box));
    if (changed_ && pendingGroup_ != group)
        pendingMixed_ = true;
    changed_ = true;
    pendingGroup_ = group;
    pending_.start(0);
    undo_->setEnabled(true);
}

void SheetUndo::flush() {
    if (!changed_)
        return;
    changed_ = false;
    pending_.stop();
    record(pendingMixed_ ? std::string() : pendingGroup_);
    pendingGroup_.clear();
    pendingMixed_ = false;
    stateMoved();
}

bool SheetUndo::canUndo() {
    flush();
    return hasUndo();
}

bool SheetUndo::canRedo() {
    flush();
    return hasRedo();
}

void SheetUndo::undo() {
    if (!canUndo())
        return;
    stepBack();
    stateMoved();
}

void SheetUndo::redo() {
    if (!canRedo())
        return;
    stepForward();
    stateMoved();
}

void SheetUndo::whileRestoring(const std::function<void()> &write) {
    restoring_ = true;
    write();
    restoring_ = false;
    dropPendingChange();
}

void SheetUndo::dropPendingChange() {
    changed_ = false;
    pending_.stop();
    pendingGroup_.clear();
    pendingMixed_ = false;
}

void SheetUndo::stateMoved() {
    undo_->setEnabled(hasUndo());
    redo_->setEnabled(hasRedo());
    if (stateChanged_)
        stateChanged_();
}

bool SheetUndo::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::FocusOut) {
        // The next word typed into this box is a step of its own.
        flush();
        endGroup();
    } else if (event->type() == QEvent::KeyPress) {
        // The box has claimed the keys from the window's actions; they still mean the sheet.
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->matches(QKeySequence::Undo)) {
            undo();
            return true;
        }
        if (isRedoKey(key)) {
            redo();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace ui
