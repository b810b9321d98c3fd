// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/preview_window.h"

#include "ui/toolkit/text_box.h"
#include "ui/toolkit/widgets.h"

namespace ui {

PreviewWindow::PreviewWindow(QWidget *owner, const char *objectName, const WindowSpec &layout,
                             const QString &configText)
    : QWidget(owner), title_(QString::fromUtf8(layout.title)), text_(withLfLineEnds(configText)) {
    setObjectName(QString::fromUtf8(objectName));
    setUpWindow(this, layout);
    const PreviewControls controls = buildControls<PreviewControls>(this, previewControls);
    makeGrowable(this, previewGrowth);
    textBox_ = controls.textBox;
    controls.textBox->setFrameShape(QFrame::NoFrame);
    if (text_.size() <= TextBox::sliceLength) {
        writeText(textBox_, text_);
        return;
    }
    connect(&loader_, &QTimer::timeout, this, &PreviewWindow::appendNextSlice);
    appendNextSlice();
    loader_.start(0);
}

void PreviewWindow::appendNextSlice() {
    // Slices end after a line end, so that none splits a line the box lays out.
    const qsizetype lineEnd = text_.indexOf(QLatin1Char('\n'), shown_ + TextBox::sliceLength);
    const qsizetype end = lineEnd < 0 ? text_.size() : lineEnd + 1;
    appendText(textBox_, QStringView(text_).sliced(shown_, end - shown_));
    shown_ = end;
    if (shown_ < text_.size()) {
        writeText(
            this,
            QStringLiteral("%1（正在载入 %2%）").arg(title_).arg(shown_ * 100 / text_.size()));
        return;
    }
    loader_.stop();
    text_.clear();
    writeText(this, title_);
}

} // namespace ui
