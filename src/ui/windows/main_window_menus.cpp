// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar in the band above MainWindow's groups, and the text beside it that says where
// and for which server the files are written.
#include "ui/windows/main_window.h"

#include <algorithm>

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QStyle>
#include <QUrl>

#include "mob/mob_config.h"
#include "storage/config_files.h"
#include "storage/files.h"
#include "storage/settings.h"
#include "ui/toolkit/folder_chooser.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/version.h"
#include "ui/windows/item_window.h"

namespace ui {
namespace {

// The groups start 32 pixels down; the bar stays above them.
constexpr int menuBarHeight = 24;

// What the menus' titles take at the bar's left, with a gap before the text beside them.
int menusWidth(const QMenuBar *bar) {
    int right = 0;
    for (QAction *menu : bar->actions())
        right = std::max(right, bar->actionGeometry(menu).right());
    return right + 16;
}

// "MythicMobs 5 · 1.21.11（UTF-8）": short enough to leave the folder room beside the menus.
QString targetCaption(const vocabulary::Profile &profile) {
    return QStringLiteral("%1 · %2（%3）")
        .arg(profile.plugin == core::TargetServer::Mm4 ? QStringLiteral("MythicMobs 4")
                                                       : QStringLiteral("MythicMobs 5"),
             QString::fromStdString(vocabulary::versionText(profile.game)),
             profile.plugin == core::TargetServer::Mm4 ? QStringLiteral("GBK")
                                                       : QStringLiteral("UTF-8"));
}

QAction *menuAction(QMenu *menu, const char *name, const char *caption,
                    const QKeySequence &shortcut = {}) {
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcut(shortcut);
    return action;
}

} // namespace

void MainWindow::buildFileMenu() {
    QMenu *file = menus_.bar->addMenu(QStringLiteral("文件(&F)"));
    buildNewMenu(file);
    connect(menuAction(file, "打开菜单项", "打开(&O)…", QKeySequence(Qt::CTRL | Qt::Key_O)),
            &QAction::triggered, this, &MainWindow::onOpenConfigClicked);
    connect(menuAction(file, "保存菜单项", "保存(&S)", QKeySequence(Qt::CTRL | Qt::Key_S)),
            &QAction::triggered, this, &MainWindow::onMobGenerateClicked);
    connect(menuAction(file, "另存为菜单项", "另存为(&A)…",
                       QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)),
            &QAction::triggered, this, &MainWindow::onSaveAsChosen);
    connect(menuAction(file, "预览菜单项", "预览(&P)", QKeySequence(Qt::CTRL | Qt::Key_P)),
            &QAction::triggered, this, &MainWindow::onMobPreviewClicked);
    connect(menuAction(file, "其他内容菜单项", "查看其他内容(&V)…"), &QAction::triggered, this,
            &MainWindow::onOthersChosen);
    QMenu *recent = file->addMenu(QStringLiteral("最近打开的文件(&R)"));
    recent->setObjectName(QStringLiteral("最近打开的文件菜单"));
    // Read when shown, so that files the item window opened are there as well.
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { showRecentFiles(recent); });
    file->addSeparator();
    connect(menuAction(file, "选择文件夹菜单项", "选择MythicMobs文件夹(&M)…"), &QAction::triggered,
            this, &MainWindow::onChooseFolderChosen);
    // &D: 打开 has &O already.
    connect(menuAction(file, "打开输出文件夹菜单项", "打开输出文件夹(&D)"), &QAction::triggered,
            this, &MainWindow::onOpenOutputFolderChosen);
    connect(menuAction(file, "浏览文件夹菜单项", "浏览MythicMobs文件夹(&B)…",
                       QKeySequence(Qt::CTRL | Qt::Key_B)),
            &QAction::triggered, this, &MainWindow::onFolderBrowserChosen);
    file->addSeparator();
    connect(menuAction(file, "退出菜单项", "退出(&X)", QKeySequence(Qt::CTRL | Qt::Key_Q)),
            &QAction::triggered, this, &QWidget::close);
}

void MainWindow::buildNewMenu(QMenu *file) {
    QMenu *menu = file->addMenu(QStringLiteral("新建(&N)"));
    menu->setObjectName(QStringLiteral("新建菜单"));
    connect(menuAction(menu, "新建怪物菜单项", "怪物(&M)", QKeySequence(Qt::CTRL | Qt::Key_N)),
            &QAction::triggered, this, &MainWindow::onMobClearClicked);
    connect(menuAction(menu, "新建物品菜单项", "物品(&I)"), &QAction::triggered, this,
            &MainWindow::onItemEditorClicked);
    const struct {
        folder::Kind kind;
        const char *name;
        const char *caption;
    } entries[] = {
        {folder::Kind::Skill, "新建技能菜单项", "技能(&S)"},
        {folder::Kind::DropTable, "新建掉落表菜单项", "掉落表(&D)"},
        {folder::Kind::RandomSpawn, "新建随机刷怪菜单项", "随机刷怪(&R)"},
    };
    for (const auto &entry : entries)
        connect(menuAction(menu, entry.name, entry.caption), &QAction::triggered, this,
                [this, kind = entry.kind] { entryWindow(kind)->startNew({}); });
}

void MainWindow::buildEditMenu() {
    QMenu *edit = menus_.bar->addMenu(QStringLiteral("编辑(&E)"));
    edit->addAction(history_->undoAction());
    edit->addAction(history_->redoAction());
}

void MainWindow::showRecentFiles(QMenu *menu) {
    menu->clear();
    const std::vector<storage::RecentFile> files = storage::loadRecentFiles();
    if (files.empty()) {
        menu->addAction(QStringLiteral("（无）"))->setEnabled(false);
        return;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        const storage::RecentFile &file = files[i];
        QString shown = QDir::toNativeSeparators(file.path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        connect(menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(shown)),
                &QAction::triggered, this, [this, file] { onRecentFileChosen(file); });
    }
    menu->addSeparator();
    connect(menu->addAction(QStringLiteral("清除列表(&C)")), &QAction::triggered, this,
            &storage::clearRecentFiles);
}

void MainWindow::onRecentFileChosen(const storage::RecentFile &file) {
    if (!QFileInfo(file.path).isFile()) {
        showMessage(QStringLiteral("文件(%1)已不存在，已从最近打开的文件中移除。")
                        .arg(QDir::toNativeSeparators(file.path)),
                    true);
        storage::forgetRecentFile(file.path);
        return;
    }
    if (file.kind == storage::ConfigKind::Mob) {
        openConfigFile(file.path);
        return;
    }
    onItemEditorClicked();
    static_cast<ItemWindow *>(itemWindow_.data())->openConfigFile(file.path);
}

void MainWindow::buildHelpMenu() {
    QMenu *help = menus_.bar->addMenu(QStringLiteral("帮助(&H)"));
    connect(menuAction(help, "关于菜单项", "关于 Veltrane(&A)"), &QAction::triggered, this, [this] {
        const std::optional<QString> base = storage::outputFolderPath(texts_.output);
        showMessage(QStringLiteral("关于 Veltrane"),
                    QStringLiteral("Veltrane %1\nMythicMobs 怪物与物品配置编辑器\n"
                                   "许可证：GPL-3.0-or-later\n"
                                   "配置保存在：%2（怪物在 %3，物品在 Items）")
                        .arg(QStringLiteral(VELTRANE_VERSION),
                             base.value_or(QStringLiteral("MythicMobs")),
                             storage::mobsFolderName(texts_.output)));
    });
    connect(menuAction(help, "关于Qt菜单项", "关于 Qt(&Q)"), &QAction::triggered, qApp,
            &QApplication::aboutQt);
}

void MainWindow::buildMenus() {
    menus_.bar = new QMenuBar(this);
    menus_.bar->setObjectName(QStringLiteral("菜单栏"));
    menus_.bar->setGeometry(0, 0, width(), menuBarHeight);
    menus_.status = new QLabel(menus_.bar);
    menus_.status->setObjectName(QStringLiteral("输出状态标签"));
    menus_.status->setContentsMargins(0, 0, 8, 0);
    menus_.bar->setCornerWidget(menus_.status, Qt::TopRightCorner);

    buildFileMenu();
    buildEditMenu();
    buildSettingsMenu();
    buildHelpMenu();
    showOutputStatus();
}

void MainWindow::onChooseFolderChosen() {
    const std::optional<QString> chosen =
        chooseFolder(this, QStringLiteral("选择MythicMobs文件夹"),
                     storage::outputFolderPath(texts_.output).value_or(QDir::homePath()));
    if (!chosen)
        return;
    texts_.output = {QDir::toNativeSeparators(*chosen)};
    storage::saveOutputFolder(texts_.output);
    storage::createOutputFolders(texts_.output);
    showOutputStatus();
    reloadFolderBrowser();
    // A server's plugins/MythicMobs tells which plugin and release it runs.
    offerDetectedServer(*chosen, false);
}

void MainWindow::onOpenOutputFolderChosen() {
    const std::optional<QString> base = storage::outputFolderPath(texts_.output);
    if (!base || !QFileInfo(*base).isDir()) {
        showMessage(QStringLiteral("输出文件夹(%1)不存在，请用“选择MythicMobs文件夹”另选一个！")
                        .arg(base.value_or(QStringLiteral("MythicMobs"))),
                    true);
        return;
    }
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(*base)))
        showMessage(QStringLiteral("无法打开文件夹(%1)，请在文件管理器中打开它。").arg(*base),
                    true);
}

void MainWindow::showOutputStatus() {
    const QString folder =
        storage::outputFolderPath(texts_.output).value_or(QStringLiteral("MythicMobs"));
    const QString format = QStringLiteral("输出到：%1　目标：%2");
    const QString target = targetCaption(texts_.profile());
    // A deep folder is shortened in its middle, so that the menus keep their room; the tip
    // holds it whole.
    const QFontMetrics metrics = menus_.status->fontMetrics();
    // The label's own margins and the bar's frame take their part of the width too.
    const QMargins margins = menus_.status->contentsMargins();
    const QStyle *style = menus_.bar->style();
    const int frame = 2 * (style->pixelMetric(QStyle::PM_MenuBarHMargin, nullptr, menus_.bar) +
                           style->pixelMetric(QStyle::PM_MenuBarPanelWidth, nullptr, menus_.bar));
    const int room = menus_.bar->width() - menusWidth(menus_.bar) - margins.left() -
                     margins.right() - frame -
                     metrics.horizontalAdvance(format.arg(QString(), target));
    menus_.status->setText(
        format.arg(metrics.elidedText(folder, Qt::ElideMiddle, std::max(room, 0)), target));
    menus_.status->setToolTip(format.arg(folder, target));
    // The bar sizes its corner once it is set: set again, it makes room for the new text.
    menus_.bar->setCornerWidget(menus_.status, Qt::TopRightCorner);
}

} // namespace ui
