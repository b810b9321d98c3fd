// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ui {

// The multi-line box of every window. A long text pasted or dropped goes in a slice at a time
// under a progress dialog whose 取消 takes it out again, so the window never stops answering;
// either way the whole paste is one step of the undo history.
class TextBox : public QPlainTextEdit {
  public:
    using QPlainTextEdit::QPlainTextEdit;

    // About what the box takes in one go without the window missing a frame.
    static constexpr qsizetype sliceLength = 256 * 1024;

  protected:
    void insertFromMimeData(const QMimeData *source) override;

  private:
    void insertInSlices(const QString &text);
};

} // namespace ui
