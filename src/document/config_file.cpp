// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/config_file.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/yaml_reparse.h"

namespace document {
namespace {

bool isBlank(std::string_view line) {
    return line.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

std::size_t lineStart(std::string_view text, std::size_t offset) {
    while (offset > 0 && text[offset - 1] != '\n' && text[offset - 1] != '\r')
        --offset;
    return offset;
}

std::size_t lineEndAfter(std::string_view text, std::size_t offset) {
    const std::size_t at = text.find_first_of("\r\n", offset);
    if (at == std::string_view::npos)
        return text.size();
    return at + (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n' ? 2 : 1);
}

// The text without the blank lines at its end; its last line keeps its line end.
std::string withoutTrailingBlankLines(std::string text) {
    const std::size_t content = text.find_last_not_of(" \t\r\n");
    if (content != std::string::npos)
        text.resize(lineEndAfter(text, content));
    return text;
}

std::string scalarUnder(const core::yaml::Entry &entry, std::string_view key) {
    if (!entry.hasMapping())
        return {};
    const auto pair =
        core::yaml::lastPair(core::yaml::pairsOf(entry.text, *entry.tree, entry.mapping()), key);
    if (!pair ||
        entry.tree->node(entry.tree->target(pair->value)).kind != core::yaml::NodeKind::Scalar)
        return {};
    return std::string(entry.tree->scalar(entry.text, pair->value));
}

} // namespace

std::string describe(const ParseFailure &failure) {
    return "第" + std::to_string(failure.line) + "行第" + std::to_string(failure.column) + "列：" +
           failure.message;
}

std::variant<ConfigFile, ParseFailure> ConfigFile::parse(std::string text) {
    auto parsed = core::yaml::parse(text);
    if (const auto *error = std::get_if<core::yaml::ParseError>(&parsed))
        return ParseFailure{error->line, error->column, error->message};
    core::yaml::Tree &tree = std::get<core::yaml::Tree>(parsed);
    if (!tree.empty() &&
        tree.node(tree.target(tree.root())).kind != core::yaml::NodeKind::Mapping) {
        const core::yaml::LineIndex lines(text);
        const std::size_t at = tree.node(tree.root()).propsBegin;
        return ParseFailure{lines.line(at), lines.column(text, at),
                            "文件的最外层应是一个个“名称:”开头的条目，服务器会拒绝整个文件"};
    }
    return ConfigFile(std::move(text), std::move(tree));
}

std::vector<core::yaml::Entry> ConfigFile::entries() const {
    return core::yaml::entriesOf(text_, tree_);
}

std::vector<EntrySummary> ConfigFile::summaries(std::string_view kindKey) const {
    const std::vector<core::yaml::Entry> all = entries();
    std::vector<EntrySummary> summaries;
    summaries.reserve(all.size());
    std::unordered_map<std::string, std::size_t> seen;
    const core::yaml::LineIndex lines(text_);
    for (const core::yaml::Entry &entry : all) {
        EntrySummary summary;
        summary.name = std::string(tree_.scalar(text_, entry.key));
        summary.kind = scalarUnder(entry, kindKey);
        summary.display = scalarUnder(entry, "Display");
        summary.line = lines.line(tree_.node(entry.key).propsBegin);
        summary.sameNameBefore = seen[summary.name]++;
        summaries.push_back(std::move(summary));
    }
    for (EntrySummary &summary : summaries)
        summary.sameNameAfter = seen[summary.name] - summary.sameNameBefore - 1;
    return summaries;
}

std::vector<RepeatedKey> ConfigFile::repeatedKeys(const core::yaml::Entry &entry) const {
    using core::yaml::NodeId, core::yaml::NodeKind;
    std::vector<RepeatedKey> repeated;
    const core::yaml::LineIndex lines(text_);
    // The mappings still to look through, each with the path of keys to it; a loop, not a
    // recursion, however deep the entry.
    std::vector<std::pair<NodeId, std::string>> pending{{entry.value, {}}};
    while (!pending.empty()) {
        auto [id, path] = std::move(pending.back());
        pending.pop_back();
        const core::yaml::Node &node = tree_.node(id);
        if (node.kind == NodeKind::Sequence) {
            for (const NodeId item : tree_.children(id))
                pending.emplace_back(item, path);
            continue;
        }
        if (node.kind != NodeKind::Mapping)
            continue;
        const std::vector<NodeId> children = tree_.children(id);
        std::vector<std::pair<std::string_view, std::size_t>> keys; // key, line
        for (std::size_t i = 0; i + 1 < children.size(); i += 2) {
            const std::string_view key = tree_.scalar(text_, children[i]);
            keys.emplace_back(key, lines.line(tree_.node(children[i]).propsBegin));
            pending.emplace_back(children[i + 1],
                                 path.empty() ? std::string(key) : path + "." + std::string(key));
        }
        std::stable_sort(keys.begin(), keys.end(),
                         [](const auto &a, const auto &b) { return a.first < b.first; });
        for (std::size_t i = 0; i < keys.size();) {
            std::size_t end = i + 1;
            while (end < keys.size() && keys[end].first == keys[i].first)
                ++end;
            if (end - i > 1) {
                RepeatedKey key{path.empty() ? std::string(keys[i].first)
                                             : path + "." + std::string(keys[i].first),
                                {}};
                for (std::size_t k = i; k < end; ++k)
                    key.lines.push_back(keys[k].second);
                repeated.push_back(std::move(key));
            }
            i = end;
        }
    }
    std::sort(repeated.begin(), repeated.end(),
              [](const RepeatedKey &a, const RepeatedKey &b) { return a.lines < b.lines; });
    return repeated;
}

std::optional<core::yaml::Entry> ConfigFile::entryAt(std::size_t index) const {
    std::optional<core::yaml::Entry> found;
    forEachEntry([&](const core::yaml::Entry &entry) {
        if (entry.index == index)
            found = entry;
        return !found;
    });
    return found;
}

std::optional<core::yaml::Entry> ConfigFile::find(const EntryName &name) const {
    std::size_t occurrence = 0;
    std::optional<core::yaml::Entry> found;
    forEachEntry([&](const core::yaml::Entry &entry) {
        if (tree_.scalar(text_, entry.key) == name.name && occurrence++ == name.occurrence)
            found = entry;
        return !found;
    });
    return found;
}

EntryName ConfigFile::nameOf(const core::yaml::Entry &entry) const {
    EntryName name{std::string(tree_.scalar(text_, entry.key)), 0};
    forEachEntry([&](const core::yaml::Entry &other) {
        if (other.index == entry.index)
            return false;
        if (tree_.scalar(text_, other.key) == name.name)
            ++name.occurrence;
        return true;
    });
    return name;
}

std::variant<ConfigFile, ParseFailure>
ConfigFile::edited(const std::vector<core::yaml::TextEdit> &edits) const {
    std::string text = core::yaml::applyEdits(text_, edits);
    if (std::optional<core::yaml::Tree> tree = core::yaml::reparsedEntry(tree_, text_, text, edits))
        return ConfigFile(std::move(text), std::move(*tree));
    return parse(std::move(text));
}

std::optional<ParseFailure> ConfigFile::apply(const std::vector<core::yaml::TextEdit> &edits) {
    auto changed = edited(edits);
    if (auto *failure = std::get_if<ParseFailure>(&changed))
        return *failure;
    *this = std::get<ConfigFile>(std::move(changed));
    return std::nullopt;
}

std::string_view ConfigFile::entryText(const core::yaml::Entry &entry) const {
    return core::yaml::sourceLines(text_, tree_.node(entry.key), tree_.node(entry.value));
}

std::string inLineEndsOf(std::string_view entry, std::string_view file) {
    const std::string_view eol = file.empty() ? "\r\n" : core::yaml::lineEndOf(file);
    std::string out;
    out.reserve(entry.size());
    for (std::size_t i = 0; i < entry.size(); ++i) {
        if (entry[i] == '\r' || entry[i] == '\n') {
            out += eol;
            if (entry[i] == '\r' && i + 1 < entry.size() && entry[i + 1] == '\n')
                ++i;
        } else {
            out += entry[i];
        }
    }
    return out;
}

std::string withEntryAppended(std::string_view text, std::string_view crlfEntry) {
    std::string out(text);
    const std::string eol(text.empty() ? "\r\n" : core::yaml::lineEndOf(text));
    if (!out.empty()) {
        if (out.back() != '\n' && out.back() != '\r')
            out += eol;
        // A blank line between the entries, unless the file already ends with one.
        const std::size_t last = lineStart(out, out.size() - eol.size());
        if (!isBlank(std::string_view(out).substr(last)) || last == 0)
            out += eol;
    }
    out += inLineEndsOf(crlfEntry, text);
    return out;
}

std::string withEntryReplaced(std::string_view text, const core::yaml::Entry &entry,
                              std::string_view crlfEntry) {
    const core::yaml::Tree &tree = *entry.tree;
    const std::size_t begin = lineStart(text, tree.node(entry.key).propsBegin);
    std::size_t end =
        lineEndAfter(text, std::max(tree.node(entry.key).end, tree.node(entry.value).end));
    std::string replacement = inLineEndsOf(crlfEntry, text);
    // The blank lines a generated entry ends with belong to the end of a file; between
    // entries, the spacing the file has stays.
    if (isBlank(text.substr(end)))
        end = text.size();
    else
        replacement = withoutTrailingBlankLines(std::move(replacement));
    std::string out(text.substr(0, begin));
    out += replacement;
    out += text.substr(end);
    return out;
}

} // namespace document
