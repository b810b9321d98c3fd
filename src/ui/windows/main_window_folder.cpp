// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The folder browser beside MainWindow, and the editors the entries it opens go to.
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
    // Beside this window and as tall, on the side where the screen has room.
    const QRect frame = frameGeometry();
    const QRect room = screen()->availableGeometry();
    const int width = folderBrowser_->frameGeometry().width();
    QRect beside(frame.topRight() + QPoint(1, 0), QSize(width, frame.height()));
    if (!room.contains(beside))
        beside.moveRight(frame.left() - 1);
    if (!room.contains(beside))
        return;
    folderBrowser_->resize(folderBrowser_->width(), height());
    folderBrowser_->move(beside.topLeft());
}

void MainWindow::reloadFolderBrowser() {
    if (folderBrowser_)
        static_cast<FolderBrowserWindow *>(folderBrowser_.data())->reload();
}

} // namespace ui
