// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_entry.h"
#include "core/target_server.h"
#include "core/yaml_entry.h"
#include "skill/entry_keys.h"

// An entry whose keys a table of EntryKey binds to its sheet (a metaskill, a drop table, a random
// spawn), read from its file and edited where it stands.
namespace skill {

// The entry as the sheet shows it, and what the sheet has no field for, each part as the file
// holds it; those parts stay in the file as they are.
template <class Sheet> struct KeyedEntry {
    Sheet sheet;
    std::vector<std::string> others;
};

namespace detail {

// A key of the table with the field of a sheet it fills.
struct KeyField {
    std::string_view key;
    std::string_view caption;
    KeyKind kind;
    bool readByMm4;
    std::string_view choices;
    bool required;
    std::string *text;                  // null for a list key
    std::vector<core::ListEntry> *rows; // null for a scalar key
};

template <class Sheet>
std::vector<KeyField> keyFields(Sheet &sheet, std::span<const EntryKey<Sheet>> keys) {
    std::vector<KeyField> fields;
    fields.reserve(keys.size());
    for (const EntryKey<Sheet> &key : keys)
        fields.push_back({key.key, key.caption, key.kind, key.readByMm4, key.choices, key.required,
                          key.text ? &(sheet.*key.text) : nullptr,
                          key.rows ? &(sheet.*key.rows) : nullptr});
    return fields;
}

std::vector<std::string> readKeys(const core::yaml::Entry &entry, std::string &identifier,
                                  const std::vector<KeyField> &fields);
core::yaml::EntryEdits keyEdits(const core::yaml::Entry &entry, const std::string &identifier,
                                std::string_view identifierCaption,
                                const std::vector<KeyField> &fields, core::TargetServer target);

} // namespace detail

// Keys are matched in any case; of two equal keys the sheet shows the last, which is the one the
// server reads. A list item the sheet cannot show as a line (a mapping in the list) is a row that
// holds the item's text, tagged core::rawRowTag.
template <class Sheet>
KeyedEntry<Sheet> readKeyedEntry(const core::yaml::Entry &entry,
                                 std::span<const EntryKey<Sheet>> keys) {
    KeyedEntry<Sheet> read;
    read.others =
        detail::readKeys(entry, read.sheet.identifier, detail::keyFields(read.sheet, keys));
    return read;
}

// The edits that make the entry hold the sheet: only the values and rows that differ from what it
// holds change, each where it stands, and only those are checked as a new entry's would be (a
// value its key refuses, a key the target server cannot read, a required key emptied).
template <class Sheet>
core::yaml::EntryEdits keyedEntryEdits(const core::yaml::Entry &entry, const Sheet &sheet,
                                       std::string_view identifierCaption,
                                       std::span<const EntryKey<Sheet>> keys,
                                       core::TargetServer target) {
    Sheet copy = sheet;
    return detail::keyEdits(entry, copy.identifier, identifierCaption,
                            detail::keyFields(copy, keys), target);
}

} // namespace skill
