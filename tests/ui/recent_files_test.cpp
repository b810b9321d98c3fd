// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// 文件 → 最近打开的文件: the configs opened last, in either window, remembered between starts.
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>

#include "ui/toolkit/widgets.h"
#include "ui/windows/item_window.h"
#include "ui_fixture.h"

namespace {

using testsupport::GuiTest;

class RecentFilesTest : public GuiTest {
  protected:
    // A one-entry config in MythicMobs/<folder>, as the server holds it.
    QString plant(const QString &folder, const QString &name, const QByteArray &bytes) {
        EXPECT_TRUE(QDir(workPath(QString())).mkpath("MythicMobs/" + folder));
        const QString path = workPath("MythicMobs/" + folder + "/" + name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QString plantMob(const QString &id) {
        return plant("mobs", id + ".yml", (id + ":\r\n  Type: ZOMBIE\r\n").toUtf8());
    }

    static QMenu *recentMenu(const QWidget *window) {
        QMenu *menu = testsupport::control<QMenu>(window, "最近打开的文件菜单");
        Q_EMIT menu->aboutToShow(); // the menu fills itself as it opens
        return menu;
    }
    static QStringList entryTexts(const QWidget *window) {
        QStringList texts;
        for (const QAction *action : recentMenu(window)->actions())
            if (!action->isSeparator())
                texts << action->text();
        return texts;
    }
    static void chooseEntry(const QWidget *window, int index) {
        recentMenu(window)->actions().at(index)->trigger();
    }
    QString shown(int number, const QString &relative) const {
        return QStringLiteral("&%1 %2").arg(number).arg(
            QDir::toNativeSeparators(workPath(relative)));
    }
};

TEST_F(RecentFilesTest, ListsTheLastEightOpenedNewestFirstOnceEach) {
    ui::MainWindow &window = openMainWindow();
    EXPECT_EQ(entryTexts(&window), QStringList{QStringLiteral("（无）")});
    EXPECT_FALSE(recentMenu(&window)->actions().at(0)->isEnabled());

    for (int i = 0; i < 9; ++i)
        window.openConfigFile(plantMob(QStringLiteral("M%1").arg(i)));
    // The same file reached by another spelling of its path moves to the front, not in twice.
    window.openConfigFile(workPath("MythicMobs/mobs/../mobs/./M3.yml"));

    QStringList expected;
    int number = 1;
    for (int i : {3, 8, 7, 6, 5, 4, 2, 1})
        expected << shown(number++, QStringLiteral("MythicMobs/mobs/M%1.yml").arg(i));
    expected << QStringLiteral("清除列表(&C)");
    EXPECT_EQ(entryTexts(&window), expected);

    ui::MainWindow nextStart;
    EXPECT_EQ(entryTexts(&nextStart), expected);

    recentMenu(&window)->actions().last()->trigger();
    EXPECT_EQ(entryTexts(&window), QStringList{QStringLiteral("（无）")});
}

TEST_F(RecentFilesTest, AnEntryOpensInTheWindowThatOpenedItBefore) {
    ui::MainWindow &window = openMainWindow();
    const QString mob = plantMob("King");
    const QString item = plant("Items", "Sword.yml", "Sword:\r\n  Id: DIAMOND_SWORD\r\n");
    window.openConfigFile(mob);
    click("超级按钮17");
    auto *itemWindow = static_cast<ui::ItemWindow *>(testsupport::shownWindow("ItemWindow"));
    ASSERT_NE(itemWindow, nullptr);
    itemWindow->openConfigFile(item);
    itemWindow->close();
    click("超级按钮18"); // 清空内容: the mob sheet is empty again
    ASSERT_TRUE(find<QLineEdit>("怪物编号框")->text().isEmpty());

    EXPECT_EQ(entryTexts(&window).mid(0, 2), (QStringList{shown(1, "MythicMobs/Items/Sword.yml"),
                                                          shown(2, "MythicMobs/mobs/King.yml")}));
    chooseEntry(&window, 0);
    QWidget *reopened = testsupport::shownWindow("ItemWindow");
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(testsupport::control<QLineEdit>(reopened, "物品编号框")->text(), "Sword");
    EXPECT_TRUE(find<QLineEdit>("怪物编号框")->text().isEmpty());

    chooseEntry(&window, 1);
    EXPECT_EQ(find<QLineEdit>("怪物编号框")->text(), "King");
    EXPECT_TRUE(messages.empty());
}

TEST_F(RecentFilesTest, AFileThatHasGoneIsToldAndForgotten) {
    ui::MainWindow &window = openMainWindow();
    const QString path = plantMob("Gone");
    window.openConfigFile(path);
    click("超级按钮18");
    ASSERT_TRUE(QFile::remove(path));

    chooseEntry(&window, 0);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].warning);
    EXPECT_EQ(messages[0].text, QStringLiteral("文件(%1)已不存在，已从最近打开的文件中移除。")
                                    .arg(QDir::toNativeSeparators(path)));
    EXPECT_TRUE(find<QLineEdit>("怪物编号框")->text().isEmpty());
    EXPECT_EQ(entryTexts(&window), QStringList{QStringLiteral("（无）")});
}

} // namespace
