// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/keyed_entry.h"

#include <optional>

#include "core/value_writer.h"

namespace skill::detail {
namespace {

using core::yaml::Entry;
using core::yaml::NodeId;
using core::yaml::NodeKind;
using core::yaml::Pair;
using core::yaml::Tree;

bool isNullScalar(const Tree &tree, std::string_view text, NodeId id) {
    const core::yaml::Node &node = tree.node(id);
    if (node.kind != NodeKind::Scalar)
        return false;
    const std::string_view value = tree.scalar(text, id);
    return node.empty || (node.style == core::yaml::Style::Plain &&
                          (value == "~" || value == "null" || value == "Null" || value == "NULL"));
}

bool isBlank(std::string_view text) {
    return text.find_first_not_of(' ') == std::string_view::npos;
}

// Where each key of the table stands in the entry, and what it holds there.
struct Binding {
    std::vector<std::optional<Pair>> pairs; // by key; a list key's is a list or an empty key
    std::vector<std::string> texts;         // the scalar keys' values, by key
    std::vector<std::vector<core::ListEntry>> rows; // the list keys' rows, by key
};

// Reads the entry as the table sees it; sets the identifier and returns what no key takes.
std::vector<std::string> bind(const Entry &entry, const std::vector<KeyField> &fields,
                              std::string &identifier, Binding &binding) {
    const std::string_view text = entry.text;
    const Tree &tree = *entry.tree;
    identifier = std::string(tree.scalar(text, entry.key));
    binding.pairs.assign(fields.size(), std::nullopt);
    binding.texts.assign(fields.size(), {});
    binding.rows.assign(fields.size(), {});
    std::vector<std::string> others;
    if (!entry.hasMapping()) {
        if (!isNullScalar(tree, text, entry.value))
            others.emplace_back(
                core::yaml::sourceLines(text, tree.node(entry.key), tree.node(entry.value)));
        return others;
    }
    const std::vector<Pair> pairs = core::yaml::pairsOf(text, tree, entry.mapping());
    std::vector<bool> used(pairs.size(), false);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const std::optional<Pair> found = core::yaml::lastPair(pairs, fields[i].key);
        if (!found)
            continue;
        if (fields[i].text) {
            if (tree.node(tree.target(found->value)).kind != NodeKind::Scalar)
                continue;
            binding.texts[i] = std::string(tree.scalar(text, found->value));
        } else if (tree.node(found->value).kind == NodeKind::Sequence) {
            for (const NodeId item : tree.children(found->value)) {
                const core::yaml::Node &node = tree.node(item);
                if (node.kind == NodeKind::Scalar)
                    binding.rows[i].push_back({std::string(tree.scalar(text, item)), 0});
                else
                    binding.rows[i].push_back(
                        {std::string(core::yaml::sourceText(text, node)), core::rawRowTag});
            }
        } else if (!isNullScalar(tree, text, found->value)) {
            continue;
        }
        binding.pairs[i] = found;
        used[found->index] = true;
    }
    for (std::size_t i = 0; i < pairs.size(); ++i)
        if (!used[i])
            others.emplace_back(core::yaml::sourceLines(text, tree.node(pairs[i].keyNode),
                                                        tree.node(pairs[i].value)));
    return others;
}

std::vector<std::string> rowTexts(const std::vector<core::ListEntry> &rows) {
    std::vector<std::string> texts;
    texts.reserve(rows.size());
    for (const core::ListEntry &row : rows)
        texts.push_back(row.text);
    return texts;
}

// A changed scalar: its new value checked and written, or the refusal.
std::string setScalar(const KeyField &field, const std::optional<Pair> &pair,
                      core::TargetServer target, core::ValueWriter &writer,
                      core::yaml::EntryEditor &editor) {
    const std::string &typed = *field.text;
    if (isBlank(typed)) {
        if (field.required)
            return "请填写“" + std::string(field.caption) + "”！";
        editor.setScalar(pair, field.key, {});
        return {};
    }
    if (!field.readByMm4 && target == core::TargetServer::Mm4)
        return needsMm5Warning(field.key, field.caption);
    std::string checked;
    if (std::string warning =
            checkKeyValue(field.kind, field.choices, field.caption, typed, checked);
        !warning.empty())
        return warning;
    std::string fresh;
    writeKeyValue(writer, fresh, field.kind, field.caption, checked);
    editor.setScalar(pair, field.key, {checked, fresh});
    return {};
}

// A changed list: its rows written anew where they differ, or the refusal.
std::string setList(const KeyField &field, const std::optional<Pair> &pair,
                    const std::vector<core::ListEntry> &before, core::TargetServer target,
                    core::ValueWriter &writer, core::yaml::EntryEditor &editor) {
    const std::vector<core::ListEntry> &rows = *field.rows;
    if (rows.empty() && field.required)
        return "请填写“" + std::string(field.caption) + "”！";
    if (!rows.empty() && !field.readByMm4 && target == core::TargetServer::Mm4)
        return needsMm5Warning(field.key, field.caption);
    std::vector<core::yaml::Written> written;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        std::string fresh;
        if (rows[i].tag & core::rawRowTag)
            fresh = rows[i].text;
        else
            writer.text(fresh, core::Place::row(field.caption, i), rows[i].text);
        written.push_back({rows[i].text, std::move(fresh)});
    }
    editor.setList(pair, field.key, rowTexts(before), rowTexts(rows), written);
    return {};
}

} // namespace

std::vector<std::string> readKeys(const Entry &entry, std::string &identifier,
                                  const std::vector<KeyField> &fields) {
    Binding binding;
    std::vector<std::string> others = bind(entry, fields, identifier, binding);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (fields[i].text)
            *fields[i].text = std::move(binding.texts[i]);
        else
            *fields[i].rows = std::move(binding.rows[i]);
    }
    return others;
}

core::yaml::EntryEdits keyEdits(const Entry &entry, const std::string &identifier,
                                std::string_view identifierCaption,
                                const std::vector<KeyField> &fields, core::TargetServer target) {
    Binding binding;
    std::string before;
    bind(entry, fields, before, binding);
    core::yaml::EntryEditor editor(entry);
    core::ValueWriter writer;

    if (identifier != before) {
        if (isBlank(identifier))
            return {{}, "请输入" + std::string(identifierCaption) + "！"};
        std::string fresh;
        writer.identifier(fresh, identifierCaption, identifier);
        editor.rename({identifier, fresh});
    }
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const KeyField &field = fields[i];
        std::string warning;
        if (field.text && *field.text != binding.texts[i])
            warning = setScalar(field, binding.pairs[i], target, writer, editor);
        else if (field.rows && *field.rows != binding.rows[i])
            warning = setList(field, binding.pairs[i], binding.rows[i], target, writer, editor);
        if (!warning.empty())
            return {{}, std::move(warning)};
    }
    if (writer.refused())
        return {{}, writer.warning()};
    return editor.finish();
}

} // namespace skill::detail
