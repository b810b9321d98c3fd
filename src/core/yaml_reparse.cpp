// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yaml_reparse.h"

#include <algorithm>
#include <limits>
#include <span>

namespace core::yaml {
namespace {

std::size_t lineStart(std::string_view text, std::size_t offset) {
    while (offset > 0 && text[offset - 1] != '\n' && text[offset - 1] != '\r')
        --offset;
    return offset;
}

// The lines of an entry: from the start of its key's line to the start of the next entry's key
// line. Comments and blank lines before the next key go with the entry; a block scalar, a plain
// scalar or a block collection of the entry never reaches past a key at the mapping's own
// indentation, so the lines read alone as they read in the file.
struct Region {
    NodeId key = 0;
    std::size_t begin = 0;
    std::size_t end = 0;
    bool last = false;
};

// The region holding every edit, when one does.
std::optional<Region> regionOfEdits(const Tree &tree, std::string_view text,
                                    const std::vector<TextEdit> &edits) {
    std::size_t first = text.size();
    std::size_t past = 0;
    for (const TextEdit &edit : edits) {
        first = std::min(first, edit.begin);
        past = std::max(past, edit.end);
    }
    const Node &root = tree.node(tree.root());
    std::optional<Region> found;
    NodeId key = tree.firstChild(tree.root());
    for (std::uint32_t i = 0; i < root.children; i += 2) {
        const Node &node = tree.node(key);
        const std::size_t begin = lineStart(text, node.propsBegin);
        // Only a key alone at the start of its line bounds a region ("--- Key:" does not).
        if (text.substr(begin, node.propsBegin - begin).find_first_not_of(' ') !=
            std::string_view::npos)
            return std::nullopt;
        if (found) {
            found->end = begin;
            found->last = false;
            return past <= found->end ? found : std::nullopt;
        }
        const NodeId next = tree.nextSibling(tree.nextSibling(key));
        if (begin <= first &&
            (i + 2 == root.children || first < lineStart(text, tree.node(next).propsBegin)))
            found = Region{key, begin, text.size(), true};
        key = next;
    }
    return found;
}

bool hasAliases(const Tree &tree) {
    for (std::size_t id = 0; id < tree.size(); ++id)
        if (tree.node(NodeId(id)).kind == NodeKind::Alias)
            return true;
    return false;
}

void moveOffsets(Node &node, std::ptrdiff_t by) {
    const auto moved = [by](Offset offset) { return Offset(std::ptrdiff_t(offset) + by); };
    node.indicator = moved(node.indicator);
    node.propsBegin = moved(node.propsBegin);
    node.begin = moved(node.begin);
    node.end = moved(node.end);
    if (node.kind == NodeKind::Scalar && !node.decoded) {
        node.valueBegin = moved(node.valueBegin);
        node.valueEnd = moved(node.valueEnd);
    }
}

} // namespace

std::optional<Tree> reparsedEntry(const Tree &tree, std::string_view before, std::string_view after,
                                  const std::vector<TextEdit> &edits) {
    if (tree.empty() || edits.empty() || after.size() >= std::numeric_limits<Offset>::max())
        return std::nullopt;
    const Node &root = tree.node(tree.root());
    if (root.kind != NodeKind::Mapping || root.style != Style::Block || hasAliases(tree))
        return std::nullopt;
    const std::optional<Region> region = regionOfEdits(tree, before, edits);
    if (!region)
        return std::nullopt;
    const std::ptrdiff_t grown = std::ptrdiff_t(after.size()) - std::ptrdiff_t(before.size());
    const std::size_t newEnd = std::size_t(std::ptrdiff_t(region->end) + grown);
    auto parsed = parse(after.substr(region->begin, newEnd - region->begin));
    auto *entry = std::get_if<Tree>(&parsed);
    if (!entry || entry->empty())
        return std::nullopt;
    const Node &entryRoot = entry->node(entry->root());
    if (entryRoot.kind != NodeKind::Mapping || entryRoot.style != Style::Block ||
        entryRoot.children != 2 || entryRoot.propsBegin != entryRoot.begin)
        return std::nullopt;

    // The nodes before the entry, the entry's own from its own parse, the nodes after it moved.
    const NodeId key = region->key;
    const NodeId past = tree.nextSibling(tree.nextSibling(key));
    Tree out;
    std::vector<Node> &nodes = out.mutableNodes();
    nodes.reserve(tree.size() - (past - key) + (entry->size() - 1));
    const auto kept = [&tree](NodeId from, NodeId to) {
        return std::span(&tree.node(0) + from, to - from);
    };
    nodes.insert(nodes.end(), kept(0, key).begin(), kept(0, key).end());
    std::vector<std::string> &decoded = out.mutableDecoded();
    decoded = tree.decoded();
    const auto decodedBase = std::uint32_t(decoded.size());
    for (std::string text : entry->decoded())
        decoded.push_back(std::move(text));
    for (NodeId id = 1; id < entry->size(); ++id) {
        Node node = entry->node(id);
        moveOffsets(node, std::ptrdiff_t(region->begin));
        if (node.kind == NodeKind::Scalar && node.decoded)
            node.valueBegin += decodedBase;
        if (node.kind == NodeKind::Alias)
            node.valueBegin += key - 1;
        nodes.push_back(node);
    }
    const std::size_t moved = nodes.size();
    const auto rest = kept(past, NodeId(tree.size()));
    nodes.insert(nodes.end(), rest.begin(), rest.end());
    for (std::size_t id = moved; id < nodes.size(); ++id)
        moveOffsets(nodes[id], grown);
    Node &newRoot = nodes.front();
    newRoot.subtree = std::uint32_t(nodes.size());
    newRoot.end = region->last ? Offset(entryRoot.end + region->begin)
                               : Offset(std::ptrdiff_t(root.end) + grown);
    // A block mapping starts where its first key does.
    if (key == 1) {
        const bool bare = root.propsBegin == root.begin;
        newRoot.begin = Offset(entryRoot.begin + region->begin);
        if (bare)
            newRoot.indicator = newRoot.propsBegin = newRoot.begin;
    }
    return out;
}

} // namespace core::yaml
