// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeView>
#include <QWindow>

#include "storage/settings.h"
#include "ui/toolkit/folder_chooser.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/folder_browser.h"
#include "ui/windows/folder_scan.h"
#include "ui_fixture.h"

namespace {

using testsupport::GuiTest;

// A small server folder: two mobs in one file (one calls a skill that is misspelt), an item, a
// skill, a drop table in a pack and a random spawn.
const std::pair<const char *, const char *> serverFiles[] = {
    {"Mobs/king.yml", "# 城堡里的怪物\n"
                      "SkeletonKing:\n"
                      "  Type: WITHER_SKELETON\n"
                      "  Display: '&6&l骷髅之王'\n"
                      "  Health: 500\n"
                      "  Skills:\n"
                      "  - skill{s=FireRing} @target ~onTimer:20\n"
                      "  - skill{s=IceRnig} @target ~onDamaged\n"
                      "\n"
                      "Knight:\n"
                      "  Type: SKELETON\n"
                      "  Display: '<gold>王的骑士'\n"
                      "  Health: 40  # 不高\n"
                      "  Equipment:\n"
                      "  - KingCrown HEAD\n"},
    {"Items/crown.yml", "KingCrown:\n  Id: GOLDEN_HELMET\n  Display: \"&e王冠\"\n"},
    {"Skills/fire.yml", "FireRing:\n  Skills:\n  - ignite @target\n"},
    {"Packs/castle/DropTables/loot.yml", "KingLoot:\n  Drops:\n  - KingCrown 1 0.1\n"},
    {"RandomSpawns/night.yml", "NightKing:\n  Type: SkeletonKing\n  Chance: 0.01\n"},
};

class FolderBrowserTest : public GuiTest {
  protected:
    void SetUp() override {
        GuiTest::SetUp();
        mythic = QDir::cleanPath(workPath("server/plugins/MythicMobs"));
        for (const auto &[path, text] : serverFiles)
            write(QString::fromUtf8(path), text);
        storage::saveOutputFolder({QDir::toNativeSeparators(mythic)});
        // Short Chinese texts in UTF-8 are GBK too; a MythicMobs 4 target would read them so.
        storage::saveTarget(core::TargetServer::Mm5);
    }
    void TearDown() override {
        ui::setSaveFileChooser({});
        GuiTest::TearDown();
    }

    void write(const QString &relative, const QByteArray &bytes) {
        const QString path = mythic + "/" + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray bytesOf(const QString &relative) const {
        QFile file(mythic + "/" + relative);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Opens the browser as the user does, from the 文件 menu, and waits for its first reading.
    ui::FolderBrowserWindow *openBrowser() {
        openMainWindow();
        testsupport::control<QAction>(mainWindow(), "浏览文件夹菜单项")->trigger();
        auto *browser =
            static_cast<ui::FolderBrowserWindow *>(testsupport::shownWindow("FolderBrowserWindow"));
        EXPECT_NE(browser, nullptr);
        if (browser)
            waitForReading(browser);
        return browser;
    }
    static void waitForReading(ui::FolderBrowserWindow *browser) {
        QTRY_VERIFY_WITH_TIMEOUT(
            !browser->isReading() && browser->controls().entryTree->model()->rowCount() > 0, 10000);
    }

    // The tree's rows below the top, each as its columns joined by " | ", indented by depth.
    static QStringList rows(const QTreeView *tree, const QModelIndex &parent = {},
                            const QString &indent = {}) {
        const QAbstractItemModel *model = tree->model();
        QStringList out;
        for (int row = 0; row < model->rowCount(parent); ++row) {
            QStringList columns;
            for (int column = 0; column < model->columnCount(); ++column)
                columns << model->index(row, column, parent).data().toString();
            while (!columns.isEmpty() && columns.back().isEmpty())
                columns.removeLast();
            out << indent + columns.join(QStringLiteral(" | "));
            out << rows(tree, model->index(row, 0, parent), indent + "  ");
        }
        return out;
    }

    // Makes the row of the entry current, as a click on it does.
    static QModelIndex entryRow(const QTreeView *tree, const QString &identifier) {
        const QModelIndexList found =
            tree->model()->match(tree->model()->index(0, 0), Qt::DisplayRole, identifier, 1,
                                 Qt::MatchExactly | Qt::MatchRecursive);
        EXPECT_EQ(found.size(), 1) << identifier.toStdString();
        return found.value(0);
    }
    static void activate(QTreeView *tree, const QString &identifier) {
        const QModelIndex index = entryRow(tree, identifier);
        tree->setCurrentIndex(index);
        tree->scrollTo(index);
        // Through the window system, which makes a double click of two clicks as a user's.
        QWindow *window = tree->window()->windowHandle();
        const QPoint centre = tree->viewport()->mapToGlobal(tree->visualRect(index).center());
        QTest::mouseDClick(window, Qt::LeftButton, {}, window->mapFromGlobal(centre));
    }

    QString mythic;
};

TEST_F(FolderBrowserTest, ListsEveryEntryByKindAndFileAndFindsWhatIsTyped) {
    ui::FolderBrowserWindow *browser = openBrowser();
    ASSERT_NE(browser, nullptr);
    const ui::FolderBrowserControls &c = browser->controls();
    EXPECT_EQ(rows(c.entryTree),
              (QStringList{"怪物（2）", "  Mobs/king.yml",
                           "    SkeletonKing | 骷髅之王 | WITHER_SKELETON | Mobs/king.yml:2",
                           "    Knight | 王的骑士 | SKELETON | Mobs/king.yml:10", "物品（1）",
                           "  Items/crown.yml",
                           "    KingCrown | 王冠 | GOLDEN_HELMET | Items/crown.yml:1", "技能（1）",
                           "  Skills/fire.yml", "    FireRing |  |  | Skills/fire.yml:1",
                           "掉落表（1）", "  Packs/castle/DropTables/loot.yml",
                           "    KingLoot |  |  | Packs/castle/DropTables/loot.yml:1",
                           "随机刷怪（1）", "  RandomSpawns/night.yml",
                           "    NightKing |  | SkeletonKing | RandomSpawns/night.yml:1"}));

    // A Chinese word of a Display, an identifier in another case, a file, two words at once.
    const std::pair<QString, QStringList> searches[] = {
        {QStringLiteral("骑士"), {"Knight"}},
        {QStringLiteral("kingcrown"), {"KingCrown"}},
        {QStringLiteral("castle"), {"KingLoot"}},
        {QStringLiteral("king 之王"), {"SkeletonKing"}},
        {QStringLiteral("没有"), {}},
    };
    for (const auto &[query, found] : searches) {
        c.searchEdit->clear();
        testsupport::typeInto(c.searchEdit, query);
        QStringList entries;
        for (const QString &row : rows(c.entryTree))
            if (row.startsWith(QStringLiteral("    ")))
                entries << row.trimmed().section(QStringLiteral(" | "), 0, 0);
        EXPECT_EQ(entries, found) << query.toStdString();
    }
    c.searchEdit->clear();
    EXPECT_EQ(rows(c.entryTree).size(), 16);
}

// The misspelt skill is listed with its file and line; activated, its mob opens in the main
// window.
TEST_F(FolderBrowserTest, AProblemLeadsToItsEntry) {
    ui::FolderBrowserWindow *browser = openBrowser();
    ASSERT_NE(browser, nullptr);
    const ui::FolderBrowserControls &c = browser->controls();
    const QAbstractItemModel *problems = c.problemList->model();
    ASSERT_EQ(problems->rowCount(), 1);
    EXPECT_EQ(problems->index(0, 0).data().toString(), QStringLiteral("Mobs/king.yml:8"));
    EXPECT_TRUE(problems->index(0, 1).data().toString().contains(QStringLiteral("IceRnig")))
        << problems->index(0, 1).data().toString().toStdString();
    EXPECT_EQ(c.problemsLabel->text(), QStringLiteral("问题（1）"));

    // A search shows the problems of what it finds.
    testsupport::typeInto(c.searchEdit, QStringLiteral("Crown"));
    EXPECT_EQ(problems->rowCount(), 0);
    EXPECT_EQ(c.problemsLabel->text(), QStringLiteral("问题（找到的条目中 0 个，共 1 个）"));
    c.searchEdit->clear();
    testsupport::typeInto(c.searchEdit, QStringLiteral("骷髅"));
    ASSERT_EQ(problems->rowCount(), 1);
    c.problemList->setCurrentIndex(problems->index(0, 0));
    QTest::keyClick(c.problemList, Qt::Key_Return);
    EXPECT_EQ(ui::readText(find<QLineEdit>("怪物编号框")), QStringLiteral("SkeletonKing"));
    EXPECT_EQ(c.entryTree->currentIndex().data().toString(), QStringLiteral("SkeletonKing"));
}

// Each kind opens in its editor; saved there, only the entry's changed line differs, and the
// browser reads the folder again.
TEST_F(FolderBrowserTest, EntriesOpenInTheirEditorsAndASaveKeepsTheRestOfTheFile) {
    ui::FolderBrowserWindow *browser = openBrowser();
    ASSERT_NE(browser, nullptr);
    const ui::FolderBrowserControls &c = browser->controls();
    const QByteArray before = bytesOf("Mobs/king.yml");

    activate(c.entryTree, QStringLiteral("Knight"));
    EXPECT_EQ(ui::readText(find<QLineEdit>("怪物编号框")), QStringLiteral("Knight"));
    EXPECT_EQ(ui::readText(find<QLineEdit>("怪物名称框")), QStringLiteral("<gold>王的骑士"));
    // Opened, not edited: the title has no mark of unsaved edits.
    QWidget *main = find<QLineEdit>("怪物编号框")->window();
    EXPECT_FALSE(main->windowTitle().endsWith(u'*')) << main->windowTitle().toStdString();
    type("怪物血量框", "45");
    click("超级按钮13");
    QByteArray expected = before;
    expected.replace("  Health: 40  # 不高\n", "  Health: 45  # 不高\n");
    EXPECT_EQ(bytesOf("Mobs/king.yml"), expected);

    activate(c.entryTree, QStringLiteral("KingCrown"));
    QWidget *item = testsupport::shownWindow("ItemWindow");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ui::readText(testsupport::control<QLineEdit>(item, "物品编号框")),
              QStringLiteral("KingCrown"));
    EXPECT_FALSE(item->windowTitle().endsWith(u'*')) << item->windowTitle().toStdString();

    // Skills, drop tables and random spawns in their own windows.
    const std::pair<const char *, const char *> others[] = {
        {"FireRing", "MetaskillWindow"},
        {"KingLoot", "DropTableWindow"},
        {"NightKing", "RandomSpawnWindow"},
    };
    for (const auto &[name, windowName] : others) {
        activate(c.entryTree, QString::fromUtf8(name));
        QWidget *window = testsupport::shownWindow(windowName);
        ASSERT_NE(window, nullptr) << windowName;
        EXPECT_EQ(ui::readText(testsupport::control<QLineEdit>(window, "编号框")),
                  QString::fromUtf8(name));
    }
}

TEST_F(FolderBrowserTest, CopiesAnEntryIntoAChosenFileAndDeletesOneAfterAsking) {
    ui::FolderBrowserWindow *browser = openBrowser();
    ASSERT_NE(browser, nullptr);
    const ui::FolderBrowserControls &c = browser->controls();
    const QByteArray king = bytesOf("Mobs/king.yml");

    // A name another mob has is refused before a file is asked for.
    c.entryTree->setCurrentIndex(entryRow(c.entryTree, QStringLiteral("Knight")));
    textAnswers = {QStringLiteral("SkeletonKing")};
    clickIn(browser, "复制为按钮");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].warning);
    EXPECT_TRUE(messages[0].text.contains(QStringLiteral("已经存在")))
        << messages[0].text.toStdString();

    // A file outside the mob folders would not be read as mobs.
    textAnswers = {QStringLiteral("Knight2")};
    ui::setSaveFileChooser([this](const QString &) { return mythic + "/Items/copy.yml"; });
    clickIn(browser, "复制为按钮");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_TRUE(messages[1].text.contains(QStringLiteral("不会把文件")))
        << messages[1].text.toStdString();
    EXPECT_FALSE(QFile::exists(mythic + "/Items/copy.yml"));

    textAnswers = {QStringLiteral("Knight2")};
    ui::setSaveFileChooser([this](const QString &) { return mythic + "/Mobs/guards"; });
    clickIn(browser, "复制为按钮");
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_FALSE(messages[2].warning) << messages[2].text.toStdString();
    EXPECT_EQ(
        bytesOf("Mobs/guards.yml"),
        "Knight2:\r\n  Type: SKELETON\r\n  Display: '<gold>王的骑士'\r\n  Health: 40  # 不高\r\n"
        "  Equipment:\r\n  - KingCrown HEAD\r\n");
    EXPECT_EQ(bytesOf("Mobs/king.yml"), king);
    // Listed at once, and current.
    waitForReading(browser);
    EXPECT_EQ(c.entryTree->currentIndex().data().toString(), QStringLiteral("Knight2"));

    // 删除 asks first; 否 leaves the file.
    c.entryTree->setCurrentIndex(entryRow(c.entryTree, QStringLiteral("SkeletonKing")));
    answers = {false};
    clickIn(browser, "删除按钮");
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_TRUE(questions[0].contains(QStringLiteral("删除怪物“SkeletonKing”")))
        << questions[0].toStdString();
    EXPECT_EQ(bytesOf("Mobs/king.yml"), king);

    // A file changed since it was listed is not touched.
    write("Mobs/king.yml", king + "Late: {}\n");
    answers = {true};
    clickIn(browser, "删除按钮");
    EXPECT_TRUE(messages.back().text.contains(QStringLiteral("被修改过")))
        << messages.back().text.toStdString();
    EXPECT_EQ(bytesOf("Mobs/king.yml"), king + "Late: {}\n");

    write("Mobs/king.yml", king);
    c.entryTree->setCurrentIndex(entryRow(c.entryTree, QStringLiteral("SkeletonKing")));
    answers = {true};
    clickIn(browser, "删除按钮");
    EXPECT_EQ(bytesOf("Mobs/king.yml"),
              king.mid(king.indexOf("Knight:")).prepend("# 城堡里的怪物\n\n"));
}

// A file added in a new folder, or changed where it stands, is listed anew without a word from
// the user.
TEST_F(FolderBrowserTest, ReadsAgainWhenTheFolderChanges) {
    ui::FolderBrowserWindow *browser = openBrowser();
    ASSERT_NE(browser, nullptr);
    const ui::FolderBrowserControls &c = browser->controls();
    write("Mobs/deep/new.yml", "Newcomer:\n  Type: ZOMBIE\n  Display: 新来的\n");
    QTRY_VERIFY_WITH_TIMEOUT(
        rows(c.entryTree)
            .contains(QStringLiteral("    Newcomer | 新来的 | ZOMBIE | Mobs/deep/new.yml:1")),
        5000);
    write("Items/crown.yml", "KingCrown:\n  Id: GOLDEN_HELMET\n  Display: \"&e金王冠\"\n");
    QTRY_VERIFY_WITH_TIMEOUT(
        rows(c.entryTree)
            .contains(QStringLiteral("    KingCrown | 金王冠 | GOLDEN_HELMET | Items/crown.yml:1")),
        5000);
}

// Of two readings started one after the other, only the later one reports; a cancelled one
// reports nothing.
TEST(FolderScan, ANewerReadingSupersedesAnOlderOneAndCancelledOnesAreDropped) {
    QTemporaryDir dir;
    for (const char *name : {"a", "b"})
        QDir().mkpath(dir.filePath(QStringLiteral("%1/Mobs").arg(name)));
    QObject context;
    std::vector<QString> finished;
    ui::FolderScan scan(&context, [&](std::shared_ptr<const ui::FolderScanResult> result) {
        finished.push_back(result->root);
    });
    const folder::VanillaNames names = folder::vanillaNames(std::nullopt);
    scan.start(dir.filePath(QStringLiteral("a")), core::TargetServer::Mm5, names);
    scan.start(dir.filePath(QStringLiteral("b")), core::TargetServer::Mm5, names);
    QTRY_VERIFY(!scan.running());
    QTest::qWait(50);
    EXPECT_EQ(finished, std::vector<QString>{dir.filePath(QStringLiteral("b"))});

    scan.start(dir.filePath(QStringLiteral("a")), core::TargetServer::Mm5, names);
    scan.cancel();
    EXPECT_FALSE(scan.running());
    QTest::qWait(100);
    EXPECT_EQ(finished.size(), 1u);
}

} // namespace
