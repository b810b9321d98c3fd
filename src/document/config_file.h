// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "core/yaml_edit.h"
#include "core/yaml_entry.h"
#include "core/yaml_tree.h"

// A config file held while it is open: its text read and parsed once, its entries found, edits
// made to its text where they stand.
namespace document {

// Why a text cannot be held: where the server's reader stops and why, the line counted in the
// file.
struct ParseFailure {
    std::size_t line = 0;
    std::size_t column = 0;
    std::string message;
};

// "第3行第5列：…", for a message.
std::string describe(const ParseFailure &failure);

// How an entry is found again after the text changed: by its name and, among entries of that
// name, by its place.
struct EntryName {
    std::string name;
    std::size_t occurrence = 0;

    friend bool operator==(const EntryName &, const EntryName &) = default;
};

// What a chooser shows of an entry.
struct EntrySummary {
    std::string name;
    std::string kind;    // Type or Id, as written
    std::string display; // Display, as written
    std::size_t line = 0;
    std::size_t sameNameBefore = 0; // entries of this name before it in the file
    std::size_t sameNameAfter = 0;  // and after it: the server reads only the last
};

// A key written more than once in one mapping of an entry: the server reads the last.
struct RepeatedKey {
    std::string path;               // "Health", "Options.Silent"
    std::vector<std::size_t> lines; // in file order; the last is the one read
};

class ConfigFile {
  public:
    // The text (UTF-8, without a byte order mark) as the server's reader reads it; a text that
    // is not a mapping of entries is refused as the server refuses it.
    static std::variant<ConfigFile, ParseFailure> parse(std::string text);

    const std::string &text() const { return text_; }
    const core::yaml::Tree &tree() const { return tree_; }
    std::vector<core::yaml::Entry> entries() const;
    // The entries with what a chooser shows of them; kindKey names the key to show (Type, Id).
    std::vector<EntrySummary> summaries(std::string_view kindKey) const;

    std::optional<core::yaml::Entry> find(const EntryName &name) const;
    // The entry at a place in the file (counted from 0), without listing the others.
    std::optional<core::yaml::Entry> entryAt(std::size_t index) const;
    EntryName nameOf(const core::yaml::Entry &entry) const;

    // The file with the edits made, read again (only the entry edited, when the edits keep to
    // one), or why the server would no longer read it, which an edit never should cause.
    std::variant<ConfigFile, ParseFailure>
    edited(const std::vector<core::yaml::TextEdit> &edits) const;
    // The same, made to this file; it stays as it was on a failure.
    std::optional<ParseFailure> apply(const std::vector<core::yaml::TextEdit> &edits);
    // The keys written more than once in the entry's mappings, at any depth.
    std::vector<RepeatedKey> repeatedKeys(const core::yaml::Entry &entry) const;
    // The text of an entry as it stands, from its key's line through its last line.
    std::string_view entryText(const core::yaml::Entry &entry) const;

  private:
    // Calls visit with each entry in file order for as long as it returns true; cheaper than
    // entries() in a file of thousands.
    template <typename Visit> void forEachEntry(Visit visit) const {
        if (tree_.empty() || tree_.node(tree_.root()).kind != core::yaml::NodeKind::Mapping)
            return;
        core::yaml::NodeId key = tree_.firstChild(tree_.root());
        for (std::uint32_t i = 0; i + 1 < tree_.node(tree_.root()).children; i += 2) {
            const core::yaml::NodeId value = tree_.nextSibling(key);
            if (!visit(core::yaml::Entry{text_, &tree_, key, value, i / 2}))
                return;
            key = tree_.nextSibling(value);
        }
    }

    ConfigFile(std::string text, core::yaml::Tree tree)
        : text_(std::move(text)), tree_(std::move(tree)) {}

    std::string text_;
    core::yaml::Tree tree_;
};

// The text with an entry added at its end, after a blank line, in the text's line ends; the
// entry is given with CR LF line ends.
std::string withEntryAppended(std::string_view text, std::string_view crlfEntry);

// The text with one entry's lines replaced by another entry (given with CR LF line ends).
std::string withEntryReplaced(std::string_view text, const core::yaml::Entry &entry,
                              std::string_view crlfEntry);

// An entry's text (in any line ends) in the line ends of a file; CR LF for an empty file.
std::string inLineEndsOf(std::string_view entry, std::string_view file);

} // namespace document
