// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder/folder_model.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <unordered_map>
#include <utility>
#include <variant>

#include "core/yaml11.h"
#include "folder/text_match.h"

namespace folder {
namespace {

using core::yaml::NodeId;
using core::yaml::NodeKind;
using core::yaml::Tree;

constexpr std::string_view ymlSuffix = ".yml";

struct KindName {
    std::string_view name;
    Kind kind;
};

// The folders of the MythicMobs folder and of each pack.
constexpr std::array<KindName, 5> kindFolders = {{
    {"mobs", Kind::Mob},
    {"items", Kind::Item},
    {"skills", Kind::Skill},
    {"droptables", Kind::DropTable},
    {"randomspawns", Kind::RandomSpawn},
}};

// The identifiers of <name>.<identifier>.yml below a pack's files folder.
constexpr std::array<KindName, 8> fileIdentifiers = {{
    {"mob", Kind::Mob},
    {"item", Kind::Item},
    {"skill", Kind::Skill},
    {"droptable", Kind::DropTable},
    {"drop", Kind::DropTable},
    {"randomspawn", Kind::RandomSpawn},
    {"rspawn", Kind::RandomSpawn},
    {"spawn", Kind::RandomSpawn},
}};

template <std::size_t N>
std::optional<Kind> kindNamed(const std::array<KindName, N> &table, std::string_view name) {
    for (const KindName &row : table)
        if (equalIgnoringAsciiCase(name, row.name))
            return row.kind;
    return std::nullopt;
}

std::vector<std::string_view> pathParts(std::string_view path) {
    std::vector<std::string_view> parts;
    while (!path.empty()) {
        const std::size_t slash = std::min(path.find_first_of("/\\"), path.size());
        if (slash > 0)
            parts.push_back(path.substr(0, slash));
        path.remove_prefix(std::min(slash + 1, path.size()));
    }
    return parts;
}

bool isNull(const Tree &tree, std::string_view text, NodeId id) {
    const core::yaml::Node &node = tree.node(tree.target(id));
    if (node.kind != NodeKind::Scalar || node.style != core::yaml::Style::Plain)
        return false;
    return node.empty ||
           core::resolvePlainScalar(tree.scalar(text, id)) == core::PlainScalarKind::Null;
}

// The key as the server's section holds it: the reader's value of the key, as Java's
// String.valueOf writes it, for the values a key is likely to resolve to.
std::string serverKey(const Tree &tree, std::string_view text, NodeId key) {
    const std::string_view written = tree.scalar(text, key);
    if (tree.node(tree.target(key)).style != core::yaml::Style::Plain ||
        !tree.tag(text, key).empty())
        return std::string(written);
    switch (core::resolvePlainScalar(written)) {
    case core::PlainScalarKind::Bool: {
        const char first = written.empty() ? 'n' : written.front();
        const bool yes = first == 'y' || first == 'Y' || first == 't' || first == 'T' ||
                         equalIgnoringAsciiCase(written, "on");
        return yes ? "true" : "false";
    }
    case core::PlainScalarKind::Null:
        return "null";
    default:
        return std::string(written);
    }
}

// The value under the key in the mapping, looking into what "<<" merges in when the mapping
// itself lacks it, as the server's reader merges; past the tree when there is none.
NodeId lookup(const Tree &tree, std::string_view text, NodeId mapping, std::string_view key,
              int depth = 0) {
    const NodeId none = static_cast<NodeId>(tree.size());
    mapping = tree.target(mapping);
    const NodeId found = core::yaml::findKey(tree, text, mapping, key);
    if (found != none || depth > 8 || tree.node(mapping).kind != NodeKind::Mapping)
        return found;
    const core::yaml::Node &node = tree.node(mapping);
    NodeId child = tree.firstChild(mapping);
    for (std::uint32_t i = 0; i + 1 < node.children; i += 2) {
        const NodeId value = tree.nextSibling(child);
        if (tree.node(tree.target(child)).kind == NodeKind::Scalar &&
            tree.node(tree.target(child)).style == core::yaml::Style::Plain &&
            tree.scalar(text, child) == "<<") {
            const NodeId merged = tree.target(value);
            if (tree.node(merged).kind == NodeKind::Mapping) {
                if (const NodeId in = lookup(tree, text, merged, key, depth + 1); in != none)
                    return in;
            } else if (tree.node(merged).kind == NodeKind::Sequence) {
                // The first mapping of the list that has the key wins.
                NodeId item = tree.firstChild(merged);
                for (std::uint32_t k = 0; k < tree.node(merged).children; ++k) {
                    if (const NodeId in = lookup(tree, text, item, key, depth + 1); in != none)
                        return in;
                    item = tree.nextSibling(item);
                }
            }
        }
        child = tree.nextSibling(value);
    }
    return none;
}

std::string scalarField(const Tree &tree, std::string_view text, NodeId mapping,
                        std::initializer_list<std::string_view> keys) {
    for (const std::string_view key : keys) {
        const NodeId value = lookup(tree, text, mapping, key);
        if (value >= tree.size())
            continue;
        const core::yaml::Node &node = tree.node(tree.target(value));
        if (node.kind == NodeKind::Scalar && !isNull(tree, text, value))
            return std::string(tree.scalar(text, value));
        if (node.kind == NodeKind::Sequence) {
            // A random spawn's Type may list its mobs.
            std::string joined;
            NodeId item = tree.firstChild(tree.target(value));
            for (std::uint32_t i = 0; i < node.children; ++i) {
                if (tree.node(tree.target(item)).kind == NodeKind::Scalar) {
                    if (!joined.empty())
                        joined += ',';
                    joined += tree.scalar(text, item);
                }
                item = tree.nextSibling(item);
            }
            return joined;
        }
    }
    return {};
}

void fillFields(Entry &entry, const ConfigFile &file) {
    const Tree &tree = file.tree;
    if (tree.node(tree.target(entry.value)).kind != NodeKind::Mapping || entry.dotted)
        return;
    entry.display = stripColourCodes(scalarField(tree, file.text, entry.value, {"Display"}));
    switch (entry.kind) {
    case Kind::Mob:
        entry.type = scalarField(tree, file.text, entry.value, {"Type", "MobType", "Mobtype"});
        break;
    case Kind::Item:
        entry.type = scalarField(tree, file.text, entry.value, {"Material", "Id"});
        break;
    case Kind::RandomSpawn:
        entry.type = scalarField(tree, file.text, entry.value, {"Type"});
        break;
    case Kind::Skill:
    case Kind::DropTable:
        break;
    }
}

struct ReadFile {
    ConfigFile file;
    std::vector<Entry> entries;
};

// The server refuses a document that is not a mapping ("Top level is not a Map.").
constexpr std::string_view notAMapping =
    "文件的最外层不是“名称: 内容”的形式（例如整个文件是一个列表或一句话），服务器拒绝读取整个文件";

ReadFile readFile(SourceFile &&source, Kind kind) {
    ReadFile read;
    ConfigFile &file = read.file;
    file.path = std::move(source.path);
    file.kind = kind;
    file.text = std::move(source.text);
    if (!source.readError.empty()) {
        file.error = FileError{0, 0, std::move(source.readError)};
        return read;
    }
    file.lines = core::yaml::LineIndex(file.text);
    std::variant<Tree, core::yaml::ParseError> parsed = core::yaml::parse(file.text);
    if (auto *error = std::get_if<core::yaml::ParseError>(&parsed)) {
        file.error = FileError{error->line, error->column, std::move(error->message)};
        return read;
    }
    file.tree = std::move(std::get<Tree>(parsed));
    const Tree &tree = file.tree;
    if (tree.empty())
        return read;
    if (tree.node(tree.root()).kind != NodeKind::Mapping) {
        const std::size_t at = tree.node(tree.root()).propsBegin;
        file.error = FileError{file.lines.line(at), file.lines.column(file.text, at),
                               std::string(notAMapping)};
        return read;
    }
    const core::yaml::Node &root = tree.node(tree.root());
    // The entry each name holds so far: the reader keeps the last of equal keys, and an empty
    // one removes the name. A dotted key adds to a section instead.
    std::unordered_map<std::string, std::size_t> live;
    NodeId key = tree.firstChild(tree.root());
    for (std::uint32_t i = 0; i + 1 < root.children; i += 2) {
        const NodeId value = tree.nextSibling(key);
        const NodeId next = tree.nextSibling(value);
        const core::yaml::Node &keyNode = tree.node(tree.target(key));
        if (keyNode.kind != NodeKind::Scalar ||
            (keyNode.style == core::yaml::Style::Plain && tree.scalar(file.text, key) == "<<")) {
            key = next;
            continue;
        }
        Entry entry;
        entry.kind = kind;
        entry.key = key;
        entry.value = value;
        entry.line = file.lines.line(tree.node(key).begin);
        entry.identifier = serverKey(tree, file.text, key);
        if (const std::size_t dot = entry.identifier.find('.'); dot != std::string::npos) {
            entry.dotted = true;
            entry.identifier.resize(dot);
        }
        const bool empty = isNull(tree, file.text, value);
        if (!entry.dotted) {
            if (const auto earlier = live.find(entry.identifier); earlier != live.end()) {
                Entry &replaced = read.entries[earlier->second];
                replaced.kept = false;
                replaced.replacedAt = entry.line;
                replaced.removed = empty;
                live.erase(earlier);
            }
            if (!empty)
                live.emplace(entry.identifier, read.entries.size());
        }
        if (!empty) {
            fillFields(entry, file);
            read.entries.push_back(std::move(entry));
        }
        key = next;
    }
    return read;
}

unsigned threadCount(unsigned requested, std::size_t files) {
    unsigned threads = requested;
    if (threads == 0)
        threads = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
    return static_cast<unsigned>(std::max<std::size_t>(1, std::min<std::size_t>(threads, files)));
}

// Whether the character (a UTF-8 lead byte or ASCII) starts a colour or style code after & or §.
bool isLegacyCode(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F') ||
           (c >= 'k' && c <= 'o') || (c >= 'K' && c <= 'O') || c == 'r' || c == 'R' || c == 'x' ||
           c == 'X';
}

bool isHexDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

// MiniMessage's colour and style tags, which show nothing of their own.
// clang-format off
constexpr std::array<std::string_view, 44> styleTags = {
    "black", "dark_blue", "dark_green", "dark_aqua", "dark_red", "dark_purple", "gold", "gray",
    "grey", "dark_gray", "dark_grey", "blue", "green", "aqua", "red", "light_purple", "yellow",
    "white", "bold", "b", "italic", "i", "em", "underlined", "u", "strikethrough", "st",
    "obfuscated", "obf", "reset", "gradient", "rainbow", "transition", "color", "colour", "c",
    "shadow", "font", "click", "hover", "insert", "insertion", "pride", "key"};
// clang-format on

// The plugin's special characters, written <&name>.
struct SpecialCharacter {
    std::string_view name;
    std::string_view text;
};
constexpr std::array<SpecialCharacter, 22> specialCharacters = {{
    {"co", ":"}, {"sq", "'"}, {"da", "-"}, {"bs", "\\"}, {"fs", "/"},    {"sp", " "},
    {"cm", ","}, {"sc", ";"}, {"eq", "="}, {"dq", "\""}, {"rb", "]"},    {"lb", "["},
    {"rc", "}"}, {"lc", "{"}, {"nm", "#"}, {"nl", " "},  {"heart", "❤"}, {"skull", "☠"},
    {"lt", "<"}, {"gt", ">"}, {"ds", "$"}, {"amp", "&"},
}};

// What a <…> tag shows: nothing for a style tag, its character for a special character,
// itself for anything else (placeholders).
std::optional<std::string_view> tagText(std::string_view inner) {
    if (inner.starts_with('&')) {
        for (const SpecialCharacter &special : specialCharacters)
            if (equalIgnoringAsciiCase(inner.substr(1), special.name))
                return special.text;
        return std::nullopt;
    }
    if (inner.starts_with('/'))
        inner.remove_prefix(1);
    if (inner.starts_with('!'))
        inner.remove_prefix(1);
    if (equalIgnoringAsciiCase(inner, "newline") || equalIgnoringAsciiCase(inner, "br"))
        return " ";
    if (inner.size() == 7 && inner.front() == '#' && isHexDigits(inner.substr(1)))
        return "";
    const std::string_view name = inner.substr(0, inner.find(':'));
    for (const std::string_view tag : styleTags)
        if (equalIgnoringAsciiCase(name, tag))
            return "";
    return std::nullopt;
}

} // namespace

std::string_view kindCaption(Kind kind) {
    switch (kind) {
    case Kind::Mob:
        return "怪物";
    case Kind::Item:
        return "物品";
    case Kind::Skill:
        return "技能";
    case Kind::DropTable:
        return "掉落表";
    case Kind::RandomSpawn:
        return "随机刷怪";
    }
    return {};
}

std::optional<Kind> kindOfPath(std::string_view relativePath) {
    const std::vector<std::string_view> parts = pathParts(relativePath);
    if (parts.size() < 2 || !parts.back().ends_with(ymlSuffix))
        return std::nullopt;
    std::size_t start = 0;
    const bool inPack = parts.size() >= 4 && equalIgnoringAsciiCase(parts[0], "packs");
    if (inPack)
        start = 2;
    if (const std::optional<Kind> kind = kindNamed(kindFolders, parts[start]))
        return kind;
    if (inPack && equalIgnoringAsciiCase(parts[start], "files")) {
        std::string_view name = parts.back();
        name.remove_suffix(ymlSuffix.size());
        const std::size_t dot = name.rfind('.');
        if (dot != std::string_view::npos)
            return kindNamed(fileIdentifiers, name.substr(dot + 1));
    }
    return std::nullopt;
}

Folder buildFolder(std::vector<SourceFile> sources, unsigned threads, Progress *progress) {
    std::vector<std::pair<SourceFile, Kind>> kept;
    kept.reserve(sources.size());
    for (SourceFile &source : sources)
        if (const std::optional<Kind> kind = kindOfPath(source.path))
            kept.emplace_back(std::move(source), *kind);
    std::sort(kept.begin(), kept.end(),
              [](const auto &a, const auto &b) { return a.first.path < b.first.path; });

    std::vector<ReadFile> read(kept.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < kept.size(); i = next++) {
            if (progress && progress->cancelled)
                return;
            read[i] = readFile(std::move(kept[i].first), kept[i].second);
            if (progress)
                ++progress->parsed;
        }
    };
    const unsigned count = threadCount(threads, kept.size());
    std::vector<std::thread> workers;
    for (unsigned t = 1; t < count; ++t)
        workers.emplace_back(work);
    work();
    for (std::thread &worker : workers)
        worker.join();

    Folder folder;
    folder.files.reserve(read.size());
    std::size_t entryCount = 0;
    for (const ReadFile &file : read)
        entryCount += file.entries.size();
    folder.entries.reserve(entryCount);
    for (ReadFile &file : read) {
        const auto index = static_cast<std::uint32_t>(folder.files.size());
        for (Entry &entry : file.entries) {
            entry.file = index;
            folder.entries.push_back(std::move(entry));
        }
        folder.files.push_back(std::move(file.file));
    }
    return folder;
}

std::string stripColourCodes(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const std::size_t marker = c == '&' ? 1 : text.substr(i).starts_with("§") ? 2 : 0;
        if (marker > 0 && i + marker < text.size()) {
            const std::size_t after = i + marker;
            if (text[after] == '#' && after + 7 <= text.size() &&
                isHexDigits(text.substr(after + 1, 6))) {
                i = after + 7;
                continue;
            }
            if (isLegacyCode(text[after])) {
                i = after + 1;
                continue;
            }
        }
        if (c == '<') {
            const std::size_t close = text.find('>', i + 1);
            if (close != std::string_view::npos) {
                if (const std::optional<std::string_view> shown =
                        tagText(text.substr(i + 1, close - i - 1))) {
                    out += *shown;
                    i = close + 1;
                    continue;
                }
            }
        }
        out += c;
        ++i;
    }
    return out;
}

core::yaml::NodeId entryField(const ConfigFile &file, const Entry &entry, std::string_view key) {
    if (entry.dotted || entry.value >= file.tree.size())
        return static_cast<NodeId>(file.tree.size());
    return lookup(file.tree, file.text, entry.value, key);
}

std::vector<std::uint32_t> findEntries(const Folder &folder, std::string_view query) {
    std::vector<std::string> words;
    for (const std::string_view word : splitWords(query))
        words.push_back(asciiLower(word));
    std::vector<std::uint32_t> found;
    for (std::uint32_t i = 0; i < folder.entries.size(); ++i) {
        const Entry &entry = folder.entries[i];
        const bool all = std::all_of(words.begin(), words.end(), [&](const std::string &word) {
            return containsIgnoringAsciiCase(entry.identifier, word) ||
                   containsIgnoringAsciiCase(entry.display, word) ||
                   containsIgnoringAsciiCase(entry.type, word) ||
                   containsIgnoringAsciiCase(folder.files[entry.file].path, word);
        });
        if (all)
            found.push_back(i);
    }
    return found;
}

} // namespace folder
