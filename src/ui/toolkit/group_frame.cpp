// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/group_frame.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>

namespace ui {
namespace {

constexpr int frameTop = 7;     // where the frame line runs, through the title
constexpr int titleIndent = 7;  // where the title's room starts
constexpr int titlePadding = 4; // room left and right of the title's text
constexpr qreal cornerRadius = 3;
constexpr QRgb frameColour = 0xc8c8c8;

} // namespace

void GroupFrame::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QRect titleRoom(titleIndent, 0,
                          fontMetrics().horizontalAdvance(title()) + 2 * titlePadding,
                          fontMetrics().height());
    // Half a pixel in, so the one-pixel line lies on whole pixels along the edges.
    const QRectF frame = QRectF(rect()).adjusted(0.5, frameTop + 0.5, -0.5, -0.5);
    const qreal diameter = 2 * cornerRadius;
    // Round from the title's right end back to its left end, so the line stops short of it.
    QPainterPath line(QPointF(titleRoom.right() + 1, frame.top()));
    line.arcTo(frame.right() - diameter, frame.top(), diameter, diameter, 90, -90);
    line.arcTo(frame.right() - diameter, frame.bottom() - diameter, diameter, diameter, 0, -90);
    line.arcTo(frame.left(), frame.bottom() - diameter, diameter, diameter, 270, -90);
    line.arcTo(frame.left(), frame.top(), diameter, diameter, 180, -90);
    line.lineTo(titleRoom.left(), frame.top());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QColor(frameColour));
    painter.drawPath(line);
    style()->drawItemText(&painter, titleRoom.adjusted(titlePadding, 0, -titlePadding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), title(), QPalette::WindowText);
}

} // namespace ui
