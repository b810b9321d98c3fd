// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser beside MainWindow, and the editors the entries it opens go to.
#include <algorithm>

#include <QScreen>

#include "storage/opened_file.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/folder_browser.h"
#include "ui/windows/item_window.h"
#include "ui/windows/main_window.h"
#include "ui/windows/preview_window.h"

namespace ui {
namespace {

// Entries of the kinds without an editor of their own, as their files hold them.
constexpr WindowSpec entryViewSpec = {"Veltrane-查看条目（在这里的修改不会保存）", {380, 500}};

void showEntry(QWidget *owner, const QString &path, const document::EntryName &entry,
               core::TargetServer target) {
    std::variant<storage::OpenOutcome, QString> read = storage::openConfigFile(path, target);
    if (const auto *reason = std::get_if<QString>(&read)) {
        showMessage(*reason, true);
        return;
    }
    const document::ConfigFile &file = std::get<storage::OpenOutcome>(read).file.file;
    const std::optional<core::yaml::Entry> found = file.find(entry);
    if (!found) {
        showMessage(QStringLiteral("文件“%1”中已没有条目“%2”（可能刚被别的程序修改）。")
                        .arg(path, toQString(entry.name)),
                    true);
        return;
    }
    openWindow(new PreviewWindow(owner, "EntryViewWindow", entryViewSpec,
                                 toQString(file.entryText(*found))),
               false);
}

} // namespace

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
        showEntry(this, path, entry, texts_.target);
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
