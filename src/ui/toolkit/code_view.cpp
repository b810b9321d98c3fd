// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/code_view.h"

#include <QFontDatabase>
#include <QPaintEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextLayout>

#include "ui/toolkit/yaml_colours.h"

namespace ui {

// The numbers beside the lines; it paints through its view, which knows where the lines are.
class LineNumberMargin : public QWidget {
  public:
    explicit LineNumberMargin(CodeView *view) : QWidget(view), view_(view) {}

  protected:
    void paintEvent(QPaintEvent *event) override { view_->paintMargin(event); }

  private:
    CodeView *view_;
};

namespace {

// A block's user state once its colours are set; a new block starts at -1.
constexpr int colouredState = 1;

QTextCharFormat formatOf(YamlPart part) {
    QTextCharFormat format;
    switch (part) {
    case YamlPart::Key:
        format.setForeground(QColor(0x00, 0x55, 0x99));
        break;
    case YamlPart::ListMarker:
        format.setForeground(QColor(0x80, 0x40, 0x00));
        format.setFontWeight(QFont::Bold);
        break;
    case YamlPart::Quoted:
        format.setForeground(QColor(0x0a, 0x6e, 0x1e));
        break;
    case YamlPart::Number:
        format.setForeground(QColor(0x9a, 0x00, 0x7a));
        break;
    case YamlPart::Comment:
        format.setForeground(QColor(0x70, 0x70, 0x70));
        format.setFontItalic(true);
        break;
    }
    return format;
}

} // namespace

CodeView::CodeView(QWidget *parent) : QPlainTextEdit(parent), margin_(new LineNumberMargin(this)) {
    setReadOnly(true);
    document()->setUndoRedoEnabled(false);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    // YAML nests by indentation: a fixed-width font, with CJK glyphs two columns wide, shows
    // which key belongs where.
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setFamilies({QStringLiteral("Noto Sans Mono CJK SC"), QStringLiteral("Sarasa Mono SC"),
                       QStringLiteral("NSimSun"), QStringLiteral("DejaVu Sans Mono"),
                       QStringLiteral("monospace")});
    fixed.setStyleHint(QFont::TypeWriter);
    fixed.setPixelSize(12);
    setFont(fixed);
    // Read-only text still takes the keyboard, so that it can be selected and copied.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    connect(document(), &QTextDocument::blockCountChanged, this,
            [this] { setViewportMargins(marginWidth(), 0, 0, 0); });
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy != 0)
            margin_->scroll(0, dy);
        else
            margin_->update(0, rect.y(), margin_->width(), rect.height());
        colourVisibleLines();
    });
    setViewportMargins(marginWidth(), 0, 0, 0);
}

int CodeView::marginWidth() const {
    const int digits = QString::number(std::max(1, blockCount())).size();
    return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * std::max(digits, 2);
}

void CodeView::resizeEvent(QResizeEvent *event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    margin_->setGeometry(area.left(), area.top(), marginWidth(), area.height());
}

void CodeView::paintMargin(QPaintEvent *event) {
    QPainter painter(margin_);
    painter.fillRect(event->rect(), QColor(0xf2, 0xf2, 0xf2));
    painter.setPen(QColor(0x90, 0x90, 0x90));
    painter.setFont(font());
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const int lineHeight = fontMetrics().height();
    while (block.isValid() && top <= event->rect().bottom()) {
        const qreal bottom = top + blockBoundingRect(block).height();
        if (block.isVisible() && bottom >= event->rect().top())
            painter.drawText(0, int(top), margin_->width() - 4, lineHeight, Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        top = bottom;
        block = block.next();
    }
}

// A block is coloured once, when it first shows; the lines of a read-only view do not change.
// An empty block is left for later: text appended at the end goes into it.
void CodeView::colourVisibleLines() {
    QTextBlock block = firstVisibleBlock();
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const int viewBottom = viewport()->height();
    int dirtyFrom = -1, dirtyEnd = -1;
    while (block.isValid() && top <= viewBottom) {
        if (block.userState() != colouredState && block.length() > 1) {
            QList<QTextLayout::FormatRange> ranges;
            for (const YamlSpan &span : yamlLineSpans(block.text()))
                ranges.push_back({int(span.start), int(span.length), formatOf(span.part)});
            block.layout()->setFormats(ranges);
            block.setUserState(colouredState);
            if (dirtyFrom < 0)
                dirtyFrom = block.position();
            dirtyEnd = block.position() + block.length();
        }
        top += blockBoundingRect(block).height();
        block = block.next();
    }
    if (dirtyFrom >= 0)
        document()->markContentsDirty(dirtyFrom, dirtyEnd - dirtyFrom);
}

} // namespace ui
