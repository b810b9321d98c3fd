// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QStringView>

namespace ui {

// What a part of a line of YAML is, for colouring it as an editor would.
enum class YamlPart {
    Key,        // a mapping key, up to its colon
    ListMarker, // the "-" of a list item
    Quoted,     // a single- or double-quoted scalar
    Number,     // a plain scalar that is a number
    Comment,    // "#" to the end of the line
};

struct YamlSpan {
    YamlPart part;
    qsizetype start, length;

    friend bool operator==(const YamlSpan &, const YamlSpan &) = default;
};

// The coloured parts of one line, left to right; what lies between them is plain text. Each
// line is looked at alone, so a quoted scalar that goes on over lines is coloured on its first.
std::vector<YamlSpan> yamlLineSpans(QStringView line);

} // namespace ui
