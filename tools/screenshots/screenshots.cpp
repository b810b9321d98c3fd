// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens every window of the program the way a user would, on a filled example sheet, and
// saves each one as <folder>/<name>.png. Usage: veltrane_screenshots <folder>
#include <functional>
#include <optional>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeView>

#include "mob/skill_catalogue.h"
#include "storage/encodings.h"
#include "storage/settings.h"
#include "support/example_entry.h"
#include "ui/toolkit/application.h"
#include "ui/toolkit/colour_picker.h"
#include "ui/toolkit/folder_chooser.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/entry_window.h"
#include "ui/windows/folder_browser.h"
#include "ui/windows/main_window.h"

namespace {

const testsupport::SheetInput input = testsupport::directInput();

template <class T> T *named(const QWidget *window, const char *name) {
    return window->findChild<T *>(QString::fromUtf8(name));
}

// The newest shown top-level window with that object name.
QWidget *openedWindow(const char *objectName) {
    QWidget *found = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->isVisible() && window->objectName() == QLatin1String(objectName))
            found = window;
    return found;
}

// Presses a button of the window and gives back the window it opened.
QWidget *pressAndFind(QWidget *window, const char *button, const char *opened) {
    input.press(named<QPushButton>(window, button));
    return openedWindow(opened);
}

// Chooses a row and types a value in a dialog, as the moment before its 添加 is pressed.
void prepare(QWidget *dialog, const char *list, int row, const char *field, const char *text) {
    input.choose(named<QComboBox>(dialog, list), row);
    input.type(named<QWidget>(dialog, field), QString::fromUtf8(text));
}

// The row of a catalogue whose key is given, as the dialog lists them.
template <class Rows> int rowOf(const Rows &rows, std::string_view key) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].key == key)
            return static_cast<int>(i);
    return -1;
}

// Fills the skill dialog with a summon below half health, as just before its 添加.
void prepareSummon(QWidget *dialog) {
    input.choose(named<QComboBox>(dialog, "组合框1"), rowOf(mob::mechanics, "summon"));
    input.type(named<QWidget>(dialog, "参数框-type"), QStringLiteral("SkeletonMinion"));
    input.type(named<QWidget>(dialog, "参数框-amount"), QStringLiteral("2"));
    input.type(named<QWidget>(dialog, "参数框-radius"), QStringLiteral("3"));
    input.choose(named<QComboBox>(dialog, "组合框2"), rowOf(mob::targeters, "self"));
    input.choose(named<QComboBox>(dialog, "组合框3"), rowOf(mob::triggers, "onDamaged"));
    input.type(named<QWidget>(dialog, "编辑框3"), QStringLiteral("<50%"));
    input.type(named<QWidget>(dialog, "编辑框4"), QStringLiteral("1"));
}

// The example has no skills, since its saved file is compared whole; the main window's
// picture shows a few, added through the dialog.
void addSkills(ui::MainWindow &main) {
    QWidget *dialog = pressAndFind(&main, "超级按钮24", "SkillDialog");
    input.choose(named<QComboBox>(dialog, "组合框1"), rowOf(mob::mechanics, "skill"));
    input.type(named<QWidget>(dialog, "参数框-skill"), QStringLiteral("FireRing"));
    input.choose(named<QComboBox>(dialog, "组合框2"), rowOf(mob::targeters, "self"));
    input.choose(named<QComboBox>(dialog, "组合框3"), rowOf(mob::triggers, "onTimer"));
    input.type(named<QWidget>(dialog, "编辑框2"), QStringLiteral("100"));
    input.press(named<QPushButton>(dialog, "超级按钮1"));
    prepareSummon(dialog);
    input.press(named<QPushButton>(dialog, "超级按钮1"));
    dialog->close();
}

QWidget *filledItemWindow(ui::MainWindow &main) {
    return testsupport::enterItem(main, testsupport::fireSword());
}

// The item window with its potion and banner groups filled too, seven layers so that the
// warning shows; the groups need not suit the sword, they only have to show.
QWidget *itemWindowWithEveryGroup(ui::MainWindow &main) {
    QWidget *item = filledItemWindow(main);
    QWidget *effects = pressAndFind(item, "药水数据添加按钮", "PotionEffectDialog");
    for (const auto &[row, seconds, level] :
         {std::tuple{5, "1", "2"}, std::tuple{9, "45.5", "1"}}) {
        prepare(effects, "组合框1", row, "编辑框1", seconds);
        input.type(named<QWidget>(effects, "编辑框2"), QString::fromUtf8(level));
        input.press(named<QPushButton>(effects, "药水效果添加按钮"));
    }
    input.press(named<QPushButton>(effects, "药水颜色按钮"));
    effects->close();
    QWidget *layers = pressAndFind(item, "旗帜数据添加按钮", "BannerLayerDialog");
    for (const auto &[colour, pattern] :
         {std::pair{15, 0}, std::pair{14, 21}, std::pair{0, 13}, std::pair{4, 31},
          std::pair{11, 24}, std::pair{5, 32}, std::pair{10, 40}}) {
        input.choose(named<QComboBox>(layers, "组合框1"), colour);
        input.choose(named<QComboBox>(layers, "组合框2"), pattern);
        input.press(named<QPushButton>(layers, "旗帜图案添加按钮"));
    }
    layers->close();
    QApplication::processEvents();
    return item;
}

struct Shot {
    const char *file;
    std::function<QWidget *(ui::MainWindow &)> open;
};

// A menu is a window of its own, which a grab of the main window leaves out: it is painted over
// the window where it drops down, and so is the submenu opened from it, if one is named.
QPixmap withMenuOpen(ui::MainWindow &main, int menu, const char *submenu) {
    auto *bar = named<QMenuBar>(&main, "菜单栏");
    QAction *title = bar->actions().at(menu);
    bar->setActiveAction(title);
    QApplication::processEvents();
    // Where each menu opens in the window, as a screen large enough would show it: a small
    // offscreen screen would push the menus back inside its edges.
    const QPoint menuAt = bar->mapTo(&main, bar->actionGeometry(title).bottomLeft());
    std::vector<std::pair<QWidget *, QPoint>> popups{{title->menu(), menuAt}};
    if (submenu) {
        auto *opened = named<QMenu>(&main, submenu);
        QAction *entry = opened->menuAction();
        title->menu()->setActiveAction(entry);
        const QPoint entryAt = title->menu()->actionGeometry(entry).topRight();
        opened->popup(title->menu()->mapToGlobal(entryAt));
        QApplication::processEvents();
        popups.emplace_back(opened, menuAt + entryAt);
    }
    QRect area = main.rect();
    for (const auto &[popup, at] : popups)
        area |= QRect(at, popup->size());
    const qreal ratio = main.devicePixelRatioF();
    QPixmap shot(area.size() * ratio);
    shot.setDevicePixelRatio(ratio);
    shot.fill(Qt::transparent);
    QPainter painter(&shot);
    painter.drawPixmap(-area.topLeft(), main.grab());
    for (const auto &[popup, at] : popups)
        painter.drawPixmap(at - area.topLeft(), popup->grab());
    return shot;
}

// Where the shots say the server's folder is, as a user would have chosen it.
const QString serverFolder = QStringLiteral("/srv/minecraft/plugins/MythicMobs");

// A server's folder as the browser lists it: mobs of two files, one of them calling a skill
// that is misspelt, an item, a skill, a pack's drop table and a random spawn.
const std::pair<const char *, const char *> serverFiles[] = {
    {"Mobs/castle.yml", "SkeletonKing:\n"
                        "  Type: WITHER_SKELETON\n"
                        "  Display: '&6&l骷髅之王'\n"
                        "  Health: 500\n"
                        "  Skills:\n"
                        "  - skill{s=FireRing} @target ~onTimer:20\n"
                        "  - skill{s=IceRnig} @target ~onDamaged\n"
                        "  Drops:\n"
                        "  - KingLoot\n"
                        "Knight:\n"
                        "  Type: SKELETON\n"
                        "  Display: '&7王的骑士'\n"
                        "  Health: 40\n"
                        "  Equipment:\n"
                        "  - KingCrown:4\n"},
    {"Mobs/forest.yml", "ForestSpider:\n"
                        "  Type: CAVE_SPIDER\n"
                        "  Display: '&2森林毒蛛'\n"
                        "  Health: 16\n"},
    {"Items/crown.yml", "KingCrown:\n  Id: GOLDEN_HELMET\n  Display: '&e王冠'\n"},
    {"Skills/fire.yml", "FireRing:\n  Skills:\n  - ignite{ticks=60} @PlayersInRadius{r=5}\n"},
    {"Packs/castle/DropTables/loot.yml", "KingLoot:\n  Drops:\n  - KingCrown 1 0.1\n"},
    {"RandomSpawns/night.yml", "NightKing:\n  Type: SkeletonKing\n  Chance: 0.01\n"},
};

// The folder browser on the server's folder written below folder, once it has read it; its
// folder line says where a server keeps that folder, not the temporary one.
QWidget *folderBrowserOn(ui::MainWindow &main, const QString &folder) {
    const QString mythic = folder + QStringLiteral("/server/plugins/MythicMobs");
    for (const auto &[path, text] : serverFiles) {
        const QString file = mythic + QLatin1Char('/') + QString::fromUtf8(path);
        QDir().mkpath(QFileInfo(file).absolutePath());
        // In GBK, as the folder of the MythicMobs 4 server the shots are set for holds them.
        const std::optional<QByteArray> bytes = storage::encodeGbk(QString::fromUtf8(text));
        QFile out(file);
        if (!bytes || !out.open(QIODevice::WriteOnly) || out.write(*bytes) < 0)
            return nullptr;
    }
    ui::setFolderChooser([mythic](const QString &) { return std::optional<QString>(mythic); });
    named<QAction>(&main, "选择文件夹菜单项")->trigger();
    ui::setFolderChooser({});
    named<QAction>(&main, "浏览文件夹菜单项")->trigger();
    auto *browser = static_cast<ui::FolderBrowserWindow *>(openedWindow("FolderBrowserWindow"));
    // The later shots' main windows show the folder they always do.
    storage::saveOutputFolder({serverFolder});
    if (!browser)
        return nullptr;
    QElapsedTimer waited;
    waited.start();
    while (browser->isReading() || browser->controls().entryTree->model()->rowCount() == 0) {
        if (waited.elapsed() > 10000)
            return nullptr;
        QApplication::processEvents();
        QThread::msleep(5);
    }
    browser->controls().folderLabel->setText(QStringLiteral("文件夹：%1").arg(serverFolder));
    return browser;
}

// An editor of the folder's other kinds, with a new entry filled in: its fields by name, its
// lists with the rows their dialogs make.
QWidget *filledEntryWindow(ui::MainWindow &main, folder::Kind kind, const QString &identifier,
                           const std::vector<std::pair<const char *, QString>> &fields,
                           const std::vector<std::pair<const char *, QStringList>> &lists) {
    ui::EntryWindow *window = main.entryWindow(kind);
    window->startNew(identifier);
    for (const auto &[field, text] : fields) {
        if (auto *choice = named<QComboBox>(window, field))
            choice->setEditText(text);
        else
            input.type(named<QWidget>(window, field), text);
    }
    for (const auto &[list, rows] : lists)
        for (const QString &row : rows)
            ui::listAddRow(named<QListWidget>(window, list), row, 0);
    return window;
}

} // namespace

int main(int argc, char *argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ui::setUpApplication(application);
    const QStringList arguments = QApplication::arguments();
    if (arguments.size() != 2) {
        qWarning("usage: veltrane_screenshots <folder>");
        return 2;
    }
    const QDir output(QDir(arguments[1]).absolutePath());
    QDir().mkpath(output.path());
    // The windows create their folders in the working directory; keep them out of the way.
    QTemporaryDir workDir;
    QDir::setCurrent(workDir.path());
    // What the developer's own runs remember (a chosen folder, the target) stays out of the
    // shots; they show a server's folder as a user would choose it.
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, workDir.path());
    storage::saveOutputFolder({serverFolder});
    ui::setMessageSink([](const QString &, bool) {});
    // No question waits for a user: the skills the main window's picture adds call a metaskill
    // that no Skills file holds, and the offer to create it is declined.
    ui::setQuestionSink([](const QString &) { return false; });
    // The example sheets are never saved; closing their windows drops them.
    ui::setSaveQuestionSink([](const QString &) { return ui::SaveAnswer::Discard; });
    // The colour dialog would wait for a user; the shots show a healing potion's red.
    ui::setColourPicker([](const QColor &) { return QColor(248, 36, 35); });

    const Shot shots[] = {
        {"main-window",
         [](ui::MainWindow &main) {
             addSkills(main);
             return &main;
         }},
        // Made larger, the lists and fields take the room.
        {"main-window-large",
         [](ui::MainWindow &main) {
             addSkills(main);
             main.resize(1180, 720);
             return &main;
         }},
        {"mob-preview",
         [](ui::MainWindow &main) {
             return pressAndFind(&main, "超级按钮15", "MobPreviewWindow");
         }},
        {"mob-option-dialog",
         [](ui::MainWindow &main) {
             QWidget *dialog = pressAndFind(&main, "超级按钮4", "MobOptionDialog");
             prepare(dialog, "组合框1", 16, "编辑框1", "0.3");
             return dialog;
         }},
        {"ai-dialog",
         [](ui::MainWindow &main) {
             QWidget *dialog = pressAndFind(&main, "超级按钮7", "AiDialog");
             prepare(dialog, "组合框1", 13, "编辑框1", "1");
             return dialog;
         }},
        {"skill-dialog",
         [](ui::MainWindow &main) {
             QWidget *dialog = pressAndFind(&main, "超级按钮24", "SkillDialog");
             prepareSummon(dialog);
             return dialog;
         }},
        {"item-window", filledItemWindow},
        {"item-window", itemWindowWithEveryGroup},
        {"item-preview",
         [](ui::MainWindow &main) {
             return pressAndFind(filledItemWindow(main), "超级按钮6", "ItemPreviewWindow");
         }},
        {"item-attribute-dialog",
         [](ui::MainWindow &main) {
             QWidget *dialog =
                 pressAndFind(filledItemWindow(main), "掉落数据添加按钮", "ItemAttributeDialog");
             input.choose(named<QComboBox>(dialog, "组合框2"), 1);
             prepare(dialog, "组合框1", 3, "编辑框1", "10");
             input.press(named<QPushButton>(dialog, "物品数据添加按钮"));
             return dialog;
         }},
        {"enchantment-dialog",
         [](ui::MainWindow &main) {
             QWidget *dialog =
                 pressAndFind(filledItemWindow(main), "掉落数据添加按钮1", "EnchantmentDialog");
             prepare(dialog, "组合框1", 24, "编辑框1", "5");
             return dialog;
         }},
        {"potion-dialog",
         [](ui::MainWindow &main) {
             QWidget *dialog =
                 pressAndFind(filledItemWindow(main), "药水数据添加按钮", "PotionEffectDialog");
             input.press(named<QPushButton>(dialog, "药水颜色按钮"));
             prepare(dialog, "组合框1", 5, "编辑框1", "3");
             input.type(named<QWidget>(dialog, "编辑框2"), QStringLiteral("2"));
             return dialog;
         }},
        {"banner-dialog",
         [](ui::MainWindow &main) {
             QWidget *dialog =
                 pressAndFind(filledItemWindow(main), "旗帜数据添加按钮", "BannerLayerDialog");
             input.choose(named<QComboBox>(dialog, "组合框1"), 14);
             input.choose(named<QComboBox>(dialog, "组合框2"), 21);
             return dialog;
         }},
        {"colour-codes",
         [](ui::MainWindow &main) {
             return pressAndFind(&main, "超级按钮11", "ColourCodeWindow");
         }},
        {"command-list",
         [](ui::MainWindow &main) {
             return pressAndFind(&main, "超级按钮10", "CommandListWindow");
         }},
        {"variable-list",
         [](ui::MainWindow &main) {
             return pressAndFind(&main, "超级按钮12", "VariableListWindow");
         }},
        {"language",
         [](ui::MainWindow &main) { return pressAndFind(&main, "超级按钮19", "LanguageWindow"); }},
        {"metaskill-editor",
         [](ui::MainWindow &main) {
             return filledEntryWindow(
                 main, folder::Kind::Skill, QStringLiteral("FireRing"),
                 {{"Cooldown框", QStringLiteral("10")}},
                 {{"Conditions列表", {QStringLiteral("health{health=<250}")}},
                  {"Skills列表",
                   {QStringLiteral(
                        "message{m=\"<caster.name>: 火焰之环！\"} @PlayersInRadius{r=20}"),
                    QStringLiteral("delay 20"),
                    QStringLiteral("summon{type=FireImp;amount=8} @Ring{radius=5;points=8}")}}});
         }},
        {"drop-table-editor",
         [](ui::MainWindow &main) {
             return filledEntryWindow(
                 main, folder::Kind::DropTable, QStringLiteral("FireKingLoot"),
                 {{"MaxItems框", QStringLiteral("2")}},
                 {{"Drops列表",
                   {QStringLiteral("DIAMOND 1-3 0.5"), QStringLiteral("exp 10to20"),
                    QStringLiteral("FireSword 1 10%")}}});
         }},
        {"random-spawn-editor",
         [](ui::MainWindow &main) {
             return filledEntryWindow(main, folder::Kind::RandomSpawn,
                                      QStringLiteral("FireKingSpawn"),
                                      {{"Type框", QStringLiteral("SkeletonKing")},
                                       {"Worlds框", QStringLiteral("world")},
                                       {"Chance框", QStringLiteral("0.05")}},
                                      {});
         }},
        {"folder-browser",
         [&workDir](ui::MainWindow &main) { return folderBrowserOn(main, workDir.path()); }},
    };

    // The 文件 menu lists configs opened before, as on a server owner's desktop.
    for (const char *mob : {"crypt.yml", "SkeletonKing.yml"})
        storage::rememberRecentFile(
            {QStringLiteral("/srv/minecraft/plugins/MythicMobs/mobs/") + QString::fromUtf8(mob),
             storage::ConfigKind::Mob});
    struct MenuShot {
        const char *file;
        int menu;            // of the menu bar, from the left
        const char *submenu; // opened from it, or nothing
    };
    const MenuShot menuShots[] = {
        {"file-menu", 0, "最近打开的文件菜单"},
        {"edit-menu", 1, nullptr},
        {"settings-menu", 2, nullptr},
    };

    int failures = 0;
    // Renders a picture of a freshly filled main window and what it opened, then closes it all.
    const auto render = [&](const char *name,
                            const std::function<QPixmap(ui::MainWindow &)> &take) {
        ui::MainWindow main;
        testsupport::enterMob(main, testsupport::skeletonKing());
        ui::openWindow(&main, false);
        main.setAttribute(Qt::WA_DeleteOnClose, false);
        const QPixmap picture = take(main);
        const QString file = output.filePath(QString::fromUtf8(name) + QStringLiteral(".png"));
        if (picture.isNull() || !picture.save(file)) {
            qWarning("could not render %s", name);
            ++failures;
        }
        for (QWidget *top : QApplication::topLevelWidgets())
            if (top != &main)
                top->close();
        QApplication::processEvents();
    };
    for (const Shot &shot : shots)
        render(shot.file, [&shot](ui::MainWindow &main) {
            QWidget *window = shot.open(main);
            QApplication::processEvents();
            return window ? window->grab() : QPixmap();
        });
    for (const MenuShot &shot : menuShots)
        render(shot.file, [&shot](ui::MainWindow &main) {
            return withMenuOpen(main, shot.menu, shot.submenu);
        });
    return failures == 0 ? 0 : 1;
}
