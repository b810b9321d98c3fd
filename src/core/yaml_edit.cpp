// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yaml_edit.h"

#include <algorithm>
#include <cstdint>

#include "core/yaml_scalar.h"

namespace core::yaml {
namespace {

bool isBreak(char c) {
    return c == '\n' || c == '\r';
}

} // namespace

std::string applyEdits(std::string_view text, std::vector<TextEdit> edits) {
    std::stable_sort(edits.begin(), edits.end(), [](const TextEdit &a, const TextEdit &b) {
        return a.begin != b.begin ? a.begin < b.begin : a.end < b.end;
    });
    std::size_t grown = 0;
    for (const TextEdit &edit : edits)
        grown += edit.text.size();
    std::string out;
    out.reserve(text.size() + grown);
    std::size_t at = 0;
    for (const TextEdit &edit : edits) {
        out.append(text.substr(at, edit.begin - at));
        out += edit.text;
        at = std::max(at, edit.end);
    }
    out.append(text.substr(at));
    return out;
}

std::string_view lineEndOf(std::string_view text) {
    const std::size_t at = text.find_first_of("\r\n");
    if (at == std::string_view::npos)
        return "\r\n";
    if (text[at] == '\n')
        return "\n";
    return at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r";
}

std::string flowScalar(std::string_view blockWritten) {
    if (blockWritten.starts_with('\'') || blockWritten.starts_with('"') ||
        blockWritten.find_first_of(",[]{}") == std::string_view::npos)
        return std::string(blockWritten);
    return singleQuoted(blockWritten);
}

NewValue NewValue::ofScalar(std::string written) {
    NewValue value;
    value.scalar = std::move(written);
    return value;
}

NewValue NewValue::ofList(std::vector<std::string> items) {
    NewValue value;
    value.kind = Kind::List;
    value.items = std::move(items);
    return value;
}

NewValue NewValue::ofMapping(std::vector<NewPair> pairs) {
    NewValue value;
    value.kind = Kind::Mapping;
    value.pairs = std::move(pairs);
    return value;
}

Editor::Editor(std::string_view text, const Tree &tree)
    : text_(text), tree_(tree), eol_(lineEndOf(text)) {}

std::size_t Editor::lineStart(std::size_t offset) const {
    while (offset > 0 && !isBreak(text_[offset - 1]))
        --offset;
    return offset;
}

std::size_t Editor::lineEndAfter(std::size_t offset) const {
    const std::size_t at = text_.find_first_of("\r\n", offset);
    if (at == std::string_view::npos)
        return text_.size();
    return at + (text_[at] == '\r' && at + 1 < text_.size() && text_[at + 1] == '\n' ? 2 : 1);
}

bool Editor::endsWithLineEnd(std::size_t lineEnd) const {
    return lineEnd == 0 || isBreak(text_[lineEnd - 1]);
}

bool Editor::onlyBlanksBefore(std::size_t offset) const {
    for (std::size_t i = lineStart(offset); i < offset; ++i)
        if (text_[i] != ' ')
            return false;
    return true;
}

bool Editor::explicitKey(NodeId key) const {
    if (tree_.node(key).kind != NodeKind::Scalar)
        return true;
    // A key without "?" has its ":" on its own line, after it.
    std::size_t after = tree_.node(key).end;
    while (after < text_.size() && text_[after] == ' ')
        ++after;
    return after == text_.size() || text_[after] != ':';
}

std::string Editor::indentOf(std::size_t offset) const {
    return std::string(offset - lineStart(offset), ' ');
}

void Editor::replaceScalar(NodeId scalar, std::string_view written) {
    const Node &node = tree_.node(scalar);
    std::string text;
    if (const std::string_view anchor = tree_.anchor(text_, scalar); !anchor.empty())
        text = "&" + std::string(anchor) + " ";
    // An empty value stands right after its ":" or "-", or, in a flow mapping, right after a key
    // written without ":" ("{Health, Type: ZOMBIE}"), which then needs one.
    if (node.empty && node.propsBegin == node.begin && node.begin > 0) {
        const char previous = text_[node.begin - 1];
        const bool listItem = node.indicator != node.propsBegin;
        if (!listItem && std::string_view(" :\t\r\n").find(previous) == std::string_view::npos) {
            // The key just before it must end on the line it starts on to take a ":".
            const Node &key = tree_.node(scalar - 1);
            if (text_.substr(key.propsBegin, key.end - key.propsBegin).find_first_of("\r\n") !=
                std::string_view::npos) {
                refused();
                return;
            }
            text.insert(0, ": ");
        } else if (previous != ' ')
            text.insert(0, " ");
    }
    text += written;
    edits_.push_back({node.propsBegin, node.end, std::move(text)});
}

void Editor::removeFlowEntry(NodeId collection, std::size_t first, std::size_t count) {
    const std::vector<NodeId> children = tree_.children(collection);
    const std::size_t begin = tree_.node(children[first]).propsBegin;
    const std::size_t end = tree_.node(children[first + count - 1]).end;
    if (children.size() == count)
        edits_.push_back({begin, end, {}});
    else if (first + count < children.size())
        edits_.push_back({begin, tree_.node(children[first + count]).propsBegin, {}});
    else
        edits_.push_back({tree_.node(children[first - 1]).end, end, {}});
}

bool Editor::removePair(NodeId mapping, std::size_t pair) {
    if (tree_.node(mapping).style == Style::Flow) {
        removeFlowEntry(mapping, 2 * pair, 2);
        return true;
    }
    const std::vector<NodeId> children = tree_.children(mapping);
    const Node &key = tree_.node(children[2 * pair]);
    const Node &value = tree_.node(children[2 * pair + 1]);
    if (!onlyBlanksBefore(key.propsBegin))
        return refused();
    std::size_t begin = lineStart(key.propsBegin);
    const std::size_t end = lineEndAfter(std::max(key.end, value.end));
    // The last line of a file without a final line end: the line end before it goes, so the file
    // still ends without one.
    if (!endsWithLineEnd(end) && begin > 0)
        begin -= begin >= 2 && text_.substr(begin - 2, 2) == "\r\n" ? 2 : 1;
    edits_.push_back({begin, end, {}});
    return true;
}

bool Editor::removeItem(NodeId sequence, std::size_t item) {
    if (tree_.node(sequence).style == Style::Flow) {
        removeFlowEntry(sequence, item, 1);
        return true;
    }
    const Node &node = tree_.node(tree_.children(sequence)[item]);
    if (!onlyBlanksBefore(node.indicator))
        return refused();
    std::size_t begin = lineStart(node.indicator);
    const std::size_t end = lineEndAfter(node.end);
    if (!endsWithLineEnd(end) && begin > 0)
        begin -= begin >= 2 && text_.substr(begin - 2, 2) == "\r\n" ? 2 : 1;
    edits_.push_back({begin, end, {}});
    return true;
}

void Editor::insertLines(std::size_t at, std::string lines) {
    if (!endsWithLineEnd(at)) {
        // After a last line without a line end: the new lines get the one before them instead.
        lines.resize(lines.size() - eol_.size());
        lines.insert(0, eol_);
    }
    edits_.push_back({at, at, std::move(lines)});
}

bool Editor::insertItem(NodeId sequence, std::size_t before, std::string_view written) {
    const Node &list = tree_.node(sequence);
    const std::vector<NodeId> items = tree_.children(sequence);
    if (list.style == Style::Flow) {
        const std::string value = flowScalar(written);
        if (items.empty())
            edits_.push_back({list.begin + 1, list.begin + 1, value});
        else if (before < items.size())
            edits_.push_back({tree_.node(items[before]).propsBegin,
                              tree_.node(items[before]).propsBegin, value + ", "});
        else
            edits_.push_back(
                {tree_.node(items.back()).end, tree_.node(items.back()).end, ", " + value});
        return true;
    }
    const Node &neighbour = tree_.node(items[std::min(before, items.size() - 1)]);
    if (!onlyBlanksBefore(neighbour.indicator))
        return refused();
    // The neighbour's dash and the blanks after it, unless its value starts on the next line.
    std::string gap(
        text_.substr(neighbour.indicator + 1, neighbour.propsBegin - neighbour.indicator - 1));
    if (gap.empty() || gap.find_first_of("\r\n") != std::string::npos)
        gap = " ";
    const std::string line =
        indentOf(neighbour.indicator) + "-" + gap + std::string(written) + eol_;
    if (before < items.size())
        edits_.push_back({lineStart(neighbour.indicator), lineStart(neighbour.indicator), line});
    else
        insertLines(lineEndAfter(neighbour.end), line);
    return true;
}

std::size_t Editor::childIndent(NodeId mapping, NodeKind kind) const {
    const std::vector<NodeId> children = tree_.children(mapping);
    for (std::size_t i = 0; i + 1 < children.size(); i += 2) {
        const Node &value = tree_.node(children[i + 1]);
        if (value.kind != kind || value.style != Style::Block || value.children == 0)
            continue;
        const Node &first = tree_.node(tree_.firstChild(children[i + 1]));
        const std::size_t keyColumn =
            tree_.node(children[i]).propsBegin - lineStart(tree_.node(children[i]).propsBegin);
        const std::size_t at = kind == NodeKind::Sequence ? first.indicator : first.propsBegin;
        const std::size_t column = at - lineStart(at);
        if (column >= keyColumn)
            return column - keyColumn;
    }
    return kind == NodeKind::Sequence ? 0 : 2;
}

std::string Editor::blockLines(const std::string &indent, std::string_view key,
                               const NewValue &value, std::size_t listIndent,
                               std::size_t mapIndent) const {
    std::string lines;
    if (!key.empty()) {
        lines += indent;
        lines += key;
        lines += value.kind == NewValue::Kind::Scalar ? ": " + value.scalar : ":";
        lines += eol_;
    }
    for (const std::string &item : value.items)
        lines += indent + std::string(listIndent, ' ') + "- " + item + eol_;
    const std::string inner = indent + std::string(mapIndent, ' ');
    for (const NewPair &pair : value.pairs)
        lines += blockLines(inner, pair.key, pair.value, listIndent, mapIndent);
    return lines;
}

std::string Editor::flowValue(const NewValue &value) const {
    switch (value.kind) {
    case NewValue::Kind::Scalar:
        return flowScalar(value.scalar);
    case NewValue::Kind::List: {
        std::string out = "[";
        for (std::size_t i = 0; i < value.items.size(); ++i)
            out += (i > 0 ? ", " : "") + flowScalar(value.items[i]);
        return out + "]";
    }
    case NewValue::Kind::Mapping:
        break;
    }
    std::string out = "{";
    for (std::size_t i = 0; i < value.pairs.size(); ++i)
        out += (i > 0 ? ", " : "") + value.pairs[i].key + ": " + flowValue(value.pairs[i].value);
    return out + "}";
}

bool Editor::appendPair(NodeId mapping, std::string_view key, const NewValue &value) {
    const Node &map = tree_.node(mapping);
    const std::vector<NodeId> children = tree_.children(mapping);
    if (map.style == Style::Flow) {
        const std::string pair = std::string(key) + ": " + flowValue(value);
        if (children.empty())
            edits_.push_back({map.begin + 1, map.begin + 1, pair});
        else
            edits_.push_back(
                {tree_.node(children.back()).end, tree_.node(children.back()).end, ", " + pair});
        return true;
    }
    // A key written after "?" may run over lines and has no column a new key could share.
    for (std::size_t i = 0; i < children.size(); i += 2)
        if (explicitKey(children[i]))
            return refused();
    const Node &firstKey = tree_.node(children.front());
    const std::string indent(firstKey.propsBegin - lineStart(firstKey.propsBegin), ' ');
    const Node &lastKey = tree_.node(children[children.size() - 2]);
    const Node &lastValue = tree_.node(children.back());
    insertLines(lineEndAfter(std::max(lastKey.end, lastValue.end)),
                blockLines(indent, key, value, childIndent(mapping, NodeKind::Sequence),
                           childIndent(mapping, NodeKind::Mapping)));
    return true;
}

bool Editor::setValue(NodeId mapping, std::size_t pair, const NewValue &value) {
    const std::vector<NodeId> children = tree_.children(mapping);
    const NodeId valueId = children[2 * pair + 1];
    const Node &key = tree_.node(children[2 * pair]);
    const Node &old = tree_.node(valueId);
    if (old.kind != NodeKind::Scalar)
        return refused();
    if (value.kind == NewValue::Kind::Scalar) {
        replaceScalar(valueId, value.scalar);
        return true;
    }
    if (tree_.node(mapping).style == Style::Flow) {
        replaceScalar(valueId, flowValue(value));
        return true;
    }
    if (!onlyBlanksBefore(key.propsBegin) || explicitKey(children[2 * pair]))
        return refused();
    // The old scalar ("~", "null", or an anchor or tag on nothing) goes with the blanks before
    // it; the entries go on the lines below the key.
    if (!old.empty || old.propsBegin != old.begin) {
        std::size_t begin = old.propsBegin;
        while (begin > key.end && text_[begin - 1] == ' ')
            --begin;
        edits_.push_back({begin, old.end, {}});
    }
    const std::string indent(key.propsBegin - lineStart(key.propsBegin), ' ');
    // The entries stand in from the key as the mapping's other values do.
    insertLines(lineEndAfter(std::max(key.end, old.end)),
                blockLines(indent, {}, value, childIndent(mapping, NodeKind::Sequence),
                           childIndent(mapping, NodeKind::Mapping)));
    return true;
}

namespace {

// The longest common subsequence of two short lists, as steps.
void alignMiddle(std::span<const std::string> before, std::span<const std::string> after,
                 std::size_t beforeOffset, std::size_t afterOffset, std::vector<ListStep> &out) {
    const std::size_t n = before.size(), m = after.size();
    std::vector<std::uint32_t> lengths((n + 1) * (m + 1), 0);
    const auto at = [&](std::size_t i, std::size_t j) -> std::uint32_t & {
        return lengths[i * (m + 1) + j];
    };
    for (std::size_t i = n; i-- > 0;)
        for (std::size_t j = m; j-- > 0;)
            at(i, j) =
                before[i] == after[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    std::size_t i = 0, j = 0;
    while (i < n || j < m) {
        // On a tie the removal comes first, so that a changed item reads as one replacement.
        if (i < n && j < m && before[i] == after[j])
            out.push_back({ListStep::Kind::Keep, beforeOffset + i++, afterOffset + j++});
        else if (i < n && (j == m || at(i + 1, j) >= at(i, j + 1)))
            out.push_back({ListStep::Kind::Remove, beforeOffset + i++, 0});
        else
            out.push_back({ListStep::Kind::Insert, beforeOffset + i, afterOffset + j++});
    }
}

} // namespace

std::vector<ListStep> alignLists(std::span<const std::string> before,
                                 std::span<const std::string> after) {
    std::size_t head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    std::size_t tail = 0;
    while (tail < before.size() - head && tail < after.size() - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    std::vector<ListStep> raw;
    for (std::size_t i = 0; i < head; ++i)
        raw.push_back({ListStep::Kind::Keep, i, i});
    const auto middleBefore = before.subspan(head, before.size() - head - tail);
    const auto middleAfter = after.subspan(head, after.size() - head - tail);
    // A long list changed all through is not worth the table: its old items go, the new come.
    if (middleBefore.size() * middleAfter.size() <= 4'000'000) {
        alignMiddle(middleBefore, middleAfter, head, head, raw);
    } else {
        for (std::size_t i = 0; i < middleBefore.size(); ++i)
            raw.push_back({ListStep::Kind::Remove, head + i, 0});
        for (std::size_t j = 0; j < middleAfter.size(); ++j)
            raw.push_back({ListStep::Kind::Insert, head + middleBefore.size(), head + j});
    }
    for (std::size_t i = 0; i < tail; ++i)
        raw.push_back({ListStep::Kind::Keep, before.size() - tail + i, after.size() - tail + i});

    // Removals followed by insertions at the same place are replacements, pair by pair.
    std::vector<ListStep> steps;
    for (std::size_t k = 0; k < raw.size();) {
        if (raw[k].kind != ListStep::Kind::Remove) {
            steps.push_back(raw[k++]);
            continue;
        }
        std::size_t removals = k;
        while (removals < raw.size() && raw[removals].kind == ListStep::Kind::Remove)
            ++removals;
        std::size_t insertions = removals;
        while (insertions < raw.size() && raw[insertions].kind == ListStep::Kind::Insert)
            ++insertions;
        const std::size_t paired = std::min(removals - k, insertions - removals);
        for (std::size_t p = 0; p < paired; ++p)
            steps.push_back({ListStep::Kind::Replace, raw[k + p].before, raw[removals + p].after});
        for (std::size_t p = k + paired; p < removals; ++p)
            steps.push_back(raw[p]);
        for (std::size_t p = removals + paired; p < insertions; ++p)
            steps.push_back(raw[p]);
        k = insertions;
    }
    return steps;
}

} // namespace core::yaml
