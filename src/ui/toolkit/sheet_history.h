// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <utility>

#include <QObject>
#include <QTimer>

#include "document/history.h"

class QAction;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QWidget;

namespace ui {

// Undo and redo of what a window's controls hold, for any sheet type; SheetHistory<State> below
// keeps the states. The controls it watches report their changes, and once the user's key press
// or click that made them is over (at the next one, or when the event loop is idle) the sheet is
// read and recorded as one step: the rows 清空 removes, or a row a drag moved, undo in one.
// Typing into one box is one step until the box loses the focus.
// Ctrl+Z and Ctrl+Shift+Z (or Ctrl+Y) undo and redo the sheet wherever the focus is in the
// window, also in a watched box, whose own undo would know its text alone.
class SheetUndo : public QObject {
  public:
    // The actions are the window's, so their keys work anywhere in it; a menu may show them too.
    explicit SheetUndo(QWidget *window);

    void watch(QLineEdit *edit);
    void watch(QPlainTextEdit *box);
    void watch(QComboBox *box);
    void watch(QListWidget *list);
    // Something no watched control shows changed, such as a colour the window keeps.
    void noteChange();

    QAction *undoAction() const { return undo_; }
    QAction *redoAction() const { return redo_; }
    // Called whenever the sheet's state in the history moves or the saved state changes: a
    // step recorded, undone or redone, a save, a new sheet.
    void onStateChanged(std::function<void()> changed) { stateChanged_ = std::move(changed); }

    // Records a change that still waits for its event to end; the history is then up to date.
    void flush();
    bool canUndo();
    bool canRedo();
    void undo();
    void redo();

  protected:
    virtual void record(const std::string &group) = 0;
    virtual bool hasUndo() const = 0;
    virtual bool hasRedo() const = 0;
    // Moves the history and puts its state back into the controls.
    virtual void stepBack() = 0;
    virtual void stepForward() = 0;
    virtual void endGroup() = 0;

    // Controls rewritten by the window itself report no change while this runs.
    void whileRestoring(const std::function<void()> &write);
    // What the controls reported since the last record is no step: the history was set anew.
    void dropPendingChange();
    void stateMoved();

  private:
    void noteTyping(QObject *box);
    void watchKeys(QWidget *field);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QAction *undo_;
    QAction *redo_;
    QTimer pending_; // records the change once the event loop turns
    bool changed_ = false;
    std::string pendingGroup_;
    bool pendingMixed_ = false;
    bool restoring_ = false;
    std::function<void()> stateChanged_;
};

// The history of one window's sheet: read gives the sheet as its controls hold it, write puts a
// sheet back into them.
template <class State> class SheetHistory final : public SheetUndo {
  public:
    SheetHistory(QWidget *window, std::function<State()> read,
                 std::function<void(const State &)> write)
        : SheetUndo(window), read_(std::move(read)), write_(std::move(write)), history_(read_()) {}

    // The controls hold a new sheet, or one just opened: a history of its own starts, saved.
    void reset() {
        history_.reset(read_());
        dropPendingChange();
        stateMoved();
    }
    // What the controls hold is what the file now holds; first recorded if it is a change, as
    // when a save took in what others changed on disk.
    void markClean() {
        flush();
        history_.markClean();
        stateMoved();
    }
    // Whether the controls hold the sheet as last saved or opened; undoing back to it counts.
    bool isClean() {
        flush();
        return history_.isClean();
    }
    // The sheet as last saved or opened; nothing when the steps that led to it were undone and
    // replaced.
    const State *savedState() {
        flush();
        return history_.saved();
    }
    // Changes every state of the history alike and shows the current one: the same sheet,
    // shown another way (document::History::changeEveryState).
    template <class Change> void changeEveryState(Change change) {
        flush();
        history_.changeEveryState(change);
        whileRestoring([this] { write_(history_.current()); });
        stateMoved();
    }

  protected:
    void record(const std::string &group) override { history_.record(read_(), group); }
    bool hasUndo() const override { return history_.canUndo(); }
    bool hasRedo() const override { return history_.canRedo(); }
    void stepBack() override {
        whileRestoring([this] { write_(history_.undo()); });
    }
    void stepForward() override {
        whileRestoring([this] { write_(history_.redo()); });
    }
    void endGroup() override { history_.closeGroup(); }

  private:
    std::function<State()> read_;
    std::function<void(const State &)> write_;
    document::History<State> history_;
};

} // namespace ui
