// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/text_box.h"

#include <QMimeData>
#include <QProgressDialog>
#include <QTextCursor>

namespace ui {

void TextBox::insertFromMimeData(const QMimeData *source) {
    if (isReadOnly() || !source || !source->hasText() || source->text().size() <= sliceLength) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    insertInSlices(source->text());
}

void TextBox::insertInSlices(const QString &text) {
    QProgressDialog progress(QStringLiteral("正在粘贴…"), QStringLiteral("取消"), 0, 100, this);
    progress.setWindowTitle(QStringLiteral("Veltrane"));
    // Every window waits, not only this box's: another could close it while the loop runs.
    progress.setWindowModality(Qt::ApplicationModal);
    progress.setMinimumDuration(500);
    // The user's edits would land between the slices and split the paste's undo step.
    setReadOnly(true);
    QTextCursor cursor = textCursor(); // the first slice replaces the selection
    const int selectionAnchor = cursor.anchor();
    const int selectionEnd = cursor.position();
    bool cancelled = false;
    for (qsizetype done = 0; done < text.size();) {
        // Slices end after a line end, so that none splits a CR LF.
        const qsizetype lineEnd = text.indexOf(QLatin1Char('\n'), done + sliceLength);
        const qsizetype end = lineEnd < 0 ? text.size() : lineEnd + 1;
        if (done == 0)
            cursor.beginEditBlock();
        else
            cursor.joinPreviousEditBlock();
        cursor.insertText(text.sliced(done, end - done));
        cursor.endEditBlock();
        done = end;
        progress.setValue(static_cast<int>(done * 100 / text.size()));
        if (progress.wasCanceled()) {
            cancelled = true;
            break;
        }
    }
    setReadOnly(false);
    if (cancelled) {
        // The slices so far go; the text they replaced comes back, selected as it was.
        undo();
        cursor.setPosition(selectionAnchor);
        cursor.setPosition(selectionEnd, QTextCursor::KeepAnchor);
        setTextCursor(cursor);
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
}

} // namespace ui
