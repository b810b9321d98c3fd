// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Windows made larger give the room to their lists and long fields, and come back to their
// layout at its size; screen readers find every window, list and drop-down by its name.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/toolkit/widgets.h"
#include "ui/windows/main_window_layout.h"
#include "ui/windows/preview_window.h"
#include "ui_fixture.h"

namespace {

using testsupport::GuiTest;

class WindowGrowthTest : public GuiTest {
  protected:
    // Every window the main window opens with a button, by the button and its object name.
    struct Opened {
        const char *button, *window;
    };
    static constexpr Opened dialogs[] = {
        {"超级按钮4", "MobOptionDialog"},     {"超级按钮7", "AiDialog"},
        {"超级按钮24", "SkillDialog"},        {"超级按钮10", "CommandListWindow"},
        {"超级按钮12", "VariableListWindow"}, {"超级按钮11", "ColourCodeWindow"},
        {"超级按钮19", "LanguageWindow"},
    };
    static constexpr Opened itemDialogs[] = {
        {"掉落数据添加按钮", "ItemAttributeDialog"},
        {"掉落数据添加按钮1", "EnchantmentDialog"},
        {"药水数据添加按钮", "PotionEffectDialog"},
        {"旗帜数据添加按钮", "BannerLayerDialog"},
    };

    static QString accessibleName(QObject *object) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        return face ? face->text(QAccessible::Name) : QString();
    }
    static QAccessible::Role role(QObject *object) {
        QAccessibleInterface *face = QAccessible::queryAccessibleInterface(object);
        return face ? face->role() : QAccessible::NoRole;
    }

    // Grows the window and checks that its lists and text boxes took the room and every
    // control stays inside its parent; back at its smallest, every control is where it was.
    static void expectGrowsAndComesBack(QWidget *window) {
        SCOPED_TRACE(window->objectName().toStdString());
        const QSize layoutSize = window->size();
        EXPECT_EQ(window->minimumSize(), layoutSize);
        std::vector<std::pair<QWidget *, QRect>> before;
        for (QWidget *widget : window->findChildren<QWidget *>())
            if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(u"qt_"))
                before.emplace_back(widget, widget->geometry());
        window->resize(layoutSize + QSize(300, 200));
        QApplication::processEvents();
        for (const auto &[widget, rect] : before) {
            const std::string name = widget->objectName().toStdString();
            // A list that stands over its window's edge (the variable list) stays so.
            if (widget->parentWidget()->rect().contains(rect)) {
                EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << name;
            }
            if (qobject_cast<QListWidget *>(widget) || qobject_cast<QPlainTextEdit *>(widget)) {
                EXPECT_GT(widget->width(), rect.width()) << name;
            }
            if (qobject_cast<QListWidget *>(widget)) {
                EXPECT_GT(widget->height(), rect.height()) << name;
            }
        }
        window->resize(layoutSize);
        QApplication::processEvents();
        for (const auto &[widget, rect] : before)
            EXPECT_EQ(widget->geometry(), rect) << widget->objectName().toStdString();
    }
};

TEST_F(WindowGrowthTest, EveryWindowGrowsItsListsAndComesBackToItsLayout) {
    ui::MainWindow &window = openMainWindow();
    expectGrowsAndComesBack(&window);
    for (const Opened &opened : dialogs) {
        click(opened.button);
        QWidget *dialog = testsupport::shownWindow(opened.window);
        ASSERT_NE(dialog, nullptr) << opened.window;
        expectGrowsAndComesBack(dialog);
        dialog->close();
        QApplication::processEvents();
    }
    click("超级按钮17");
    QWidget *item = testsupport::shownWindow("ItemWindow");
    ASSERT_NE(item, nullptr);
    expectGrowsAndComesBack(item);
    for (const Opened &opened : itemDialogs) {
        clickIn(item, opened.button);
        QWidget *dialog = testsupport::shownWindow(opened.window);
        ASSERT_NE(dialog, nullptr) << opened.window;
        expectGrowsAndComesBack(dialog);
        dialog->close();
        QApplication::processEvents();
    }
    ui::PreviewWindow preview(nullptr, "MobPreviewWindow", ui::mobPreviewSpec, "a: 1\r\n");
    preview.show();
    expectGrowsAndComesBack(&preview);
}

// Larger, the main window shows what its narrow fields cut: a whole item name in an equipment
// box, more rows of a list.
TEST_F(WindowGrowthTest, TheMainWindowMadeLargerShowsWholeNamesAndMoreRows) {
    ui::MainWindow &window = openMainWindow();
    auto *mainHand = find<QLineEdit>("编辑框10");
    const int nameWidth =
        mainHand->fontMetrics().horizontalAdvance(QStringLiteral("DIAMOND_SWORD"));
    EXPECT_LT(mainHand->width(), nameWidth);
    const int rowsBefore = find<QListWidget>("列表框3")->height();
    window.resize(1280, 900);
    QApplication::processEvents();
    EXPECT_GT(mainHand->width(), nameWidth + 10);
    EXPECT_GT(find<QListWidget>("列表框3")->height(), 2 * rowsBefore);
    // The folder and target beside the menus keep to the bar.
    const auto *status = find<QLabel>("输出状态标签");
    EXPECT_LE(status->mapTo(&window, status->rect().bottomRight()).x(), window.width());
}

TEST_F(WindowGrowthTest, ScreenReadersFindWindowsListsAndDropDownsByName) {
    ui::MainWindow &window = openMainWindow();
    EXPECT_EQ(role(&window), QAccessible::Window);
    const std::pair<const char *, const char *> named[] = {
        {"怪物类型框", "怪物类型"}, {"掉落类型框", "掉落类型"}, {"列表框1", "掉落数据"},
        {"列表框2", "怪物选项"},    {"列表框5", "AI数据"},      {"列表框4", "自定义击杀信息"},
        {"列表框3", "技能数据"},
    };
    ui::setSelectedIndex(find<QComboBox>("怪物类型框"), 3);
    for (const auto &[control, name] : named)
        EXPECT_EQ(accessibleName(find<QWidget>(control)), QString::fromUtf8(name)) << control;
    // The filtering field takes the focus: it reads as its list, not as the row it holds.
    EXPECT_EQ(accessibleName(find<QComboBox>("怪物类型框")->lineEdit()),
              QStringLiteral("怪物类型"));

    click("超级按钮7");
    QWidget *ai = testsupport::shownWindow("AiDialog");
    ASSERT_NE(ai, nullptr);
    EXPECT_EQ(role(ai), QAccessible::Dialog);
    EXPECT_EQ(accessibleName(testsupport::control<QComboBox>(ai, "组合框1")->lineEdit()),
              QStringLiteral("行动选择"));
    ai->close();
    QApplication::processEvents();

    click("超级按钮11");
    QWidget *colours = testsupport::shownWindow("ColourCodeWindow");
    ASSERT_NE(colours, nullptr);
    EXPECT_EQ(accessibleName(testsupport::control<QLabel>(colours, "颜色条1")),
              QStringLiteral("色块 &4 深红"));
}

// The preview reads like an editor: read-only, lines unwrapped and numbered, YAML coloured.
TEST_F(WindowGrowthTest, ThePreviewIsAReadOnlyNumberedColouredView) {
    const QString config = QStringLiteral("Boss:\r\n  Health: 20\r\n  Skills:\r\n  - ") +
                           QString(300, u'x') + QStringLiteral("\r\n");
    ui::PreviewWindow preview(nullptr, "MobPreviewWindow", ui::mobPreviewSpec, config);
    preview.show();
    QApplication::processEvents();
    auto *box = testsupport::control<QPlainTextEdit>(&preview, "编辑框1");
    EXPECT_TRUE(box->isReadOnly());
    EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(box->document()->blockCount(), 5);
    EXPECT_GE(box->viewport()->x(), 16); // the line numbers beside it
    const QTextBlock health = box->document()->findBlockByNumber(1);
    ASSERT_FALSE(health.layout()->formats().isEmpty());
    EXPECT_EQ(health.layout()->formats().front().start, 2); // "Health:"
}

} // namespace
