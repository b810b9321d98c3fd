// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/preview_window.h"

#include <QFont>
#include <QFontDatabase>

#include "ui/toolkit/text_box.h"
#include "ui/toolkit/widgets.h"

namespace ui {

PreviewWindow::PreviewWindow(QWidget *owner, const char *objectName, const WindowSpec &layout,
                             const QString &configText)
    : QWidget(owner), title_(QString::fromUtf8(layout.title)), text_(withLfLineEnds(configText)) {
    setObjectName(QString::fromUtf8(objectName));
    setUpWindow(this, layout);
    const PreviewControls controls = buildControls<PreviewControls>(this, previewControls);
    textBox_ = controls.textBox;
    controls.textBox->setFrameShape(QFrame::NoFrame);
    // YAML nests by indentation: a fixed-width font, with CJK glyphs two columns wide, shows
    // which key belongs where.
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Sarasa Mono SC"),
                      QStringLiteral("NSimSun"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("monospace")});
    font.setStyleHint(QFont::TypeWriter);
    font.setPixelSize(12);
    controls.textBox->setFont(font);
    if (text_.size() <= TextBox::sliceLength) {
        writeText(textBox_, text_);
        return;
    }
    // Editing starts once the whole config is in: an edit would otherwise land in the undo
    // history between slices, and undoing it would take the slices apart.
    textBox_->setReadOnly(true);
    textBox_->document()->setUndoRedoEnabled(false);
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
    textBox_->document()->setUndoRedoEnabled(true);
    textBox_->setReadOnly(false);
}

} // namespace ui
