// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A very long 物品描述 in the item window: pasted, saved and previewed, each timed from the
// user's action until the window can be used again.
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include "repeated_lines.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/item_window.h"
#include "ui/windows/preview_window.h"

namespace {

// About megabytes million bytes of UTF-8 in lore lines, Chinese and ASCII mixed, CR LF ended
// as the clipboard of a Windows editor holds them.
QString loreText(int megabytes) {
    return bench::repeatedLines("&7传说中的宝刀，由火焰锻造 <caster.name> 2 0.5\r\n", megabytes);
}

// An item window with the sheet filled but for the description, shown and painted.
struct ShownItemWindow {
    explicit ShownItemWindow(core::TargetServer target) : window(shared) {
        shared.target = target;
        shared.output = {QDir::toNativeSeparators(folder.path())};
        ui::writeText(window.findChild<QWidget *>(QStringLiteral("物品编号框")),
                      QStringLiteral("Bench"));
        ui::writeText(window.findChild<QWidget *>(QStringLiteral("物品种类框")),
                      QStringLiteral("DIAMOND_SWORD"));
        window.show();
        QApplication::processEvents();
    }
    QPlainTextEdit *description() const {
        return window.findChild<QPlainTextEdit *>(QStringLiteral("物品描述框"));
    }
    void click(const char *button) const {
        window.findChild<QPushButton *>(QString::fromUtf8(button))->click();
    }

    QTemporaryDir folder;
    ui::SharedTexts shared;
    ui::ItemWindow window;
};

// Pasting range(0) megabytes from the clipboard, until the whole text is in the box.
void pasteLore(benchmark::State &state) {
    QApplication::clipboard()->setText(loreText(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        state.PauseTiming();
        ShownItemWindow shown(core::TargetServer::Mm5);
        state.ResumeTiming();
        shown.description()->paste();
        QApplication::processEvents();
    }
}
BENCHMARK(pasteLore)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

// 生成配置 with range(0) megabytes of description, for MythicMobs 4 (GBK) and 5 (UTF-8),
// until the confirmation would show.
void saveLore(benchmark::State &state) {
    const QString lore = loreText(static_cast<int>(state.range(0)));
    const auto target = static_cast<core::TargetServer>(state.range(1));
    ui::setMessageSink([](const QString &, bool) {});
    for (auto _ : state) {
        state.PauseTiming();
        ShownItemWindow shown(target);
        ui::writeText(shown.description(), lore);
        QApplication::processEvents();
        state.ResumeTiming();
        shown.click("超级按钮13"); // 生成配置
    }
    ui::setMessageSink({});
}
BENCHMARK(saveLore)
    ->ArgsProduct({{10, 50},
                   {static_cast<int>(core::TargetServer::Mm4),
                    static_cast<int>(core::TargetServer::Mm5)}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// 预览配置 with range(0) megabytes of description, until the preview's first frame.
void previewLore(benchmark::State &state) {
    const QString lore = loreText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        ShownItemWindow shown(core::TargetServer::Mm5);
        ui::writeText(shown.description(), lore);
        QApplication::processEvents();
        state.ResumeTiming();
        shown.click("超级按钮6"); // 预览配置
        QApplication::processEvents();
        state.PauseTiming();
        delete shown.window.findChild<ui::PreviewWindow *>();
        state.ResumeTiming();
    }
}
BENCHMARK(previewLore)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
