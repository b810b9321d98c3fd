// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long paste into a multi-line box: in slices, one undo step, and 取消 takes it out again.
#include <QApplication>
#include <QClipboard>
#include <QProgressDialog>
#include <QTextCursor>

#include <gtest/gtest.h>

#include "ui/toolkit/text_box.h"
#include "ui/toolkit/widgets.h"

namespace {

// More than three slices of CR LF lines, as a config copied from a Windows editor.
QString longPaste() {
    QString text;
    for (int i = 0; text.size() < 3 * ui::TextBox::sliceLength + 100; ++i)
        text += QStringLiteral("&7传说中的宝刀 %1\r\n").arg(i);
    return text;
}

// A box holding "before[selected]after", with the middle selected.
void selectMiddle(ui::TextBox &box) {
    box.setPlainText(QStringLiteral("before[selected]after"));
    QTextCursor cursor = box.textCursor();
    cursor.setPosition(6);
    cursor.setPosition(16, QTextCursor::KeepAnchor);
    box.setTextCursor(cursor);
}

TEST(TextBoxTest, ALongPasteReplacesTheSelectionAsOneUndoStep) {
    for (const QString &pasted : {QStringLiteral("short\r\ntext"), longPaste()}) {
        SCOPED_TRACE(pasted.size());
        ui::TextBox box;
        box.show();
        selectMiddle(box);
        QApplication::clipboard()->setText(pasted);
        box.paste();
        const QString lf = ui::withLfLineEnds(pasted);
        EXPECT_EQ(box.toPlainText(), QStringLiteral("before") + lf + QStringLiteral("after"));
        EXPECT_EQ(box.textCursor().position(), 6 + lf.size());
        EXPECT_FALSE(box.isReadOnly());
        box.undo();
        EXPECT_EQ(box.toPlainText(), QStringLiteral("before[selected]after"));
    }
}

TEST(TextBoxTest, CancellingALongPasteLeavesTheBoxAsItWas) {
    ui::TextBox box;
    box.show();
    selectMiddle(box);
    // The user presses 取消 as soon as the first slice is in.
    QObject::connect(box.document(), &QTextDocument::contentsChanged, &box, [&box] {
        if (auto *progress = box.findChild<QProgressDialog *>())
            progress->cancel();
    });
    QApplication::clipboard()->setText(longPaste());
    box.paste();
    EXPECT_EQ(box.toPlainText(), QStringLiteral("before[selected]after"));
    EXPECT_EQ(box.textCursor().selectedText(), QStringLiteral("[selected]"));
    EXPECT_FALSE(box.isReadOnly());
}

} // namespace
