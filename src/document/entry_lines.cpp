// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/entry_lines.h"

#include <algorithm>

namespace document {
namespace {

bool isLineBreak(char c) {
    return c == '\n' || c == '\r';
}

std::size_t lineStart(std::string_view text, std::size_t offset) {
    while (offset > 0 && !isLineBreak(text[offset - 1]))
        --offset;
    return offset;
}

// Past the line break of the line holding offset; the text's end on a last line without one.
std::size_t lineEndAfter(std::string_view text, std::size_t offset) {
    const std::size_t at = text.find_first_of("\r\n", offset);
    if (at == std::string_view::npos)
        return text.size();
    return at + (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
}

// The start of the line before the one starting at offset (which is past a line break).
std::size_t previousLineStart(std::string_view text, std::size_t offset) {
    if (offset > 0 && text[offset - 1] == '\n')
        --offset;
    if (offset > 0 && text[offset - 1] == '\r')
        --offset;
    return lineStart(text, offset);
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

// The whole lines an entry stands on, [begin, end) with end past the last line break, and the
// column of its key; nothing when a line of it holds something that is not the entry.
struct EntryLines {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::size_t keyColumn = 0;
};

std::optional<EntryLines> linesOf(std::string_view text, const core::yaml::Entry &entry) {
    const core::yaml::Node &key = entry.tree->node(entry.key);
    const core::yaml::Node &value = entry.tree->node(entry.value);
    const std::size_t first = std::min(key.indicator, key.propsBegin);
    const std::size_t begin = lineStart(text, first);
    if (!isBlank(text.substr(begin, first - begin)))
        return std::nullopt;
    const std::size_t last = std::max(key.end, value.end);
    // A block scalar may end past its last line break already.
    if (last > first && isLineBreak(text[last - 1])) {
        const bool splitsCrLf = text[last - 1] == '\r' && last < text.size() && text[last] == '\n';
        return EntryLines{begin, last + (splitsCrLf ? 1 : 0), first - begin};
    }
    const std::size_t end = lineEndAfter(text, last);
    const std::string_view rest = text.substr(last, end - last);
    const std::size_t after = rest.find_first_not_of(" \t\r\n");
    if (after != std::string_view::npos && rest[after] != '#')
        return std::nullopt;
    return EntryLines{begin, end, first - begin};
}

} // namespace

std::optional<std::string> withoutEntry(std::string_view text, const core::yaml::Entry &entry) {
    const std::optional<EntryLines> lines = linesOf(text, entry);
    if (!lines)
        return std::nullopt;
    std::size_t begin = lines->begin;
    std::size_t end = lines->end;
    // Comment lines indented under the key belong to the entry, blank lines between them too.
    for (std::size_t at = end; at < text.size();) {
        const std::size_t next = lineEndAfter(text, at);
        const std::string_view line = text.substr(at, next - at);
        const std::size_t indent = line.find_first_not_of(" \t");
        const bool blank = indent == std::string_view::npos || isLineBreak(line[indent]);
        if (!blank && (line[indent] != '#' || indent <= lines->keyColumn))
            break;
        if (!blank)
            end = next;
        at = next;
    }
    std::size_t afterBlanks = end;
    while (afterBlanks < text.size() &&
           isBlank(text.substr(afterBlanks, lineEndAfter(text, afterBlanks) - afterBlanks)))
        afterBlanks = lineEndAfter(text, afterBlanks);
    if (afterBlanks == text.size()) {
        end = text.size();
        while (begin > 0) {
            const std::size_t previous = previousLineStart(text, begin);
            if (!isBlank(text.substr(previous, begin - previous)))
                break;
            begin = previous;
        }
    } else {
        // First in the file, or after a blank line: the blank lines after it would double up.
        const std::size_t previous = previousLineStart(text, begin);
        if (isBlank(text.substr(previous, begin - previous)))
            end = afterBlanks;
    }
    std::string out(text.substr(0, begin));
    out += text.substr(end);
    return out;
}

std::optional<std::string> copyOfEntry(std::string_view text, const core::yaml::Entry &entry,
                                       std::string_view writtenKey) {
    const std::optional<EntryLines> lines = linesOf(text, entry);
    if (!lines)
        return std::nullopt;
    const core::yaml::Node &key = entry.tree->node(entry.key);
    std::string out(text.substr(lines->begin, key.propsBegin - lines->begin));
    out += writtenKey;
    out += text.substr(key.end, lines->end - key.end);
    if (!isLineBreak(out.back()))
        out += core::yaml::lineEndOf(text);
    return out;
}

} // namespace document
