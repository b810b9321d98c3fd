// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Texts cut to a length a message can show: a path of megabytes, stored or typed, must not
// make a message box lay out for minutes, nor push the reason out of sight.
namespace storage {

// About the length of a path a message names whole.
inline constexpr qsizetype shownPathLength = 120;

// The text whole when it has at most length characters (UTF-16 units); otherwise its start
// and its end with "…" between them, length units in all. A character of two units is never
// cut in half. length must be at least 2.
QString cutInTheMiddle(const QString &text, qsizetype length);

// A path for a message, at most length units: whole when it fits, otherwise with whole
// folders cut out of its middle, keeping the folders at its start and the file name
// ("C:\a\b\…\x\y.yml"). Both / and \ separate folders. Where whole folders leave most of
// the room unused (a name of thousands of characters) the cut falls inside a name.
QString shownPath(const QString &path, qsizetype length = shownPathLength);

} // namespace storage
