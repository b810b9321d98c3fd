// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet typed in and never saved is not lost to closing, 清空内容 or 读取配置 without a
// question: 取消 keeps it, 不保存 drops it, 保存 writes it first.
#include <QFileInfo>
#include <QLineEdit>

#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui_fixture.h"

namespace {

using testsupport::GuiTest;
using ui::SaveAnswer;

class UnsavedEditsTest : public GuiTest {
  protected:
    void fillMob(const QString &identifier) {
        type("怪物编号框", identifier);
        type("怪物名称框", QStringLiteral("骷髅之王"));
        type("怪物血量框", "200");
        type("怪物伤害框", "8");
    }
    QWidget *openItemWindow() {
        click("超级按钮17"); // 物品编辑
        return testsupport::shownWindow("ItemWindow");
    }
    static void typeIn(QWidget *window, const char *edit, const QString &text) {
        testsupport::typeInto(testsupport::control<QLineEdit>(window, edit), text);
    }
};

TEST_F(UnsavedEditsTest, ANewMobIsAskedAboutOnClosing) {
    ui::MainWindow &window = openMainWindow();
    EXPECT_TRUE(window.close()); // nothing typed: nothing asked
    EXPECT_TRUE(saveQuestions.empty());

    window.show();
    fillMob("King");
    saveAnswers = {SaveAnswer::Cancel};
    EXPECT_FALSE(window.close());
    EXPECT_EQ(saveQuestions,
              std::vector<QString>{QStringLiteral("怪物“King”尚未保存，是否保存？")});
    EXPECT_EQ(ui::readText(find<QLineEdit>("怪物编号框")), QStringLiteral("King"));

    // 保存 writes the file where 生成配置 does, then the window goes.
    saveAnswers = {SaveAnswer::Save};
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFileInfo(workPath("MythicMobs/Mobs/King.yml")).isFile());
    EXPECT_EQ(saveQuestions.size(), 2u);
}

TEST_F(UnsavedEditsTest, ASavedMobClosesWithoutAQuestionAndAFailedSaveKeepsTheWindow) {
    ui::MainWindow &window = openMainWindow();
    fillMob("King");
    click("超级按钮13"); // 生成配置
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(messages[0].warning);
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(saveQuestions.empty());

    // A sheet the save refuses stays, with the reason told.
    window.show();
    type("怪物血量框", "0"); // 2000 now, unsaved
    ui::writeText(find<QLineEdit>("怪物伤害框"), QString());
    saveAnswers = {SaveAnswer::Save};
    EXPECT_FALSE(window.close());
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QStringLiteral("请输入怪物伤害!"));
}

TEST_F(UnsavedEditsTest, ClearingANewMobAsksFirst) {
    openMainWindow();
    type("怪物名称框", QStringLiteral("骷髅之王"));
    saveAnswers = {SaveAnswer::Cancel};
    click("超级按钮18"); // 清空内容
    EXPECT_EQ(saveQuestions,
              std::vector<QString>{QStringLiteral("填写的怪物尚未保存，是否保存？")});
    EXPECT_EQ(ui::readText(find<QLineEdit>("怪物名称框")), QStringLiteral("骷髅之王"));

    saveAnswers = {SaveAnswer::Discard};
    click("超级按钮18");
    EXPECT_TRUE(ui::readText(find<QLineEdit>("怪物名称框")).isEmpty());
    // Cleared is as good as saved: clearing again asks nothing.
    click("超级按钮18");
    EXPECT_EQ(saveQuestions.size(), 2u);
}

TEST_F(UnsavedEditsTest, ANewItemIsAskedAboutAndKeepsTheMainWindowOpenWhenKept) {
    ui::MainWindow &window = openMainWindow();
    QWidget *item = openItemWindow();
    ASSERT_NE(item, nullptr);
    typeIn(item, "物品编号框", "Sword");

    // Closing the program asks about the item; 取消 keeps both windows.
    saveAnswers = {SaveAnswer::Cancel};
    EXPECT_FALSE(window.close());
    EXPECT_EQ(saveQuestions,
              std::vector<QString>{QStringLiteral("物品“Sword”尚未保存，是否保存？")});
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(testsupport::shownWindow("ItemWindow"), item);

    saveAnswers = {SaveAnswer::Save};
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFileInfo(workPath("MythicMobs/Items/Sword.yml")).isFile());
}

} // namespace
