// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>

namespace ui {

// A group box whose title sits on its frame line, as in the layouts the positions come from:
// a frame below the title, as the styles draw it, would run through the first row of controls.
// Drawn here rather than by a style sheet, which would put every widget of the program through
// the style sheet machinery.
class GroupFrame : public QGroupBox {
  public:
    using QGroupBox::QGroupBox;

  protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace ui
