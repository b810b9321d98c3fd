// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <variant>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "folder/folder_checks.h"
#include "folder/vanilla_names.h"
#include "storage/folder_reading.h"
#include "support/server_reader.h"
#include "ui/toolkit/folder_chooser.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/entry_window.h"
#include "ui_fixture.h"

namespace {

using testsupport::control;
using testsupport::GuiTest;

class EntryWindowTest : public GuiTest {
  protected:
    ui::EntryWindow *window(folder::Kind kind) { return mainWindow()->entryWindow(kind); }

    // Types part of a caption into a filterable list and chooses the first row offered.
    static void chooseByTyping(QComboBox *box, const QString &typed) {
        box->lineEdit()->clear();
        testsupport::typeInto(box->lineEdit(), typed);
        QAbstractItemView *offered = box->completer()->popup();
        ASSERT_TRUE(offered->isVisible()) << typed.toStdString();
        QTest::keyClick(offered, Qt::Key_Down);
        QTest::keyClick(offered, Qt::Key_Return);
    }
    static void fill(const QWidget *window, const char *field, const QString &text) {
        auto *edit = control<QLineEdit>(window, field);
        edit->clear();
        testsupport::typeInto(edit, text);
    }
    static void trigger(const QWidget *window, const char *action) {
        control<QAction>(window, action)->trigger();
    }
    // The row dialog a list's 添加 button opened.
    static QWidget *openRowDialog(QWidget *window, const QString &key, const char *dialogName) {
        control<QPushButton>(window, (key + QStringLiteral("添加按钮")).toUtf8())->click();
        auto *dialog = window->findChild<QWidget *>(QString::fromUtf8(dialogName));
        EXPECT_NE(dialog, nullptr) << dialogName;
        return dialog;
    }
    static void addAndClose(QWidget *dialog) {
        control<QPushButton>(dialog, "超级按钮1")->click();
        dialog->close();
        QApplication::processEvents();
    }
    static QStringList rows(const QWidget *window, const char *list) {
        QStringList texts;
        const auto *box = control<QListWidget>(window, list);
        for (int i = 0; i < box->count(); ++i)
            texts << ui::listRowText(box, i);
        return texts;
    }
    // The type and value the server reads at the path, or nothing.
    static std::pair<std::string, std::string> leaf(const testsupport::ServerTree &tree,
                                                    const std::string &path) {
        const testsupport::ServerLeaf *found = tree.find(path);
        return found ? std::pair(found->type, found->value) : std::pair<std::string, std::string>();
    }
    testsupport::ServerTree readBack(const QString &relative) const {
        const QByteArray bytes = readFile(relative);
        return testsupport::readAsServer(
            std::string_view(bytes.constData(), std::size_t(bytes.size())),
            testsupport::ServerCharset::Gbk);
    }
};

// The first mob of the plugin's guide as a new user makes it: the boss's skill line names a
// metaskill that does not exist yet, which is made from there; a drop table with three drops of
// ranged amounts that the boss drops; a random spawn of the boss. Everything is read back by the
// server's reader, the folder's check finds nothing, and the files open again as typed and save
// unchanged byte for byte.
TEST_F(EntryWindowTest, TheFirstBossOfTheGuideWithItsSkillDropsAndSpawn) {
    ui::MainWindow &main = openMainWindow();
    // A folder the server keeps in lower case stays the one written into.
    ASSERT_TRUE(QDir(workPath("MythicMobs")).mkpath(QStringLiteral("droptables")));
    // The item the drop table names, made earlier in the item window.
    QFile item(workPath("MythicMobs/Items/FireSword.yml"));
    ASSERT_TRUE(item.open(QIODevice::WriteOnly));
    item.write("FireSword:\r\n  Id: DIAMOND_SWORD\r\n");
    item.close();

    type("怪物编号框", QStringLiteral("FireKing"));
    type("怪物名称框", QStringLiteral("&6火焰之王"));
    type("怪物血量框", QStringLiteral("500"));
    type("怪物伤害框", QStringLiteral("10"));

    // The boss's skill line casts FireRing, which the folder lacks: the dialog offers to make it.
    click("超级按钮24");
    QWidget *skillDialog = QApplication::activeModalWidget();
    ASSERT_NE(skillDialog, nullptr);
    chooseByTyping(control<QComboBox>(skillDialog, "组合框1"), QStringLiteral("(skill)"));
    fill(skillDialog, "参数框-skill", QStringLiteral("FireRing"));
    chooseByTyping(control<QComboBox>(skillDialog, "组合框2"), QStringLiteral("(@target)"));
    chooseByTyping(control<QComboBox>(skillDialog, "组合框3"), QStringLiteral("(~onTimer)"));
    fill(skillDialog, "编辑框2", QStringLiteral("200"));
    answers = {true};
    addAndClose(skillDialog);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(
        questions[0],
        QStringLiteral("技能“FireRing”还没有写在 Skills 文件夹的任何文件中，是否现在新建它？"));
    EXPECT_EQ(rowTexts("列表框3"), QStringList{"skill{skill=FireRing} @target ~onTimer:200"});

    // The metaskill: a health condition and two mechanics with a pause between them.
    ui::EntryWindow *skills = window(folder::Kind::Skill);
    ASSERT_TRUE(skills->isVisible());
    EXPECT_EQ(ui::readText(control<QLineEdit>(skills, "编号框")), QStringLiteral("FireRing"));
    EXPECT_EQ(skills->windowTitle(), QStringLiteral("Veltrane-技能编辑 *"));
    fill(skills, "Cooldown框", QStringLiteral("10"));
    QWidget *conditionDialog = openRowDialog(skills, "Conditions", "ConditionDialog");
    chooseByTyping(control<QComboBox>(conditionDialog, "组合框1"), QStringLiteral("(health)"));
    fill(conditionDialog, "参数框-health", QStringLiteral("<250"));
    addAndClose(conditionDialog);
    QWidget *lineDialog = openRowDialog(skills, "Skills", "SkillDialog");
    // A metaskill's line has no trigger.
    EXPECT_FALSE(control<QComboBox>(lineDialog, "组合框3")->isVisible());
    chooseByTyping(control<QComboBox>(lineDialog, "组合框1"), QStringLiteral("(message)"));
    fill(lineDialog, "参数框-message", QStringLiteral("<caster.name>: 火焰之环！"));
    chooseByTyping(control<QComboBox>(lineDialog, "组合框2"), QStringLiteral("(@PlayersInRadius)"));
    fill(lineDialog, "目标选项框-radius", QStringLiteral("20"));
    control<QPushButton>(lineDialog, "超级按钮1")->click();
    chooseByTyping(control<QComboBox>(lineDialog, "组合框1"), QStringLiteral("(delay)"));
    fill(lineDialog, "参数框-ticks", QStringLiteral("20"));
    control<QPushButton>(lineDialog, "超级按钮1")->click();
    chooseByTyping(control<QComboBox>(lineDialog, "组合框1"), QStringLiteral("(damage)"));
    fill(lineDialog, "参数框-amount", QStringLiteral("8"));
    fill(lineDialog, "目标选项框-radius", QStringLiteral("5"));
    addAndClose(lineDialog);
    const QStringList skillLines = {
        "message{message=\"<caster.name>: 火焰之环！\"} @PlayersInRadius{radius=20}", "delay 20",
        "damage{amount=8} @PlayersInRadius{radius=5}"};
    EXPECT_EQ(rows(skills, "Skills列表"), skillLines);
    trigger(skills, "保存菜单项");
    const ui::EntryForm metaskill = skills->readForm();

    // The drop table, made from the 新建 menu.
    trigger(&main, "新建掉落表菜单项");
    ui::EntryWindow *drops = window(folder::Kind::DropTable);
    fill(drops, "编号框", QStringLiteral("FireKingLoot"));
    fill(drops, "MaxItems框", QStringLiteral("2"));
    const std::vector<std::pair<QString, std::vector<std::pair<const char *, QString>>>> loot = {
        {QStringLiteral("原版物品"),
         {{"编辑框1", "DIAMOND"}, {"编辑框2", "1-3"}, {"编辑框3", "0.5"}}},
        {QStringLiteral("(exp)"), {{"编辑框2", "10to20"}, {"编辑框3", ""}}},
        {QStringLiteral("MM物品"),
         {{"编辑框1", "FireSword"}, {"编辑框2", "1"}, {"编辑框3", "10%"}}},
    };
    QWidget *dropDialog = openRowDialog(drops, "Drops", "DropDialog");
    for (const auto &[typeCaption, fields] : loot) {
        chooseByTyping(control<QComboBox>(dropDialog, "组合框1"), typeCaption);
        for (const auto &[field, text] : fields)
            fill(dropDialog, field, text);
        control<QPushButton>(dropDialog, "超级按钮1")->click();
    }
    dropDialog->close();
    EXPECT_EQ(rows(drops, "Drops列表"),
              (QStringList{"DIAMOND 1-3 0.5", "exp 10to20", "FireSword 1 10%"}));
    trigger(drops, "保存菜单项");
    const ui::EntryForm dropTable = drops->readForm();

    // The boss drops the table, and is saved.
    main.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
    testsupport::chooseRow(find<QComboBox>("掉落类型框"), 3);
    type("掉落数据编辑框1", QStringLiteral("FireKingLoot"));
    type("掉落数据编辑框2", QStringLiteral("1"));
    type("掉落数据编辑框3", QStringLiteral("1"));
    click("掉落数据添加按钮");
    click("超级按钮13");

    // The random spawn from 刷怪点: the boss is offered among the folder's mobs.
    click("超级按钮16");
    ui::EntryWindow *spawns = window(folder::Kind::RandomSpawn);
    ASSERT_TRUE(spawns->isVisible());
    auto *mobType = control<QComboBox>(spawns, "Type框");
    ASSERT_EQ(mobType->findText(QStringLiteral("FireKing")), 0);
    EXPECT_EQ(mobType->lineEdit()->placeholderText(),
              QStringLiteral("必填（多个用英文逗号隔开，可从列表中选）"));
    EXPECT_EQ(control<QLineEdit>(spawns, "Chance框")->placeholderText(),
              QStringLiteral("默认 1（0 到 1，如 0.05 即 5%）"));
    fill(spawns, "编号框", QStringLiteral("FireKingSpawn"));
    testsupport::chooseRow(mobType, 0);
    fill(spawns, "Worlds框", QStringLiteral("world"));
    fill(spawns, "Chance框", QStringLiteral("0.05"));
    trigger(spawns, "保存菜单项");
    const ui::EntryForm spawn = spawns->readForm();

    EXPECT_EQ(messages.size(), 4u);
    for (const testsupport::RecordedMessage &message : messages)
        EXPECT_FALSE(message.warning) << message.text.toStdString();
    for (const char *path :
         {"MythicMobs/Skills/FireRing.yml", "MythicMobs/droptables/FireKingLoot.yml",
          "MythicMobs/RandomSpawns/FireKingSpawn.yml", "MythicMobs/Mobs/FireKing.yml"})
        EXPECT_FALSE(readFile(path).isEmpty()) << path;

    // The folder's check finds every name the files give.
    auto read = storage::readMythicMobsFolder(workPath("MythicMobs"), core::TargetServer::Mm5);
    ASSERT_TRUE(std::holds_alternative<std::vector<folder::SourceFile>>(read));
    const std::vector<folder::Problem> problems = folder::checkFolder(
        folder::buildFolder(std::get<std::vector<folder::SourceFile>>(std::move(read))),
        folder::isBuiltInMaterial, folder::isBuiltInEntityType);
    for (const folder::Problem &problem : problems)
        ADD_FAILURE() << problem.file << ":" << problem.line << " " << problem.message;

    // The same files open again as typed, and a save without an edit keeps every byte.
    const struct {
        ui::EntryWindow *window;
        const char *path;
        const char *name;
        const ui::EntryForm &form;
    } reopened[] = {
        {skills, "MythicMobs/Skills/FireRing.yml", "FireRing", metaskill},
        {drops, "MythicMobs/droptables/FireKingLoot.yml", "FireKingLoot", dropTable},
        {spawns, "MythicMobs/RandomSpawns/FireKingSpawn.yml", "FireKingSpawn", spawn},
    };
    for (const auto &entry : reopened) {
        SCOPED_TRACE(entry.path);
        const QByteArray before = readFile(entry.path);
        entry.window->openEntry(workPath(entry.path), QString::fromUtf8(entry.name));
        EXPECT_EQ(entry.window->readForm(), entry.form);
        EXPECT_FALSE(entry.window->windowTitle().endsWith(QStringLiteral("*")));
        trigger(entry.window, "保存菜单项");
        EXPECT_EQ(messages.back().text.left(messages.back().text.indexOf(QStringLiteral("”"))),
                  QString::fromUtf8(entry.window->kind().caption) + QStringLiteral("“") +
                      QString::fromUtf8(entry.name));
        EXPECT_EQ(readFile(entry.path), before);
    }

    SKIP_WITHOUT_SERVER_READER();
    const testsupport::ServerTree fireRing = readBack("MythicMobs/Skills/FireRing.yml");
    ASSERT_TRUE(fireRing.loaded()) << fireRing.error;
    EXPECT_EQ(leaf(fireRing, "FireRing.Cooldown").first, "int");
    EXPECT_EQ(leaf(fireRing, "FireRing.Conditions[0]").second, "health{health=<250}");
    for (int i = 0; i < skillLines.size(); ++i)
        EXPECT_EQ(leaf(fireRing, "FireRing.Skills[" + std::to_string(i) + "]").second,
                  skillLines[i].toStdString());
    const testsupport::ServerTree table = readBack("MythicMobs/droptables/FireKingLoot.yml");
    ASSERT_TRUE(table.loaded()) << table.error;
    EXPECT_EQ(leaf(table, "FireKingLoot.MaxItems").first, "int");
    EXPECT_EQ(leaf(table, "FireKingLoot.Drops[1]").second, "exp 10to20");
    const testsupport::ServerTree random = readBack("MythicMobs/RandomSpawns/FireKingSpawn.yml");
    ASSERT_TRUE(random.loaded()) << random.error;
    EXPECT_EQ(leaf(random, "FireKingSpawn.Type").second, "FireKing");
    EXPECT_EQ(leaf(random, "FireKingSpawn.Worlds").second, "world");
    EXPECT_EQ(leaf(random, "FireKingSpawn.Chance").first, "double");
    EXPECT_EQ(leaf(random, "FireKingSpawn.Chance").second, "0.05");
    const testsupport::ServerTree boss = readBack("MythicMobs/Mobs/FireKing.yml");
    ASSERT_TRUE(boss.loaded()) << boss.error;
    EXPECT_EQ(leaf(boss, "FireKing.Drops[0]").second, "FireKingLoot 1 1");
}

// Ctrl+Z and Ctrl+Shift+Z or Ctrl+Y step through the whole form, typing into a box as one step,
// rows as steps of their own, also while the focus is in an edit box; a double click changes a
// row through its dialog; closing with edits asks first.
TEST_F(EntryWindowTest, UndoRowEditsAndTheQuestionBeforeClosing) {
    openMainWindow();
    ui::EntryWindow *skills = window(folder::Kind::Skill);
    skills->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(skills));
    auto *cooldown = control<QLineEdit>(skills, "Cooldown框");
    cooldown->setFocus();
    testsupport::typeInto(cooldown, QStringLiteral("15"));
    QApplication::processEvents();
    QWidget *lineDialog = openRowDialog(skills, "Skills", "SkillDialog");
    chooseByTyping(control<QComboBox>(lineDialog, "组合框1"), QStringLiteral("(delay)"));
    fill(lineDialog, "参数框-ticks", QStringLiteral("20"));
    addAndClose(lineDialog);
    EXPECT_EQ(skills->windowTitle(), QStringLiteral("Veltrane-技能编辑 *"));

    cooldown->setFocus();
    // The keys as the user presses them in the Cooldown box, the window in front.
    const auto press = [&](QKeyCombination key) {
        skills->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(skills));
        cooldown->setFocus();
        QTest::keyClick(cooldown, key.key(), key.keyboardModifiers());
        QApplication::processEvents();
    };
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_TRUE(rows(skills, "Skills列表").isEmpty());
    EXPECT_EQ(cooldown->text(), QStringLiteral("15"));
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(cooldown->text(), QString());
    EXPECT_EQ(skills->windowTitle(), QStringLiteral("Veltrane-技能编辑"));
    press(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    EXPECT_EQ(cooldown->text(), QStringLiteral("15"));
    press(Qt::CTRL | Qt::Key_Y);
    EXPECT_EQ(rows(skills, "Skills列表"), QStringList{"delay 20"});

    auto *list = control<QListWidget>(skills, "Skills列表");
    const QPoint row = list->visualItemRect(list->item(0)).center();
    // The press and release that come before the double click.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
    // The row's dialog closes itself on 确定 and may be gone by the time it is looked at.
    QPointer<QWidget> rowDialog = skills->findChild<QWidget *>(QStringLiteral("SkillDialog"));
    ASSERT_NE(rowDialog, nullptr);
    EXPECT_EQ(control<QPushButton>(rowDialog, "超级按钮1")->text(), QStringLiteral("确定"));
    EXPECT_EQ(control<QLineEdit>(rowDialog, "参数框-ticks")->text(), QStringLiteral("20"));
    fill(rowDialog, "参数框-ticks", QStringLiteral("40"));
    control<QPushButton>(rowDialog, "超级按钮1")->click();
    QApplication::processEvents();
    EXPECT_TRUE(rowDialog.isNull() || !rowDialog->isVisible());
    EXPECT_EQ(rows(skills, "Skills列表"), QStringList{"delay 40"});
    cooldown->setFocus();
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(rows(skills, "Skills列表"), QStringList{"delay 20"});

    // The rows' keys are those of the mob window's lists: Delete removes, and undo brings back.
    list->setFocus();
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Delete);
    QApplication::processEvents();
    EXPECT_TRUE(rows(skills, "Skills列表").isEmpty());
    press(Qt::CTRL | Qt::Key_Z);
    EXPECT_EQ(rows(skills, "Skills列表"), QStringList{"delay 20"});

    saveAnswers = {ui::SaveAnswer::Cancel};
    skills->close();
    EXPECT_TRUE(skills->isVisible());
    EXPECT_EQ(saveQuestions.back(), QStringLiteral("填写的技能尚未保存，是否保存？"));
}

// An entry changed on disk while it was open keeps those changes beside the user's; 另存为 then
// copies it, keys without a field included, and saves into the copy from then on.
TEST_F(EntryWindowTest, ChangesOnDiskAreKeptAndSaveAsCarriesTheRest) {
    openMainWindow();
    const QString path = workPath("MythicMobs/DropTables/loot.yml");
    const auto plant = [&](const QByteArray &bytes) {
        ASSERT_TRUE(QDir().mkpath(workPath("MythicMobs/DropTables")));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    plant("Loot:\n  TotalItems: 2\n  Drops:\n  - exp 5\n  Hologram: true\n");
    ui::EntryWindow *drops = window(folder::Kind::DropTable);
    drops->openFile(path);
    EXPECT_EQ(drops->windowTitle(), QStringLiteral("Veltrane-掉落表编辑 - loot.yml：Loot"));
    fill(drops, "MinItems框", QStringLiteral("1"));
    plant("Loot:\n  TotalItems: 3\n  Drops:\n  - exp 5\n  Hologram: true\n");
    answers = {true};
    trigger(drops, "保存菜单项");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(readFile("MythicMobs/DropTables/loot.yml"),
              "Loot:\n  TotalItems: 3\n  Drops:\n  - exp 5\n  Hologram: true\n  MinItems: 1\n");

    ui::setSaveFileChooser(
        [this](const QString &) { return workPath("MythicMobs/DropTables/copy.yml"); });
    textAnswers = {QStringLiteral("Loot2")};
    trigger(drops, "另存为菜单项");
    ui::setSaveFileChooser({});
    EXPECT_EQ(readFile("MythicMobs/DropTables/copy.yml"),
              "Loot2:\r\n  TotalItems: 3\r\n  Drops:\r\n  - exp 5\r\n  Hologram: true\r\n"
              "  MinItems: 1\r\n");
    EXPECT_EQ(drops->windowTitle(), QStringLiteral("Veltrane-掉落表编辑 - copy.yml：Loot2"));
}

} // namespace
