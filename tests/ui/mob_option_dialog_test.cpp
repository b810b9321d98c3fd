// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "mob/mob_config.h"
#include "ui/toolkit/widgets.h"
#include "ui_fixture.h"

namespace {

using testsupport::GuiTest;

constexpr int zombie = 50, armorStand = 0, creeper = 11, primedTnt = 30, wolf = 49, rabbit = 32;

class MobOptionDialogTest : public GuiTest {
  protected:
    // Selects the entity on the main window and opens the dialog with 怪物选项 添加.
    QWidget *openFor(int entityRow) {
        if (entityRow >= 0)
            testsupport::chooseRow(find<QComboBox>("怪物类型框"), entityRow);
        click("超级按钮4");
        QWidget *dialog = QApplication::activeModalWidget();
        EXPECT_NE(dialog, nullptr);
        EXPECT_EQ(dialog ? dialog->objectName() : QString(), QStringLiteral("MobOptionDialog"));
        return dialog;
    }
    static QString shown(const QWidget *dialog, const char *label) {
        return testsupport::control<QLabel>(dialog, label)->text();
    }
    static QComboBox *options(const QWidget *dialog) {
        return testsupport::control<QComboBox>(dialog, "组合框1");
    }
    // Types the value, or, for an option that takes 是/否 or a choice, picks it from the list
    // that stands in the edit box's place.
    void confirm(QWidget *dialog, int row, const QString &value) {
        if (row >= 0)
            testsupport::chooseRow(options(dialog), row);
        auto *values = testsupport::control<QComboBox>(dialog, "数值选择框");
        if (values->isVisible()) {
            ui::setSelectedIndex(values, values->findText(value));
        } else {
            auto *edit = testsupport::control<QLineEdit>(dialog, "编辑框1");
            edit->clear();
            testsupport::typeInto(edit, value);
        }
        clickIn(dialog, "掉落数据添加按钮");
    }
    void closeDialog(QWidget *dialog) {
        dialog->close();
        QApplication::processEvents();
    }
};

TEST_F(MobOptionDialogTest, WorkedExampleWithZombie) {
    ui::MainWindow &window = openMainWindow();
    QWidget *dialog = openFor(zombie);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Veltrane-添加怪物选项"));
    EXPECT_EQ(dialog->parentWidget(), &window);
    EXPECT_EQ(shown(dialog, "透明标签2"), QStringLiteral("僵尸"));
    EXPECT_EQ(shown(dialog, "透明标签4"), QStringLiteral("1个"));
    // The classic rows; what MythicMobs 5 adds follows them, greyed.
    ASSERT_EQ(testsupport::offeredRows(options(dialog)).size(), 31);
    EXPECT_EQ(options(dialog)->itemText(31), QStringLiteral("生成时可见（仅 MythicMobs 5）"));
    EXPECT_EQ(options(dialog)->itemText(0), QStringLiteral("[可繁殖生物]生物的年龄"));
    EXPECT_EQ(options(dialog)->itemText(30), QStringLiteral("[僵尸]几率加成伤害"));
    EXPECT_EQ(ui::selectedIndex(options(dialog)), -1);
    EXPECT_TRUE(testsupport::control<QLineEdit>(dialog, "编辑框1")->text().isEmpty());
    testsupport::expectControlsFit(dialog);

    confirm(dialog, 16, "0.3");
    confirm(dialog, 30, "0.5");
    confirm(dialog, -1, "");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("请输入选项数值！"));
    EXPECT_TRUE(messages[0].warning);
    EXPECT_EQ(ui::selectedIndex(options(dialog)), 30); // the selection stays for a retry
    confirm(dialog, 28, QStringLiteral("是"));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(QApplication::activeModalWidget(), dialog); // open after every addition

    EXPECT_EQ(rowTexts("列表框2"),
              (QStringList{"MovementSpeed: 0.3", "ReinforcementsChance: 0.5", "ShowHealth: true"}));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(ui::listRowTag(find<QListWidget>("列表框2"), row), 0);
    mob::MobSheet sheet = window.readMobSheet();
    sheet.identifier = sheet.displayName = "x";
    sheet.health = sheet.damage = "1";
    EXPECT_NE(
        mob::generateMobConfig(sheet, "", core::TargetServer::Mm4)
            .text.find("  Options:\r\n    ShowHealth: true\r\n    ReinforcementsChance: 0.5\r\n    "
                       "MovementSpeed: 0.3\r\n"),
        std::string::npos);
}

TEST_F(MobOptionDialogTest, ModalOverTheMainWindowUntilClosed) {
    openMainWindow();
    QWidget *dialog = openFor(zombie);
    ASSERT_NE(dialog, nullptr);
    confirm(dialog, 0, "5");
    // The main window takes no input: 清空内容 keeps the line, 添加 opens no second dialog.
    testsupport::clickAsUser(find<QPushButton>("超级按钮18"));
    testsupport::clickAsUser(find<QPushButton>("超级按钮4"));
    EXPECT_EQ(QApplication::activeModalWidget(), dialog);
    EXPECT_EQ(rowTexts("列表框2"), QStringList{"Age: 5"});
    closeDialog(dialog);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(rowTexts("列表框2"), QStringList{"Age: 5"}); // closing keeps the lines

    saveAnswers = {ui::SaveAnswer::Discard};
    testsupport::clickAsUser(find<QPushButton>("超级按钮18")); // reaches the window again
    EXPECT_TRUE(rowTexts("列表框2").isEmpty());
}

TEST_F(MobOptionDialogTest, RowsFollowTheEntityAtEachOpening) {
    openMainWindow();
    struct Case {
        int entity;
        const char *caption, *count;
        QStringList extraRows;
    };
    for (const Case &c : {
             Case{armorStand,
                  "盔甲架",
                  "11个",
                  {"[盔甲架]是否有手臂", "[盔甲架]是否有重力", "[盔甲架]是否隐身",
                   "[盔甲架]佩戴在身体的物品", "[盔甲架]佩戴在脚上的物品",
                   "[盔甲架]佩戴在手上的物品", "[盔甲架]佩戴在头上的物品",
                   "[盔甲架]佩戴在腿上的物品", "[盔甲架]是否标记", "[盔甲架]是否是小盔甲架",
                   "[盔甲架]数值[开发中 暂无用处]"}},
             Case{creeper,
                  "苦力怕",
                  "4个",
                  {"[苦力怕]爆炸半径", "[苦力怕]引爆时间", "[苦力怕]是否是闪电苦力怕",
                   "[苦力怕]是否防止被自己炸死"}},
             Case{primedTnt,
                  "点燃的TNT",
                  "3个",
                  {"[TNT]爆炸等待时间", "[TNT]爆炸强度", "[TNT]是否产生火焰"}},
             Case{rabbit, "兔子", "2个", {"[兔子]种类", "[兔子]不明属性"}},
             Case{wolf, "狼", "0个", {}},
         }) {
        QWidget *dialog = openFor(c.entity);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(shown(dialog, "透明标签2"), QString::fromUtf8(c.caption));
        EXPECT_EQ(shown(dialog, "透明标签4"), QString::fromUtf8(c.count));
        const QStringList extra = testsupport::offeredRows(options(dialog)).mid(30);
        EXPECT_EQ(extra, c.extraRows) << c.caption;
        testsupport::expectControlsFit(dialog);
        closeDialog(dialog);
    }

    QWidget *dialog = openFor(creeper);
    ASSERT_NE(dialog, nullptr);
    confirm(dialog, 30, "3");
    confirm(dialog, 31, "30");
    confirm(dialog, 32, QStringLiteral("是"));
    confirm(dialog, 33, QStringLiteral("否"));
    EXPECT_EQ(rowTexts("列表框2"), (QStringList{"ExplosionRadius: 3", "FuseTicks: 30",
                                                "SuperCharged: true", "PreventSuicide: false"}));
}

TEST_F(MobOptionDialogTest, NoRowOrNoEntityAddsOnlyWhatIsThere) {
    openMainWindow();
    QWidget *dialog = openFor(zombie);
    ASSERT_NE(dialog, nullptr);
    confirm(dialog, -1, "0.3"); // a value but no row: nothing, silently
    EXPECT_TRUE(messages.empty());
    EXPECT_TRUE(rowTexts("列表框2").isEmpty());
    closeDialog(dialog);

    // The window always has an entity selected, but the dialog copes without one.
    ui::setSelectedIndex(find<QComboBox>("怪物类型框"), -1);
    dialog = openFor(-1);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(shown(dialog, "透明标签2"), QString());
    EXPECT_EQ(shown(dialog, "透明标签4"), QStringLiteral("0个"));
    EXPECT_EQ(testsupport::offeredRows(options(dialog)).size(), 30);
    confirm(dialog, 7, QStringLiteral("是"));
    EXPECT_EQ(rowTexts("列表框2"), QStringList{"AlwaysShowName: true"});
}

// A value is checked by its option's kind, the field named; a yes/no option is a 是/否 choice.
TEST_F(MobOptionDialogTest, ValuesAreCheckedByTheirKind) {
    openMainWindow();
    QWidget *dialog = openFor(zombie);
    ASSERT_NE(dialog, nullptr);
    confirm(dialog, 16, QStringLiteral("快"));
    confirm(dialog, 18, "2.5"); // NoDamageTicks
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, QStringLiteral("属性数值必须是数字！"));
    EXPECT_EQ(messages[1].text, QStringLiteral("属性数值必须是整数！"));
    EXPECT_TRUE(rowTexts("列表框2").isEmpty());

    testsupport::chooseRow(options(dialog), 28); // ShowHealth
    auto *values = testsupport::control<QComboBox>(dialog, "数值选择框");
    EXPECT_TRUE(values->isVisible());
    EXPECT_FALSE(testsupport::control<QLineEdit>(dialog, "编辑框1")->isVisible());
    EXPECT_EQ(testsupport::offeredRows(values), (QStringList{"是", "否"}));
    confirm(dialog, 28, QStringLiteral("否"));
    confirm(dialog, 16, QStringLiteral("０.３"));
    EXPECT_EQ(rowTexts("列表框2"), (QStringList{"ShowHealth: false", "MovementSpeed: 0.3"}));
}

} // namespace
