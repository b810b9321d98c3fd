// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yaml_tree.h"

#include <algorithm>

namespace core::yaml {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// The property of the node that starts with the indicator ('&' anchor, '!' tag), as written.
std::string_view property(std::string_view text, const Node &node, char indicator) {
    std::string_view props = text.substr(node.propsBegin, node.begin - node.propsBegin);
    while (!props.empty()) {
        while (!props.empty() && isSpace(props.front()))
            props.remove_prefix(1);
        std::size_t length = 0;
        while (length < props.size() && !isSpace(props[length]))
            ++length;
        if (length > 0 && props.front() == indicator)
            return props.substr(indicator == '&' ? 1 : 0, length - (indicator == '&' ? 1 : 0));
        props.remove_prefix(length);
    }
    return {};
}

} // namespace

std::vector<NodeId> Tree::children(NodeId id) const {
    std::vector<NodeId> out;
    out.reserve(nodes_[id].children);
    NodeId child = firstChild(id);
    for (std::uint32_t i = 0; i < nodes_[id].children; ++i) {
        out.push_back(child);
        child = nextSibling(child);
    }
    return out;
}

std::string_view Tree::scalar(std::string_view text, NodeId id) const {
    const Node &node = nodes_[target(id)];
    if (node.kind != NodeKind::Scalar)
        return {};
    if (node.decoded)
        return decoded_[node.valueBegin];
    return text.substr(node.valueBegin, node.valueEnd - node.valueBegin);
}

NodeId Tree::target(NodeId id) const {
    return nodes_[id].kind == NodeKind::Alias ? nodes_[id].valueBegin : id;
}

std::string_view Tree::anchor(std::string_view text, NodeId id) const {
    return property(text, nodes_[id], '&');
}

std::string_view Tree::tag(std::string_view text, NodeId id) const {
    return property(text, nodes_[id], '!');
}

NodeId findKey(const Tree &tree, std::string_view text, NodeId mapping, std::string_view key) {
    const Node &node = tree.node(mapping);
    if (node.kind != NodeKind::Mapping)
        return static_cast<NodeId>(tree.size());
    NodeId child = tree.firstChild(mapping);
    NodeId found = static_cast<NodeId>(tree.size());
    for (std::uint32_t i = 0; i + 1 < node.children; i += 2) {
        const NodeId value = tree.nextSibling(child);
        // The reader keeps the last of two equal keys.
        if (tree.node(tree.target(child)).kind == NodeKind::Scalar &&
            tree.scalar(text, child) == key)
            found = value;
        child = tree.nextSibling(value);
    }
    return found;
}

LineIndex::LineIndex(std::string_view text) {
    starts_.push_back(0);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            starts_.push_back(i + 1);
    }
}

std::size_t LineIndex::line(std::size_t offset) const {
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), offset) -
                                    starts_.begin());
}

std::size_t LineIndex::column(std::string_view text, std::size_t offset) const {
    std::size_t column = 1;
    for (std::size_t i = lineStart(line(offset)); i < offset && i < text.size(); ++i)
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            ++column;
    return column;
}

} // namespace core::yaml
