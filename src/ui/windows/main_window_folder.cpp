// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser beside MainWindow, and the editors the entries it opens go to.
#include <algorithm>

#include <QScreen>

#include "ui/toolkit/widgets.h"
#include "ui/windows/entry_window.h"
#include "ui/windows/folder_browser.h"
#include "ui/windows/item_window.h"
#include "ui/windows/main_window.h"

namespace ui {

void MainWindow::openFolderEntry(folder::Kind kind, const QString &path,
                                 const document::EntryName &entry) {
    switch (kind) {
    case folder::Kind::Mob:
        openNamedEntry(path, entry);
        raise();
        activateWindow();
        return;
    case folder::Kind::Item:
        onItemEditorClicked();
        static_cast<ItemWindow *>(itemWindow_.data())->openNamedEntry(path, entry);
        return;
    case folder::Kind::Skill:
    case folder::Kind::DropTable:
    case folder::Kind::RandomSpawn:
        entryWindow(kind)->openEntry(path, entry);
        return;
    }
}

void MainWindow::onFolderBrowserChosen() {
    const bool wasOpen = folderBrowser_ && folderBrowser_->isVisible();
    openOrRaise(folderBrowser_, [this] {
        return new FolderBrowserWindow(texts_, [this](folder::Kind kind, const QString &path,
                                                      const document::EntryName &entry) {
            openFolderEntry(kind, path, entry);
        });
    });
    if (wasOpen)
        return;
    // Beside this window and as tall, on the side where the screen has more room: narrower
    // where it must be, but not so narrow that its columns are lost.
    constexpr int narrowest = 480;
    const QRect frame = frameGeometry();
    const QRect room = screen()->availableGeometry();
    const int right = room.right() - frame.right();
    const int left = frame.left() - room.left();
    if (std::max(left, right) < narrowest)
        return;
    QWidget *browser = folderBrowser_;
    const int decoration = browser->frameGeometry().width() - browser->width();
    const int width = std::min(browser->width(), std::max(left, right) - decoration);
    browser->resize(width, height());
    browser->move(right >= left ? frame.right() + 1 : frame.left() - width - decoration,
                  frame.top());
}

void MainWindow::reloadFolderBrowser() {
    if (folderBrowser_)
        static_cast<FolderBrowserWindow *>(folderBrowser_.data())->reload();
}

} // namespace ui
