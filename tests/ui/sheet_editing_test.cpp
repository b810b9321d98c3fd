// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Editing a sheet as in a desktop editor: every change undone and redone, rows edited, moved
// and removed where they stand.
#include <functional>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "ui/toolkit/colour_picker.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/item_window.h"
#include "ui_fixture.h"

namespace {

using testsupport::GuiTest;

class SheetEditingTest : public GuiTest {
  protected:
    void TearDown() override {
        ui::setColourPicker({});
        GuiTest::TearDown();
    }

    static void trigger(const QWidget *window, const char *action) {
        testsupport::control<QAction>(window, action)->trigger();
    }
    // A key pressed in a control of its window, made active, through the window's shortcuts.
    static void press(QWidget *control, QKeyCombination key) {
        control->window()->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(control->window()));
        control->setFocus();
        QTest::keyClick(control, key.key(), key.keyboardModifiers());
    }
    static QStringList shownRows(const QListWidget *list) {
        QStringList rows;
        for (int i = 0; i < list->count(); ++i)
            rows << list->item(i)->text();
        return rows;
    }
    QWidget *openItemWindow() {
        click("超级按钮17");
        return testsupport::shownWindow("ItemWindow");
    }
    void activate(QWidget *window) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
};

// Each change is one step; undoing them all walks back through every state the sheet held,
// redoing them walks forward again, and the first state is the saved one again.
TEST_F(SheetEditingTest, UndoAndRedoWalkEveryKindOfChangeOfTheMobSheet) {
    ui::MainWindow &window = openMainWindow();
    activate(&window);
    auto *kills = find<QListWidget>("列表框4");
    auto *ai = find<QListWidget>("列表框5");
    auto *identifier = find<QLineEdit>("怪物编号框");
    const std::pair<const char *, std::function<void()>> changes[] = {
        {"a word typed", [&] { testsupport::typeInto(identifier, QStringLiteral("Boss")); }},
        {"another box", [&] { testsupport::typeInto(find<QLineEdit>("编辑框10"), "BOW"); }},
        {"a row added",
         [&] {
             type("编辑框1", "a");
             click("超级按钮1");
         }},
        {"a second row",
         [&] {
             type("编辑框1", "b");
             click("超级按钮1");
         }},
        {"a row moved",
         [&] {
             ui::setSelectedIndex(kills, 0);
             press(kills, Qt::CTRL | Qt::Key_Down);
         }},
        {"a row edited",
         [&] {
             textAnswers = {QStringLiteral("c")};
             ui::setSelectedIndex(kills, 1);
             press(kills, Qt::Key_F2);
         }},
        {"a row removed",
         [&] {
             ui::setSelectedIndex(kills, 0);
             press(kills, Qt::Key_Delete);
         }},
        {"the entity type", [&] { ui::setSelectedIndex(find<QComboBox>("怪物类型框"), 5); }},
        {"rows of another list",
         [&] {
             ui::listAddRow(ai, "  - 0 clear", 1);
             ui::listAddRow(ai, "  - 1 players", 1);
         }},
        {"a list emptied",
         [&] {
             answers = {true};
             click("超级按钮9");
         }},
    };
    std::vector<mob::MobSheet> states = {window.readMobSheet()};
    for (const auto &[what, change] : changes) {
        change();
        QApplication::processEvents();
        states.push_back(window.readMobSheet());
        EXPECT_NE(states.back(), states[states.size() - 2]) << what;
    }
    EXPECT_EQ(states.back().killMessageRows, (std::vector<core::ListEntry>{{"c", 0}}));
    EXPECT_TRUE(window.windowTitle().contains(u'*'));

    for (std::size_t i = states.size() - 1; i-- > 0;) {
        trigger(&window, "撤销菜单项");
        EXPECT_EQ(window.readMobSheet(), states[i]) << "undoing " << changes[i].first;
    }
    EXPECT_FALSE(testsupport::control<QAction>(&window, "撤销菜单项")->isEnabled());
    EXPECT_FALSE(window.windowTitle().contains(u'*')) << window.windowTitle().toStdString();
    for (std::size_t i = 1; i < states.size(); ++i) {
        trigger(&window, "重做菜单项");
        EXPECT_EQ(window.readMobSheet(), states[i]) << "redoing " << changes[i - 1].first;
    }
    EXPECT_FALSE(testsupport::control<QAction>(&window, "重做菜单项")->isEnabled());
}

// Ctrl+Z in an edit box means the sheet, not the box's own text: it brings back the row the
// user removed last, whatever box holds the focus.
TEST_F(SheetEditingTest, TheKeysUndoTheSheetFromAnEditBoxToo) {
    ui::MainWindow &window = openMainWindow();
    activate(&window);
    auto *identifier = find<QLineEdit>("怪物编号框");
    press(identifier, Qt::Key_A);
    type("编辑框1", "gone");
    click("超级按钮1");
    auto *kills = find<QListWidget>("列表框4");
    ui::setSelectedIndex(kills, 0);
    press(kills, Qt::Key_Delete);
    ASSERT_EQ(kills->count(), 0);

    press(identifier, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(rowTexts("列表框4"), QStringList{"gone"});
    EXPECT_EQ(identifier->text(), QStringLiteral("a"));
    press(identifier, Qt::CTRL | Qt::Key_Y);
    EXPECT_TRUE(rowTexts("列表框4").isEmpty());
    press(identifier, Qt::CTRL | Qt::SHIFT | Qt::Key_Z); // nothing left to redo
    EXPECT_TRUE(rowTexts("列表框4").isEmpty());
    press(kills, Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(rowTexts("列表框4"), QStringList{"gone"});
}

// After a save the saved state is clean: undoing past it marks the title, redoing back to it
// clears the mark; a new sheet starts a history of its own.
TEST_F(SheetEditingTest, TheSavedStateFollowsUndoAndANewSheetForgetsTheSteps) {
    ui::MainWindow &window = openMainWindow();
    type("怪物编号框", "Dummy");
    type("怪物名称框", QStringLiteral("木桩"));
    type("怪物血量框", "20");
    type("怪物伤害框", "0");
    click("超级按钮13");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_FALSE(window.windowTitle().contains(u'*'));
    trigger(&window, "撤销菜单项");
    EXPECT_TRUE(window.windowTitle().contains(u'*'));
    trigger(&window, "重做菜单项");
    EXPECT_FALSE(window.windowTitle().contains(u'*'));

    type("怪物伤害框", "5");
    saveAnswers = {ui::SaveAnswer::Discard};
    click("超级按钮18");
    EXPECT_FALSE(testsupport::control<QAction>(&window, "撤销菜单项")->isEnabled());
    EXPECT_FALSE(window.windowTitle().contains(u'*'));
}

// Item window: a row added through its dialog, its slot shown, edited through the same dialog,
// and the potion colour, which no list holds, all undo.
TEST_F(SheetEditingTest, TheItemSheetUndoesItsRowsAndItsColour) {
    openMainWindow();
    QWidget *item = openItemWindow();
    ASSERT_NE(item, nullptr);
    auto *attributes = testsupport::control<QListWidget>(item, "列表框1");
    ui::listAddRow(attributes, "    Damage: 10", 1, QStringLiteral("主手 Damage: 10"));
    ui::setColourPicker([](const QColor &) { return QColor(Qt::red); });
    clickIn(item, "药水数据添加按钮");
    QWidget *potion = testsupport::shownWindow("PotionEffectDialog");
    ASSERT_NE(potion, nullptr);
    clickIn(potion, "药水颜色按钮");
    potion->close();
    QApplication::processEvents();
    const item::ItemSheet coloured = static_cast<ui::ItemWindow *>(item)->readItemSheet();
    ASSERT_TRUE(coloured.potionColour);

    trigger(item, "撤销菜单项");
    EXPECT_FALSE(static_cast<ui::ItemWindow *>(item)->readItemSheet().potionColour);
    trigger(item, "撤销菜单项");
    EXPECT_EQ(attributes->count(), 0);
    trigger(item, "重做菜单项");
    EXPECT_EQ(shownRows(attributes), QStringList{QStringLiteral("主手 Damage: 10")});
    trigger(item, "重做菜单项");
    EXPECT_EQ(static_cast<ui::ItemWindow *>(item)->readItemSheet(), coloured);
}

// F2 on a row opens the dialog that adds such rows, filled with the row: unchanged, 确定 puts
// the same row back; with one field changed, the edited row takes the old one's place.
TEST_F(SheetEditingTest, ARowOpensItsDialogFilledAndIsReplacedOnConfirm) {
    struct Case {
        bool inItemWindow;
        const char *list;
        core::ListEntry row;
        const char *dialog, *confirm, *field, *typed;
        core::ListEntry edited;
        const char *shown; // what the list shows of the edited row
    };
    const Case cases[] = {
        {false,
         "列表框2",
         {"MovementSpeed: 0.3", 0},
         "MobOptionDialog",
         "掉落数据添加按钮",
         "编辑框1",
         "0.5",
         {"MovementSpeed: 0.5", 0},
         "MovementSpeed: 0.5"},
        {false,
         "列表框5",
         {"  - 1 meleeattack", 0},
         "AiDialog",
         "超级按钮4",
         "编辑框1",
         "2",
         {"  - 2 meleeattack", 0},
         "  - 2 meleeattack"},
        {false,
         "列表框5",
         {"  - 0 clear", 1},
         "AiDialog",
         "超级按钮1",
         "编辑框2",
         "3",
         {"  - 3 clear", 1},
         "  - 3 clear"},
        {false,
         "列表框3",
         {"damage{amount=10} @target ~onAttack 0.5", 0},
         "SkillDialog",
         "超级按钮1",
         "编辑框4",
         "0.2",
         {"damage{amount=10} @target ~onAttack 0.2", 0},
         "damage{amount=10} @target ~onAttack 0.2"},
        {true,
         "列表框1",
         {"    Damage: 10", 1},
         "ItemAttributeDialog",
         "物品数据添加按钮",
         "编辑框1",
         "12",
         {"    Damage: 12", 1},
         "主手 Damage: 12"},
        {true,
         "列表框2",
         {"DAMAGE_ALL", 5},
         "EnchantmentDialog",
         "掉落数据添加按钮",
         "编辑框1",
         "3",
         {"DAMAGE_ALL", 3},
         "DAMAGE_ALL 等级3"},
        {true,
         "列表框3",
         {"SPEED 60 0", 0},
         "PotionEffectDialog",
         "药水效果添加按钮",
         "编辑框2",
         "2",
         {"SPEED 60 1", 0},
         "速度 3秒 等级2"},
        {true,
         "列表框4",
         {"RED CURLY_BORDER", 0},
         "BannerLayerDialog",
         "旗帜图案添加按钮",
         nullptr,
         nullptr,
         {"RED CURLY_BORDER", 0},
         "红色 波纹边"},
    };
    ui::MainWindow &window = openMainWindow();
    QWidget *item = openItemWindow();
    ASSERT_NE(item, nullptr);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog);
        QWidget *owner = c.inItemWindow ? item : static_cast<QWidget *>(&window);
        activate(owner);
        auto *list = testsupport::control<QListWidget>(owner, c.list);
        ui::listClear(list);
        ui::listAddRow(list, "  - first", 0);
        ui::listAddRow(list, ui::toQString(c.row.text), c.row.tag);
        ui::listAddRow(list, "  - last", 0);
        for (const bool change : {false, true}) {
            ui::setSelectedIndex(list, 1);
            press(list, Qt::Key_F2);
            QWidget *dialog = testsupport::shownWindow(c.dialog);
            ASSERT_NE(dialog, nullptr);
            EXPECT_TRUE(dialog->windowTitle().startsWith(u"Veltrane-修改"))
                << dialog->windowTitle().toStdString();
            if (change && c.field) {
                auto *field = testsupport::control<QLineEdit>(dialog, c.field);
                field->clear();
                QTest::keyClicks(field, c.typed);
            }
            clickIn(dialog, c.confirm);
            QApplication::processEvents();
            EXPECT_EQ(testsupport::shownWindow(c.dialog), nullptr) << "the dialog stayed open";
            const std::vector<core::ListEntry> rows = ui::listRows(list);
            ASSERT_EQ(rows.size(), 3u);
            EXPECT_EQ(rows[1], change ? c.edited : c.row);
        }
        EXPECT_EQ(list->item(1)->text(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    }
}

// Drops and kill messages have no dialog: a row is edited as the line it writes.
TEST_F(SheetEditingTest, ADropOrKillMessageIsEditedAsItsLine) {
    ui::MainWindow &window = openMainWindow();
    activate(&window);
    auto *drops = find<QListWidget>("列表框1");
    ui::listInsertRow(drops, 0, "  - exp 10 1");
    textAnswers = {QStringLiteral(" diamond 2 0.5 "), QStringLiteral("")};
    ui::setSelectedIndex(drops, 0);
    press(drops, Qt::Key_F2);
    EXPECT_EQ(rowTexts("列表框1"), QStringList{"  - diamond 2 0.5"});
    press(drops, Qt::Key_F2); // emptied: refused
    EXPECT_EQ(rowTexts("列表框1"), QStringList{"  - diamond 2 0.5"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].warning);

    // A row the file holds as something the sheet cannot show is moved and removed, not edited.
    ui::listAddRow(drops, "  - item: diamond", core::rawRowTag);
    messages.clear();
    ui::setSelectedIndex(drops, 1);
    press(drops, Qt::Key_F2);
    EXPECT_EQ(textQuestions.size(), 2u); // no third
    ASSERT_EQ(messages.size(), 1u);
    press(drops, Qt::CTRL | Qt::Key_Up);
    EXPECT_EQ(rowTexts("列表框1"), (QStringList{"  - item: diamond", "  - diamond 2 0.5"}));
    EXPECT_EQ(ui::selectedIndex(drops), 0);
    press(drops, Qt::CTRL | Qt::Key_Up); // the top row stays
    EXPECT_EQ(ui::selectedIndex(drops), 0);
}

} // namespace
