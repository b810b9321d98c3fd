// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/yaml_tree.h"

// Edits of a parsed YAML text that leave every byte they do not change as it was: a new value
// takes the place of the old one's characters only, a removed entry takes its own lines with it,
// and a new entry is written in its neighbours' indentation, dash style and line ends.
namespace core::yaml {

// Bytes [begin, end) of a text replaced by text.
struct TextEdit {
    std::size_t begin = 0;
    std::size_t end = 0;
    std::string text;

    friend bool operator==(const TextEdit &, const TextEdit &) = default;
};

// The text with the edits made. Edits may not overlap; an insertion (begin == end) at the start
// of a replaced range comes before it, and insertions at one place keep their order.
std::string applyEdits(std::string_view text, std::vector<TextEdit> edits);

// A value for a place that has none yet: a scalar as it is to be written (quoted where it must
// be), a list of such scalars, or keys with values of their own.
struct NewPair;
struct NewValue {
    enum class Kind { Scalar, List, Mapping };
    Kind kind = Kind::Scalar;
    std::string scalar;
    std::vector<std::string> items;
    std::vector<NewPair> pairs;

    static NewValue ofScalar(std::string written);
    static NewValue ofList(std::vector<std::string> items);
    static NewValue ofMapping(std::vector<NewPair> pairs);
};
struct NewPair {
    std::string key; // as written
    NewValue value;
};

// The line end a text uses for its lines: that of its first line, CR LF when it has none.
std::string_view lineEndOf(std::string_view text);

// A scalar written for a block ("Key: x", "- x") as it is to stand between "[", "," and "]": a
// plain one that holds a flow indicator is single-quoted.
std::string flowScalar(std::string_view blockWritten);

class Editor {
  public:
    Editor(std::string_view text, const Tree &tree);

    // The scalar's characters replaced by written; an anchor on it stays (other nodes may name
    // it), a tag goes (the new text is written to read as itself). Refused for the value left out
    // after a flow mapping's key over several lines, which cannot take a ":".
    void replaceScalar(NodeId scalar, std::string_view written);
    // The pair (counted from 0) of a mapping, with its lines; false when it shares its line with
    // something that stays.
    bool removePair(NodeId mapping, std::size_t pair);
    bool removeItem(NodeId sequence, std::size_t item);
    // A new item before the item `before`, or after the last when before is the item count.
    bool insertItem(NodeId sequence, std::size_t before, std::string_view written);
    // A new key after the mapping's last one.
    bool appendPair(NodeId mapping, std::string_view key, const NewValue &value);
    // The pair's value, now empty or a scalar, replaced by the new one.
    bool setValue(NodeId mapping, std::size_t pair, const NewValue &value);

    std::vector<TextEdit> takeEdits() { return std::move(edits_); }
    // Whether any edit asked for could not be made: its edits then leave something undone.
    bool anyRefused() const { return anyRefused_; }

  private:
    bool refused() {
        anyRefused_ = true;
        return false;
    }
    std::size_t lineStart(std::size_t offset) const;
    // Past the line end of the line holding offset (the text's end on a last line without one).
    std::size_t lineEndAfter(std::size_t offset) const;
    bool endsWithLineEnd(std::size_t lineEnd) const;
    bool onlyBlanksBefore(std::size_t offset) const;
    // A key written after "?": a list, a mapping, or a scalar that may run over lines.
    bool explicitKey(NodeId key) const;
    std::string indentOf(std::size_t offset) const;
    // How far the entries of a list or mapping stand in from their key, as this mapping's other
    // values do.
    std::size_t childIndent(NodeId mapping, NodeKind kind) const;
    // The lines of a value at an indentation; with a key, the key's line first.
    std::string blockLines(const std::string &indent, std::string_view key, const NewValue &value,
                           std::size_t listIndent, std::size_t mapIndent) const;
    std::string flowValue(const NewValue &value) const;
    void insertLines(std::size_t afterNodeEnd, std::string lines);
    void removeFlowEntry(NodeId collection, std::size_t first, std::size_t count);

    std::string_view text_;
    const Tree &tree_;
    std::string eol_;
    std::vector<TextEdit> edits_;
    bool anyRefused_ = false;
};

// How the items of a list changed, as the fewest steps that turn before into after: an item kept,
// removed, or replaced by a new one, and new items put in.
struct ListStep {
    enum class Kind { Keep, Remove, Replace, Insert };
    Kind kind;
    std::size_t before = 0; // Keep, Remove, Replace: the old item; Insert: the old item it goes
                            // before (the old count: at the end)
    std::size_t after = 0;  // Keep, Replace, Insert: the new item
};
std::vector<ListStep> alignLists(std::span<const std::string> before,
                                 std::span<const std::string> after);

} // namespace core::yaml
