// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A long paste into a multi-line box: in slices, one undo step, and 取消 takes it out again.
#include <QApplication>
#include <QClipboard>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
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

// While the slices go in, a click in another window does nothing: it could close the window
// the box is in, as the main window closes the item window.
TEST(TextBoxTest, OtherWindowsWaitForALongPaste) {
    QPushButton other(QStringLiteral("关闭"));
    other.resize(100, 40);
    other.show();
    int clicks = 0;
    QObject::connect(&other, &QPushButton::clicked, [&clicks] { ++clicks; });
    ui::TextBox box;
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    // The click comes once the progress dialog shows, which a slow paste takes to come.
    bool clickedWhileShown = false;
    QObject::connect(box.document(), &QTextDocument::contentsChanged, &box, [&] {
        auto *progress = box.findChild<QProgressDialog *>();
        if (!progress)
            return;
        progress->setMinimumDuration(0);
        if (progress->isVisible() && !clickedWhileShown) {
            clickedWhileShown = true;
            QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
        }
    });
    QApplication::clipboard()->setText(longPaste());
    box.paste();
    ASSERT_TRUE(clickedWhileShown);
    EXPECT_EQ(clicks, 0);
    // Afterwards the other window takes clicks again.
    QTest::mouseClick(other.windowHandle(), Qt::LeftButton, {}, QPoint(50, 20));
    EXPECT_EQ(clicks, 1);
}

} // namespace
