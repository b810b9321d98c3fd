// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <span>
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
// Lines inside a key, shown under that key: "Options:" and the lines as they stand.
std::string underKey(std::string_view key, std::string_view lines);

bool equalIgnoringCase(std::string_view a, std::string_view b);

// How a new value is written where an old one stood: in the old one's quotes when the new text
// allows them ("the quoting stays"), else as the caller would write it anew (fresh, already
// quoted where it must be). A value on several lines, or a block scalar, gives way to fresh.
std::string writtenLike(const Node &old, std::string_view value, std::string_view fresh);

// A text in double quotes, escaping what the server's reader would otherwise take for an
// escape or the end of the scalar.
std::string doubleQuoted(std::string_view text);

// The edits that bring an entry to what its sheet holds, or why the sheet cannot be saved.
struct EntryEdits {
    std::vector<TextEdit> edits;
    std::string warning;

    bool ready() const { return warning.empty(); }
};

// A value as the user typed it and as it is written anew.
struct Written {
    std::string value;
    std::string fresh;
};

// What every sheet does to its entry: a field changed, emptied or newly filled, a list whose rows
// changed. Only what differs is touched; keys the entry lacks are added after its last key, in
// the order they are asked for.
class EntryEditor {
  public:
    explicit EntryEditor(const Entry &entry);

    // A scalar field whose value changed: replaced in its quotes, its key removed when emptied,
    // added when the entry has none.
    void setScalar(const std::optional<Pair> &pair, std::string_view key, const Written &now);
    // A list whose rows changed, each row's text as the sheet compares it (file order); the
    // written form of the new rows. An emptied list takes its key with it.
    void setList(const std::optional<Pair> &pair, std::string_view key,
                 std::span<const std::string> before, std::span<const std::string> after,
                 const std::vector<Written> &written);
    // The entry under a new name; refused when another entry of the file has that name, which
    // would make two of one name on the server.
    void rename(const Written &name);
    // A key the entry does not have yet.
    void addPair(std::string_view key, NewValue value);
    void refuse(std::string message);

    Editor &editor() { return editor_; }
    const Entry &entry() const { return entry_; }
    NodeId mapping() const { return entry_.mapping(); }
    // Whether the entry has the key, in any case, as a value the sheet did not take.
    bool hasKey(std::string_view key) const;

    EntryEdits finish();

  private:
    const Entry &entry_;
    Editor editor_;
    std::vector<NewPair> added_;
    std::string refusal_;
};

} // namespace core::yaml
