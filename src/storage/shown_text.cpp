// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "storage/shown_text.h"

#include <QList>

namespace storage {
namespace {

const QString ellipsis = QStringLiteral("…");

bool isSeparator(QChar c) {
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// The first count units of the text, one fewer where the last would be half a character.
qsizetype headWithin(const QString &text, qsizetype count) {
    return count > 0 && text[count - 1].isHighSurrogate() ? count - 1 : count;
}

// Where the last count units of the text start, one later where that would split a character.
qsizetype tailWithin(const QString &text, qsizetype count) {
    const qsizetype start = text.size() - count;
    return start < text.size() && text[start].isLowSurrogate() ? start + 1 : start;
}

} // namespace

QString cutInTheMiddle(const QString &text, qsizetype length) {
    if (text.size() <= length)
        return text;
    const qsizetype room = length - ellipsis.size();
    const qsizetype head = headWithin(text, room / 2);
    const qsizetype tail = tailWithin(text, room - room / 2);
    return text.left(head) + ellipsis + text.mid(tail);
}

QString shownPath(const QString &path, qsizetype length) {
    if (path.size() <= length)
        return path;
    const qsizetype room = length - ellipsis.size();
    QList<qsizetype> separators;
    for (qsizetype i = 0; i < path.size(); ++i)
        if (isSeparator(path[i]))
            separators.append(i);
    // The file name with the separator before it; one that takes most of the room is cut
    // itself, keeping its end (the extension) and the start of the path.
    if (separators.isEmpty() || path.size() - separators.back() > room / 2)
        return cutInTheMiddle(path, length);
    // Whole folders from the start and from the end in turn, while they fit. The head ends
    // after a separator, the tail starts at one; together they stay within the room, which
    // is less than the path, so they never meet.
    qsizetype headEnd = 0;
    qsizetype tailStart = separators.back();
    qsizetype nextHead = 0;
    qsizetype nextTail = separators.size() - 2;
    for (bool grew = true; grew;) {
        grew = false;
        if (nextHead < separators.size() &&
            separators[nextHead] + 1 + (path.size() - tailStart) <= room) {
            headEnd = separators[nextHead++] + 1;
            grew = true;
        }
        if (nextTail >= 0 && headEnd + (path.size() - separators[nextTail]) <= room) {
            tailStart = separators[nextTail--];
            grew = true;
        }
    }
    const qsizetype tailLength = path.size() - tailStart;
    // A folder name too long to keep whole: the start of the path is cut inside it.
    if (room - headEnd - tailLength > room / 2)
        headEnd = headWithin(path, room - tailLength);
    return path.left(headEnd) + ellipsis + path.mid(tailStart);
}

} // namespace storage
