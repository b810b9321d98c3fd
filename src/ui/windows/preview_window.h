// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QPlainTextEdit>
#include <QString>
#include <QTimer>
#include <QWidget>

#include "ui/toolkit/window_growth.h"
#include "ui/toolkit/window_layout.h"

namespace ui {

struct PreviewControls {
    QPlainTextEdit *textBox;
};

inline constexpr WindowSpec mobPreviewSpec = {"Veltrane-预览配置 怪物", {380, 500}};
inline constexpr WindowSpec itemPreviewSpec = {"Veltrane-预览配置 物品", {380, 500}};
// What the sheet cannot show of an opened entry, as the file holds it.
inline constexpr WindowSpec othersSpec = {"Veltrane-其他内容（保存时原样保留）", {380, 500}};

inline constexpr std::array previewControls = std::to_array<ControlSpec<PreviewControls>>({
    {ControlKind::CodeBox, "编辑框1", "", 0, 0, 376, 472, nullptr, bind<&PreviewControls::textBox>},
});

inline constexpr std::array previewGrowth = std::to_array<GrowthRule>({{"编辑框1", growBoth}});

// Shows a generated config it is handed, to read and copy from.
// A long config goes in a slice at a time from the event loop: the first lines show at once,
// the window answers while the rest arrives (its title tells how far), and closing it stops.
class PreviewWindow : public QWidget {
  public:
    // objectName tells the mob preview (MobPreviewWindow) from the item one.
    PreviewWindow(QWidget *owner, const char *objectName, const WindowSpec &layout,
                  const QString &configText);

    bool isLoading() const { return loader_.isActive(); }

  private:
    void appendNextSlice();

    QPlainTextEdit *textBox_;
    QString title_;
    QString text_;        // the whole config, with LF line ends
    qsizetype shown_ = 0; // how much of text_ is in the box
    QTimer loader_;
};

} // namespace ui
