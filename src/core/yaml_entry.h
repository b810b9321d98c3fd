// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/yaml_edit.h"
#include "core/yaml_tree.h"

// One entry of a config file (a mob, an item, a skill: a key of the file's top-level mapping
// and its value) and what the sheets need to read it and to edit it where it stands.
namespace core::yaml {

struct Entry {
    std::string_view text;
    const Tree *tree = nullptr;
    NodeId key = 0;
    NodeId value = 0;
    std::size_t index = 0; // among the file's entries

    // The entry's keys, when its value is a mapping (through an alias, as the server reads it).
    NodeId mapping() const;
    bool hasMapping() const;
};

// The entries of a parsed file, in file order; none when it holds no mapping.
std::vector<Entry> entriesOf(std::string_view text, const Tree &tree);

// One key of a mapping and its value.
struct Pair {
    std::string_view key; // as the reader reads it
    NodeId keyNode = 0;
    NodeId value = 0;
    std::size_t index = 0; // among the mapping's pairs
};
std::vector<Pair> pairsOf(std::string_view text, const Tree &tree, NodeId mapping);

// The value the sheet reads under a key, matched in any case: of two, the last, which is the
// one the server keeps.
std::optional<Pair> lastPair(const std::vector<Pair> &pairs, std::string_view key);

// The lines a node stands on, from the start of its first line to the end of its last, as the
// file holds them: how a value the sheet cannot show is shown as it stands.
std::string_view sourceLines(std::string_view text, const Node &from, const Node &to);
// The node's own characters.
std::string_view sourceText(std::string_view text, const Node &node);

bool equalIgnoringCase(std::string_view a, std::string_view b);

// How a new value is written where an old one stood: in the old one's quotes when the new text
// allows them ("the quoting stays"), else as the caller would write it anew (fresh, already
// quoted where it must be). A value on several lines, or a block scalar, gives way to fresh.
std::string writtenLike(const Node &old, std::string_view value, std::string_view fresh);

// A text in double quotes, escaping what the server's reader would otherwise take for an
// escape or the end of the scalar.
std::string doubleQuoted(std::string_view text);

} // namespace core::yaml
