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

std::string underKey(std::string_view key, std::string_view lines) {
    return std::string(key) + ":\n" + std::string(lines);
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

EntryEditor::EntryEditor(const Entry &entry) : entry_(entry), editor_(entry.text, *entry.tree) {}

void EntryEditor::refuse(std::string message) {
    if (refusal_.empty())
        refusal_ = std::move(message);
}

bool EntryEditor::hasKey(std::string_view key) const {
    return entry_.hasMapping() &&
           lastPair(pairsOf(entry_.text, *entry_.tree, mapping()), key).has_value();
}

void EntryEditor::rename(const Written &name) {
    for (const Entry &other : entriesOf(entry_.text, *entry_.tree))
        if (other.index != entry_.index &&
            entry_.tree->scalar(entry_.text, other.key) == name.value) {
            refuse("文件中已有名为“" + name.value + "”的条目，请换一个编号！");
            return;
        }
    editor_.replaceScalar(entry_.key,
                          writtenLike(entry_.tree->node(entry_.key), name.value, name.fresh));
}

void EntryEditor::addPair(std::string_view key, NewValue value) {
    // A key the sheet could not read stays as it is: a second one would hide it on the server.
    if (hasKey(key)) {
        refuse("“" + std::string(key) + "”在文件中的写法本程序无法编辑，请在文本编辑器中修改");
        return;
    }
    added_.push_back({std::string(key), std::move(value)});
}

void EntryEditor::setScalar(const std::optional<Pair> &pair, std::string_view key,
                            const Written &now) {
    if (!pair) {
        if (!now.value.empty())
            addPair(key, NewValue::ofScalar(now.fresh));
        return;
    }
    if (now.value.empty()) {
        if (!editor_.removePair(mapping(), pair->index))
            refuse("“" + std::string(key) + "”所在的行还有别的内容，无法单独删除");
        return;
    }
    editor_.replaceScalar(pair->value,
                          writtenLike(entry_.tree->node(pair->value), now.value, now.fresh));
}

void EntryEditor::setList(const std::optional<Pair> &pair, std::string_view key,
                          std::span<const std::string> before, std::span<const std::string> after,
                          const std::vector<Written> &written) {
    std::vector<std::string> fresh;
    for (const Written &row : written)
        fresh.push_back(row.fresh);
    if (!pair) {
        if (!after.empty())
            addPair(key, NewValue::ofList(std::move(fresh)));
        return;
    }
    const Tree &tree = *entry_.tree;
    const NodeId list = tree.target(pair->value);
    if (tree.node(list).kind != NodeKind::Sequence) {
        // An empty key ("Drops:", "Drops: ~") gets its first rows.
        if (!after.empty() && !editor_.setValue(mapping(), pair->index, NewValue::ofList(fresh)))
            refuse("“" + std::string(key) + "”在文件中的写法本程序无法编辑，请在文本编辑器中修改");
        return;
    }
    if (after.empty()) {
        if (!editor_.removePair(mapping(), pair->index))
            refuse("“" + std::string(key) + "”所在的行还有别的内容，无法单独删除");
        return;
    }
    const std::vector<NodeId> items = tree.children(list);
    bool done = true;
    for (const ListStep &step : alignLists(before, after)) {
        switch (step.kind) {
        case ListStep::Kind::Keep:
            break;
        case ListStep::Kind::Remove:
            done = editor_.removeItem(list, step.before) && done;
            break;
        case ListStep::Kind::Replace:
            if (tree.node(items[step.before]).kind == NodeKind::Scalar) {
                editor_.replaceScalar(items[step.before], writtenLike(tree.node(items[step.before]),
                                                                      written[step.after].value,
                                                                      written[step.after].fresh));
            } else {
                done = editor_.removeItem(list, step.before) && done;
                done = editor_.insertItem(list, step.before, fresh[step.after]) && done;
            }
            break;
        case ListStep::Kind::Insert:
            done = editor_.insertItem(list, step.before, fresh[step.after]) && done;
            break;
        }
    }
    if (!done)
        refuse("“" + std::string(key) + "”的列表项与别的内容写在同一行，本程序无法单独修改");
}

EntryEdits EntryEditor::finish() {
    if (!added_.empty()) {
        if (entry_.hasMapping()) {
            for (const NewPair &pair : added_)
                if (!editor_.appendPair(mapping(), pair.key, pair.value))
                    refuse("这个条目中有以“?”写出的键，本程序无法在其中添加“" + pair.key +
                           "”，请在文本编辑器中修改");
        } else if (entry_.tree->node(entry_.value).kind == NodeKind::Scalar &&
                   entry_.tree->node(entry_.value).empty) {
            // An entry whose name is not alone at the start of its line ("? Mob") takes no
            // lines under it.
            if (!editor_.setValue(entry_.tree->root(), entry_.index, NewValue::ofMapping(added_)))
                refuse("这个条目的名称在文件中的写法本程序无法编辑，请在文本编辑器中修改");
        } else {
            refuse("这个条目不是“键: 值”的写法（例如引用了别的条目），本程序无法在原处编辑它");
        }
    }
    if (refusal_.empty() && editor_.anyRefused())
        refuse("这个条目在文件中的写法本程序无法在原处修改，请在文本编辑器中修改");
    if (!refusal_.empty())
        return {{}, refusal_};
    return {editor_.takeEdits(), {}};
}

} // namespace core::yaml
