// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPlainTextEdit>

namespace ui {

// A config as an editor shows it, to read and copy from: read-only, in a fixed-width font,
// lines never wrapped, numbered in a margin and coloured as YAML. Only the lines that come into
// view are coloured, so a config of many megabytes shows as fast as plain text.
class CodeView : public QPlainTextEdit {
  public:
    explicit CodeView(QWidget *parent = nullptr);

  protected:
    void resizeEvent(QResizeEvent *event) override;

  private:
    friend class LineNumberMargin;
    int marginWidth() const;
    void paintMargin(QPaintEvent *event);
    void colourVisibleLines();

    QWidget *margin_;
};

} // namespace ui
