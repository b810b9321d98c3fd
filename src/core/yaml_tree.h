// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// A YAML text as the server's reader (SnakeYAML 1.33, YAML 1.1) reads it, with every node's
// place in the text, so that one value can be replaced while every other byte stays as written.
// The tree does not hold the text: each call that needs it is given the text it was parsed from.
namespace core::yaml {

using Offset = std::uint32_t;
using NodeId = std::uint32_t;

enum class NodeKind : std::uint8_t { Scalar, Sequence, Mapping, Alias };

enum class Style : std::uint8_t {
    Plain,
    SingleQuoted,
    DoubleQuoted,
    Literal, // |
    Folded,  // >
    Block,   // a collection written one entry per line
    Flow,    // a collection written [a, b] or {a: b}
};

struct Node {
    Offset indicator = 0;  // a block list item's "-"; propsBegin for any other node
    Offset propsBegin = 0; // the anchor and tag ("&hp !!int "); begin when there are none
    Offset begin = 0;      // the content: a scalar's first quote or character, a collection's
    Offset end = 0;        // first entry or bracket; end is past its last character
    // A scalar's value: a slice [valueBegin, valueEnd) of the text, or, when decoded, the index
    // of a string the parser made (escapes, folded lines). An alias: the node it names.
    std::uint32_t valueBegin = 0;
    std::uint32_t valueEnd = 0;
    std::uint32_t subtree = 1;  // the nodes of this subtree, itself included
    std::uint32_t children = 0; // a mapping's keys and values, alternating
    NodeKind kind = NodeKind::Scalar;
    Style style = Style::Plain;
    bool decoded = false;
    // A value left out ("Key:" with nothing after it, "- " alone): the null the reader makes of
    // it, placed where it would stand.
    bool empty = false;
};

// Where the reader stops, as the user counts: line and column from 1, the column in characters.
struct ParseError {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message; // for the user, in Chinese
};

class Tree {
  public:
    // Whether the text holds no document (empty, or only comments): the reader loads nothing.
    bool empty() const { return nodes_.empty(); }
    NodeId root() const { return 0; }
    const Node &node(NodeId id) const { return nodes_[id]; }
    std::size_t size() const { return nodes_.size(); }

    NodeId firstChild(NodeId id) const { return id + 1; }
    NodeId nextSibling(NodeId id) const { return id + nodes_[id].subtree; }
    // The children of a collection in order; a mapping's come as key, value, key, value.
    std::vector<NodeId> children(NodeId id) const;

    // A scalar's value as the reader reads it (quotes removed, escapes and folds applied).
    std::string_view scalar(std::string_view text, NodeId id) const;
    // The node an alias names; any other node is itself.
    NodeId target(NodeId id) const;
    // The anchor's name and the tag as written ("!!int"), empty when there is none.
    std::string_view anchor(std::string_view text, NodeId id) const;
    std::string_view tag(std::string_view text, NodeId id) const;

    // For the parser and for trees put together from parts.
    std::vector<Node> &mutableNodes() { return nodes_; }
    std::vector<std::string> &mutableDecoded() { return decoded_; }
    const std::vector<std::string> &decoded() const { return decoded_; }

  private:
    std::vector<Node> nodes_;          // in document order: a node, then its subtree
    std::vector<std::string> decoded_; // the values no slice of the text holds
};

// The collections of a document nest no deeper than the server's reader takes.
inline constexpr int maximumNesting = 50;

// The tree of the text, or where and why the server's reader refuses it. Walks the text once,
// without recursion, however deeply it nests.
std::variant<Tree, ParseError> parse(std::string_view text);

// The mapping's value under the key, matched exactly; or nothing (an id past the tree). With
// two equal keys, the last, which is the one the server keeps.
NodeId findKey(const Tree &tree, std::string_view text, NodeId mapping, std::string_view key);

// Lines of a text, for telling the user where something is: CR LF, LF and a lone CR each end a
// line, as the server counts them.
class LineIndex {
  public:
    explicit LineIndex(std::string_view text);
    // The line (from 1) holding the byte at offset, and the column (from 1, in characters).
    std::size_t line(std::size_t offset) const;
    std::size_t column(std::string_view text, std::size_t offset) const;
    // Where the line (from 1) starts.
    std::size_t lineStart(std::size_t line) const { return starts_[line - 1]; }
    std::size_t lineCount() const { return starts_.size(); }

  private:
    std::vector<std::size_t> starts_;
};

} // namespace core::yaml
