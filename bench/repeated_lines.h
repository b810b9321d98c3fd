// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace bench {

// The line repeated to about megabytes million bytes of UTF-8.
inline QString repeatedLines(const char *utf8Line, int megabytes) {
    const QString line = QString::fromUtf8(utf8Line);
    const auto lines = static_cast<qsizetype>(megabytes) * 1'000'000 / line.toUtf8().size();
    QString text;
    text.reserve(lines * line.size());
    for (qsizetype i = 0; i < lines; ++i)
        text += line;
    return text;
}

} // namespace bench
