// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yaml_entry.h"

#include <algorithm>
#include <cstdio>

#include "core/yaml_scalar.h"

namespace core::yaml {

NodeId Entry::mapping() const {
    return tree->target(value);
}

bool Entry::hasMapping() const {
    return tree->node(mapping()).kind == NodeKind::Mapping;
}

std::vector<Entry> entriesOf(std::string_view text, const Tree &tree) {
    std::vector<Entry> entries;
    if (tree.empty() || tree.node(tree.root()).kind != NodeKind::Mapping)
        return entries;
    for (const Pair &pair : pairsOf(text, tree, tree.root()))
        entries.push_back({text, &tree, pair.keyNode, pair.value, entries.size()});
    return entries;
}

std::vector<Pair> pairsOf(std::string_view text, const Tree &tree, NodeId mapping) {
    std::vector<Pair> pairs;
    const Node &node = tree.node(mapping);
    pairs.reserve(node.children / 2);
    NodeId child = tree.firstChild(mapping);
    for (std::uint32_t i = 0; i + 1 < node.children; i += 2) {
        const NodeId value = tree.nextSibling(child);
        pairs.push_back({tree.scalar(text, child), child, value, i / 2});
        child = tree.nextSibling(value);
    }
    return pairs;
}

std::optional<Pair> lastPair(const std::vector<Pair> &pairs, std::string_view key) {
    for (auto pair = pairs.rbegin(); pair != pairs.rend(); ++pair)
        if (equalIgnoringCase(pair->key, key))
            return *pair;
    return std::nullopt;
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

std::string_view sourceLines(std::string_view text, const Node &from, const Node &to) {
    std::size_t begin = std::min(from.indicator, from.propsBegin);
    while (begin > 0 && text[begin - 1] != '\n' && text[begin - 1] != '\r')
        --begin;
    std::size_t end = text.find_first_of("\r\n", to.end);
    end = end == std::string_view::npos ? text.size() : end;
    return text.substr(begin, end - begin);
}

std::string_view sourceText(std::string_view text, const Node &node) {
    return text.substr(node.propsBegin, node.end - node.propsBegin);
}

std::string writtenLike(const Node &old, std::string_view value, std::string_view fresh) {
    if (holdsUnwritableCharacter(value))
        return std::string(fresh);
    switch (old.style) {
    case Style::SingleQuoted:
        return singleQuoted(value);
    case Style::DoubleQuoted:
        return doubleQuoted(value);
    case Style::Plain:
        if (!old.empty && readsBackAsPlainScalar(value))
            return std::string(value);
        break;
    default:
        break;
    }
    return std::string(fresh);
}

std::string doubleQuoted(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned char>(c));
                out += escape;
            } else {
                out += c;
            }
        }
    }
    return out + "\"";
}

} // namespace core::yaml
