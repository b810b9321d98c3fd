// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/yaml_colours.h"

namespace ui {
namespace {

bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// Where the quoted scalar that opens at start ends, just past its closing quote; the line's
// end when it does not close on it. '' stands for one quote inside single quotes.
qsizetype quotedEnd(QStringView line, qsizetype start) {
    const QChar quote = line[start];
    for (qsizetype i = start + 1; i < line.size(); ++i) {
        if (quote == u'"' && line[i] == u'\\') {
            ++i;
        } else if (line[i] == quote) {
            if (quote == u'\'' && i + 1 < line.size() && line[i + 1] == u'\'')
                ++i;
            else
                return i + 1;
        }
    }
    return line.size();
}

// A "#" starts a comment at the line's start or after a blank.
qsizetype commentStart(QStringView line, qsizetype from) {
    for (qsizetype i = from; i < line.size(); ++i)
        if (line[i] == u'#' && (i == 0 || isBlank(line[i - 1])))
            return i;
    return line.size();
}

// A key's colon is followed by a blank or ends the line.
qsizetype keyColon(QStringView text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'#' && i > 0 && isBlank(text[i - 1]))
            return -1;
        if (text[i] == u':' && (i + 1 == text.size() || isBlank(text[i + 1])))
            return i;
    }
    return -1;
}

bool isNumber(QStringView text) {
    bool ok = false;
    (void)text.toDouble(&ok);
    return ok;
}

} // namespace

std::vector<YamlSpan> yamlLineSpans(QStringView line) {
    std::vector<YamlSpan> spans;
    qsizetype at = 0;
    while (at < line.size() && isBlank(line[at]))
        ++at;
    // List markers, "- - item" included.
    while (at < line.size() && line[at] == u'-' &&
           (at + 1 == line.size() || isBlank(line[at + 1]))) {
        spans.push_back({YamlPart::ListMarker, at, 1});
        ++at;
        while (at < line.size() && isBlank(line[at]))
            ++at;
    }
    const qsizetype comment = commentStart(line, at);
    if (at < comment && line[at] != u'"' && line[at] != u'\'') {
        const qsizetype colon = keyColon(line.sliced(at, comment - at));
        if (colon > 0) {
            spans.push_back({YamlPart::Key, at, colon + 1});
            at += colon + 1;
            while (at < comment && isBlank(line[at]))
                ++at;
        }
    }
    if (at < comment) {
        if (line[at] == u'"' || line[at] == u'\'') {
            const qsizetype end = quotedEnd(line, at);
            spans.push_back({YamlPart::Quoted, at, end - at});
            const qsizetype afterQuote = commentStart(line, end);
            if (afterQuote < line.size())
                spans.push_back({YamlPart::Comment, afterQuote, line.size() - afterQuote});
            return spans;
        }
        if (isNumber(line.sliced(at, comment - at).trimmed()))
            spans.push_back({YamlPart::Number, at, comment - at});
    }
    if (comment < line.size())
        spans.push_back({YamlPart::Comment, comment, line.size() - comment});
    return spans;
}

} // namespace ui
