// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A config longer than one slice reaches the preview piece by piece and arrives whole.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include "ui/toolkit/text_box.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/preview_window.h"
#include "ui_fixture.h"

namespace {

// Three slices and a bit of CR LF lines, Chinese among them, as the generators write them.
QString longConfig() {
    QString text;
    for (int i = 0; text.size() < 3 * ui::TextBox::sliceLength + 100; ++i)
        text += QStringLiteral("  - <target.name>被骷髅之王击杀了 %1\r\n").arg(i);
    return text;
}

void waitUntilLoaded(const ui::PreviewWindow &window) {
    for (int round = 0; window.isLoading() && round < 1000; ++round)
        QApplication::processEvents();
}

TEST(PreviewLoadingTest, ShowsTheFirstLinesAtOnceAndEndsWithTheWholeConfig) {
    const QString config = longConfig();
    const QString expected = QString(config).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ui::PreviewWindow window(nullptr, "MobPreviewWindow", ui::mobPreviewSpec, config);
    window.show();
    auto *box = testsupport::control<QPlainTextEdit>(&window, "编辑框1");

    ASSERT_TRUE(window.isLoading());
    const QString first = box->toPlainText();
    EXPECT_GE(first.size(), ui::TextBox::sliceLength);
    EXPECT_TRUE(expected.startsWith(first) && first.endsWith(u'\n')); // whole lines only
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_TRUE(window.windowTitle().startsWith(u"Veltrane-预览配置 怪物（正在载入 "))
        << window.windowTitle().toStdString();

    waitUntilLoaded(window);
    ASSERT_FALSE(window.isLoading());
    EXPECT_EQ(box->toPlainText(), expected);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Veltrane-预览配置 怪物"));
    EXPECT_TRUE(box->isReadOnly());
}

// The window goes when it is closed, in the middle of loading, and takes its loading along.
TEST(PreviewLoadingTest, ClosingWhileLoadingStopsIt) {
    QPointer<ui::PreviewWindow> window =
        new ui::PreviewWindow(nullptr, "ItemPreviewWindow", ui::itemPreviewSpec, longConfig());
    ui::openWindow(window, false);
    ASSERT_TRUE(window->isLoading());
    window->close();
    for (int round = 0; window && round < 100; ++round)
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    QApplication::processEvents();
}

} // namespace
