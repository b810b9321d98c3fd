// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The server profile in the windows: what the lists offer, what a save writes, how the profile
// is chosen, told by a server folder or asked at the first start.
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStringListModel>

#include "storage/settings.h"
#include "ui/toolkit/folder_chooser.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/entry_window.h"
#include "ui_fixture.h"
#include "vocabulary/profile.h"

namespace {

using testsupport::control;

class ProfileListsTest : public testsupport::GuiTest {
  protected:
    static void useProfile(const vocabulary::Profile &profile) { storage::saveProfile(profile); }

    // The row of the list whose key is given; -1 when it has none.
    static int rowWithKey(const QComboBox *combo, const QString &key) {
        for (int row = 0; row < combo->count(); ++row)
            if (ui::comboRowKey(combo, row) == key)
                return row;
        return -1;
    }
    static void choose(QComboBox *combo, const QString &key) {
        const int row = rowWithKey(combo, key);
        ASSERT_GE(row, 0) << key.toStdString();
        ASSERT_TRUE(ui::comboRowEnabled(combo, row)) << key.toStdString();
        ui::setSelectedIndex(combo, row);
    }
    static void typeIn(QWidget *window, const char *edit, const QString &text) {
        auto *box = control<QLineEdit>(window, edit);
        box->clear();
        testsupport::typeInto(box, text);
    }
    QWidget *itemWindow() {
        click("超级按钮17");
        return testsupport::shownWindow("ItemWindow");
    }
    // The names the box offers as the user types; none without a completer.
    static QStringList offeredNames(const QWidget *window, const char *edit) {
        const QCompleter *completer = control<QLineEdit>(window, edit)->completer();
        return completer ? static_cast<QStringListModel *>(completer->model())->stringList()
                         : QStringList();
    }
    static QWidget *dialogNamed(const char *name) {
        QWidget *dialog = QApplication::activeModalWidget();
        if (!dialog || dialog->objectName() != QLatin1String(name))
            dialog = testsupport::shownWindow(name);
        EXPECT_NE(dialog, nullptr) << name;
        return dialog;
    }
    // The warden and its sword, entered as a user does: the type typed into the list, every
    // row of the item chosen in its dialog by the key of the profile.
    void enterWardenAndSword() {
        typeIn(mainWindow(), "怪物编号框", "Warden1");
        auto *types = find<QComboBox>("怪物类型框");
        types->lineEdit()->clear();
        testsupport::typeInto(types->lineEdit(), QStringLiteral("WARDEN"));
        typeIn(mainWindow(), "怪物名称框", QStringLiteral("监守者"));
        typeIn(mainWindow(), "怪物血量框", "500");
        typeIn(mainWindow(), "怪物伤害框", "30");
        typeIn(mainWindow(), "编辑框10", "DIAMOND_SWORD");
    }
};

// The done-when of the profiles: on MythicMobs 5 with the newest release a warden with a
// SHARPNESS 5 sword, an ATTACK_DAMAGE attribute and a TRIAL_OMEN effect saves exactly those
// names.
TEST_F(ProfileListsTest, TheNewestProfileSavesTodaysNames) {
    useProfile(vocabulary::Profile(core::TargetServer::Mm5));
    openMainWindow();
    enterWardenAndSword();
    click("超级按钮13");
    ASSERT_EQ(messages.size(), 1u) << messages.front().text.toStdString();
    EXPECT_FALSE(messages[0].warning);
    const QByteArray mob = readFile("MythicMobs/Mobs/Warden1.yml");
    EXPECT_TRUE(mob.contains("  Type: WARDEN\r\n")) << mob.toStdString();
    EXPECT_TRUE(mob.contains("  - DIAMOND_SWORD HAND\r\n")) << mob.toStdString();

    QWidget *item = itemWindow();
    ASSERT_NE(item, nullptr);
    typeIn(item, "物品编号框", "WardenSword");
    auto *material = control<QLineEdit>(item, "物品种类框");
    ASSERT_NE(material->completer(), nullptr); // item names of the release are offered
    EXPECT_TRUE(static_cast<QStringListModel *>(material->completer()->model())
                    ->stringList()
                    .contains(QStringLiteral("MACE")));
    typeIn(item, "物品种类框", "DIAMOND_SWORD");

    clickIn(item, "掉落数据添加按钮1");
    QWidget *enchantments = dialogNamed("EnchantmentDialog");
    ASSERT_NE(enchantments, nullptr);
    choose(control<QComboBox>(enchantments, "组合框1"), "SHARPNESS");
    typeIn(enchantments, "编辑框1", "5");
    clickIn(enchantments, "掉落数据添加按钮");
    enchantments->close();

    clickIn(item, "掉落数据添加按钮");
    QWidget *attributes = dialogNamed("ItemAttributeDialog");
    ASSERT_NE(attributes, nullptr);
    ui::setSelectedIndex(control<QComboBox>(attributes, "组合框2"), 1);
    choose(control<QComboBox>(attributes, "组合框1"), "ATTACK_DAMAGE");
    typeIn(attributes, "编辑框1", "10");
    clickIn(attributes, "物品数据添加按钮");
    attributes->close();

    clickIn(item, "药水数据添加按钮");
    QWidget *effects = dialogNamed("PotionEffectDialog");
    ASSERT_NE(effects, nullptr);
    choose(control<QComboBox>(effects, "组合框1"), "TRIAL_OMEN");
    typeIn(effects, "编辑框1", "10");
    clickIn(effects, "药水效果添加按钮");
    effects->close();
    QApplication::processEvents();

    messages.clear();
    questions.clear();
    answers = {true}; // a sword takes no potion effects: saved all the same
    clickIn(item, "超级按钮13");
    ASSERT_EQ(messages.size(), 1u) << messages.front().text.toStdString();
    EXPECT_FALSE(messages[0].warning) << messages[0].text.toStdString();
    EXPECT_EQ(readFile("MythicMobs/Items/WardenSword.yml"),
              QByteArray("WardenSword:\r\n  Id: DIAMOND_SWORD\r\n  Display: \r\n\r\n"
                         "  Attributes:\r\n    MainHand:\r\n      ATTACK_DAMAGE: 10\r\n\r\n"
                         "  Enchantments:\r\n  - SHARPNESS 5\r\n"
                         "  PotionEffects:\r\n  - TRIAL_OMEN 200 0\r\n"));
}

// The same sheet on the classic profile: none of the newer names is offered, and the one typed
// is written as typed and told.
TEST_F(ProfileListsTest, TheClassicProfileOffersNoneOfTheNewerNames) {
    openMainWindow();
    auto *types = find<QComboBox>("怪物类型框");
    const int warden = rowWithKey(types, "WARDEN");
    ASSERT_GE(warden, 0);
    EXPECT_FALSE(ui::comboRowEnabled(types, warden));
    EXPECT_EQ(types->itemText(warden), QStringLiteral("监守者（1.19 起）"));
    EXPECT_EQ(testsupport::offeredRows(types).front(), QStringLiteral("盔甲架"));

    QWidget *item = itemWindow();
    ASSERT_NE(item, nullptr);
    clickIn(item, "掉落数据添加按钮1");
    QWidget *enchantments = dialogNamed("EnchantmentDialog");
    ASSERT_NE(enchantments, nullptr);
    auto *enchantmentBox = control<QComboBox>(enchantments, "组合框1");
    EXPECT_EQ(rowWithKey(enchantmentBox, "SHARPNESS"), -1); // DAMAGE_ALL is its name here
    EXPECT_FALSE(ui::comboRowEnabled(enchantmentBox, rowWithKey(enchantmentBox, "BREACH")));
    enchantments->close();
    clickIn(item, "药水数据添加按钮");
    QWidget *effects = dialogNamed("PotionEffectDialog");
    ASSERT_NE(effects, nullptr);
    auto *effectBox = control<QComboBox>(effects, "组合框1");
    EXPECT_FALSE(ui::comboRowEnabled(effectBox, rowWithKey(effectBox, "TRIAL_OMEN")));
    effects->close();
    QApplication::processEvents();

    enterWardenAndSword();
    click("超级按钮13");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[0].warning);
    EXPECT_TRUE(messages[0].text.startsWith(QStringLiteral("怪物类型“WARDEN”不在 MythicMobs 4")))
        << messages[0].text.toStdString();
    EXPECT_FALSE(messages[1].warning);
    EXPECT_TRUE(readFile("MythicMobs/Mobs/Warden1.yml").contains("  Type: WARDEN\r\n"));
}

// The row dialogs of the skill and drop table windows offer the names of the profile's release:
// entity types and item names in the fields that take them, nothing in the others.
TEST_F(ProfileListsTest, RowDialogsOfferTheReleasesNames) {
    ui::MainWindow &main = openMainWindow();
    control<QAction>(&main, "新建技能菜单项")->trigger();
    ui::EntryWindow *skills = main.entryWindow(folder::Kind::Skill);
    control<QAction>(&main, "新建掉落表菜单项")->trigger();
    ui::EntryWindow *drops = main.entryWindow(folder::Kind::DropTable);
    ASSERT_TRUE(skills && drops);
    QMenu *releases = main.findChild<QMenu *>(QStringLiteral("版本菜单"));
    ASSERT_NE(releases, nullptr);
    for (const bool newest : {false, true}) {
        SCOPED_TRACE(newest ? "MythicMobs 5, newest" : "MythicMobs 4, 1.12.2");
        if (newest) // MythicMobs 5, on the newest release
            qobject_cast<QMenu *>(releases->parentWidget())->actions().at(1)->trigger();

        control<QPushButton>(skills, "Conditions添加按钮")->click();
        QPointer<QWidget> conditions = skills->findChild<QWidget *>("ConditionDialog");
        ASSERT_NE(conditions, nullptr);
        auto *conditionBox = control<QComboBox>(conditions, "组合框1");
        ui::setSelectedIndex(conditionBox, conditionBox->findText("实体类型", Qt::MatchStartsWith));
        const QStringList types = offeredNames(conditions, "参数框-type");
        EXPECT_EQ(types.contains("WARDEN"), newest);
        EXPECT_EQ(types.contains("PIG_ZOMBIE"), !newest); // ZOMBIFIED_PIGLIN to MythicMobs 5
        conditions->close();

        control<QPushButton>(drops, "Drops添加按钮")->click();
        QPointer<QWidget> dropDialog = drops->findChild<QWidget *>("DropDialog");
        ASSERT_NE(dropDialog, nullptr);
        auto *typeBox = control<QComboBox>(dropDialog, "组合框1");
        ui::setSelectedIndex(typeBox, 0); // 原版物品
        const QStringList items = offeredNames(dropDialog, "编辑框1");
        EXPECT_TRUE(items.contains("DIAMOND"));
        EXPECT_EQ(items.contains("MACE"), newest);
        ui::setSelectedIndex(typeBox, 1); // MM物品: the folder's names, not the game's
        EXPECT_TRUE(offeredNames(dropDialog, "编辑框1").isEmpty());
        dropDialog->close();
        QApplication::processEvents();
    }
}

// A profile chosen again refills the lists, the chosen entity kept under its name there.
TEST_F(ProfileListsTest, TheListsFollowTheProfileChosen) {
    openMainWindow();
    auto *types = find<QComboBox>("怪物类型框");
    choose(types, "PIG_ZOMBIE");
    EXPECT_EQ(types->currentText(), QStringLiteral("僵尸猪灵"));
    QMenu *releases = mainWindow()->findChild<QMenu *>(QStringLiteral("版本菜单"));
    ASSERT_NE(releases, nullptr);
    releases->actions().at(1)->trigger(); // 1.16.5
    EXPECT_EQ(ui::comboRowKey(types, ui::selectedIndex(types)), QStringLiteral("PIG_ZOMBIE"));
    EXPECT_EQ(types->currentText(), QStringLiteral("僵尸猪灵"));
    EXPECT_TRUE(ui::comboRowEnabled(types, rowWithKey(types, "PIGLIN")));
    EXPECT_FALSE(ui::comboRowEnabled(types, rowWithKey(types, "WARDEN")));
}

TEST_F(ProfileListsTest, TheFirstStartAsksOnceAndRemembers) {
    std::vector<QStringList> offered;
    ui::setChoiceQuestionSink([&offered](const QString &, const QStringList &choices) {
        offered.push_back(choices);
        return std::optional<int>(static_cast<int>(choices.size()) - 1);
    });
    ui::MainWindow &window = openMainWindow();
    window.askServerOnFirstStart();
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(offered[0].front(), QStringLiteral("MythicMobs 4 · Minecraft 1.12.2"));
    EXPECT_EQ(storage::loadProfile(), vocabulary::Profile(core::TargetServer::Mm5));
    EXPECT_EQ(QSettings().value("output/target").toString(), QStringLiteral("mm5"));

    window.askServerOnFirstStart(); // known now: no question
    EXPECT_EQ(offered.size(), 1u);
}

// A server's plugins/MythicMobs tells the plugin by its jar and the release by Paper's file; the
// user says whether to take them, and a release the menu lacks is added to it.
TEST_F(ProfileListsTest, AServerFolderTellsItsProfile) {
    openMainWindow();
    const QString root = workPath("server");
    ASSERT_TRUE(QDir().mkpath(root + "/plugins/MythicMobs"));
    QFile jar(root + "/plugins/MythicMobs-5.6.1.jar");
    ASSERT_TRUE(jar.open(QIODevice::WriteOnly));
    jar.close();
    QFile history(root + "/version_history.json");
    ASSERT_TRUE(history.open(QIODevice::WriteOnly));
    history.write(R"json({"currentVersion":"git-Paper-196 (MC: 1.20.1)"})json");
    history.close();

    ui::setFolderChooser([&root](const QString &) { return root + "/plugins/MythicMobs"; });
    answers = {true};
    control<QAction>(mainWindow(), "选择文件夹菜单项")->trigger();
    ui::setFolderChooser({});
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("MythicMobs-5.6.1.jar")));
    EXPECT_TRUE(questions[0].contains(QStringLiteral("version_history.json")));
    EXPECT_EQ(storage::loadProfile(), (vocabulary::Profile{core::TargetServer::Mm5, {1, 20, 1}}));
    QMenu *releases = mainWindow()->findChild<QMenu *>(QStringLiteral("版本菜单"));
    ASSERT_NE(releases, nullptr);
    QStringList checked;
    for (const QAction *release : releases->actions())
        if (release->isChecked())
            checked << release->text();
    EXPECT_EQ(checked, QStringList{QStringLiteral("Minecraft 1.20.1")});
}

} // namespace
