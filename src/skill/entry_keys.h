// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_entry.h"
#include "core/target_server.h"
#include "core/value_writer.h"

// The top-level keys of a config entry (a metaskill, a drop table, a random spawn) as tables
// that bind each key to its field of the entry's sheet, and the entry's text built from them.
namespace skill {

// What a key holds, how its typed value is checked and how it is written.
enum class KeyKind {
    Seconds,        // a number not below 0
    Count,          // a whole number not below 0
    Integer,        // a whole number
    Fraction,       // a number from 0 to 1
    CountOrRange,   // a number not below 0, or two joined by "to": 2to5
    Boolean,        // true or false (是/否 and yes/no are read too)
    Choice,         // one of the listed values, in any case, written as listed
    Name,           // an internal name such as a metaskill's: no blank
    Names,          // internal names separated by commas: world,world_nether
    SkillLines,     // a list of skill lines
    ConditionLines, // a list of condition lines
    DropLines,      // a list of drop lines
};

bool isListKind(KeyKind kind);

template <class Sheet> struct EntryKey {
    std::string_view key;     // as the file spells it
    std::string_view caption; // the field's name in the window and in messages
    KeyKind kind;
    std::string_view defaultValue; // the documented default, shown as a placeholder; empty when
                                   // the documentation gives none or a rule ("TotalItems")
    bool readByMm4;                // MythicMobs 4 reads the key too
    std::string Sheet::*text = nullptr;                  // the field of a scalar key
    std::vector<core::ListEntry> Sheet::*rows = nullptr; // the rows of a list key
    std::string_view choices = {};                       // the values of a Choice key
    bool required = false;                               // an entry without it is refused
};

// The text of one new entry: the identifier at column 0, the filled keys indented by two in
// table order, CR LF line ends. Exactly one of text and warning is empty.
struct EntryText {
    std::string text;
    std::string warning;

    bool ready() const { return warning.empty(); }
};

// Checks a typed scalar value and sets the text the file gets, or returns the warning naming
// the caption.
std::string checkKeyValue(KeyKind kind, std::string_view choices, std::string_view caption,
                          std::string_view typed, std::string &written);

// The refusal of a filled key that MythicMobs 4 does not read, when the target is MythicMobs 4.
std::string needsMm5Warning(std::string_view key, std::string_view caption);

// Appends a scalar value checkKeyValue accepted, as the file gets it after "Key: ": numbers as
// numbers, booleans as they are, everything else as text; a value no writing keeps is refused
// through the writer.
void writeKeyValue(core::ValueWriter &writer, std::string &out, KeyKind kind,
                   std::string_view caption, const std::string &checked);

namespace detail {

struct KeyView {
    std::string_view key;
    std::string_view caption;
    KeyKind kind;
    bool readByMm4;
    std::string_view choices;
    bool required;
    const std::string *text;                  // null for a list key
    const std::vector<core::ListEntry> *rows; // null for a scalar key
};

EntryText entryText(std::string_view identifier, std::string_view identifierCaption,
                    const std::vector<KeyView> &keys, core::TargetServer target);
std::string keyProblem(const std::vector<KeyView> &keys, core::TargetServer target);

template <class Sheet>
std::vector<KeyView> keyViews(const Sheet &sheet, std::span<const EntryKey<Sheet>> keys) {
    std::vector<KeyView> views;
    views.reserve(keys.size());
    for (const EntryKey<Sheet> &key : keys)
        views.push_back({key.key, key.caption, key.kind, key.readByMm4, key.choices, key.required,
                         key.text ? &(sheet.*key.text) : nullptr,
                         key.rows ? &(sheet.*key.rows) : nullptr});
    return views;
}

} // namespace detail

// The first refusal of the keys' values, as entryText would give it, without the identifier;
// empty when every key passes.
template <class Sheet>
std::string keyProblem(const Sheet &sheet, std::span<const EntryKey<Sheet>> keys,
                       core::TargetServer target) {
    return detail::keyProblem(detail::keyViews(sheet, keys), target);
}

// The entry's text for the target server, or the first refusal: a missing identifier or
// required key, a key the target cannot read, a value its kind refuses, a value no writing
// keeps (see core::ValueWriter).
template <class Sheet>
EntryText entryText(const Sheet &sheet, std::string_view identifierCaption,
                    std::span<const EntryKey<Sheet>> keys, core::TargetServer target) {
    return detail::entryText(sheet.identifier, identifierCaption, detail::keyViews(sheet, keys),
                             target);
}

} // namespace skill
