// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/list_entry.h"
#include "core/named_text.h"
#include "core/target_server.h"
#include "core/yaml_entry.h"
#include "folder/folder_model.h"
#include "skill/entry_keys.h"
#include "ui/toolkit/window_layout.h"

// The kinds of entry that an EntryWindow edits through their key tables: metaskills, drop tables
// and random spawns.
namespace ui {

// The window's fields, whatever the kind: the identifier, then one text or one list of rows per
// field of the kind, in the order of its fields.
struct EntryForm {
    std::string identifier;
    std::vector<std::string> texts;                 // empty for a list field
    std::vector<std::vector<core::ListEntry>> rows; // empty for a scalar field

    friend bool operator==(const EntryForm &, const EntryForm &) = default;
};

// One key of the kind's table as the window shows it.
struct EntryField {
    std::string_view key; // as the file spells it; also names the field's controls
    std::string_view caption;
    skill::KeyKind kind;
    std::string_view defaultValue; // shown as the placeholder
    std::string_view choices;      // offered by a Choice field
    bool readByMm4;
    bool required;
    // The entries of the folder the field offers by name (a random spawn's mobs), or none.
    std::optional<folder::Kind> offers;

    bool isList() const { return skill::isListKind(kind); }
};

struct EntryKind {
    folder::Kind kind;
    const char *objectName; // the window's
    const char *title;      // the window's, before the file and entry it edits
    WindowSpec preview;     // the preview window's
    const char *caption;    // how messages name an entry of the kind: "技能"
    std::string identifierCaption;
    const char *folder;          // below the MythicMobs folder, as the plugin spells it
    std::string_view chooserKey; // the key the entry chooser shows beside each name; may be empty
    std::vector<EntryField> fields;

    // The text of a new entry for the target server, or the first refusal.
    std::function<skill::EntryText(const EntryForm &, core::TargetServer)> newText;
    // The edits that make an opened entry hold the form, or why not.
    std::function<core::yaml::EntryEdits(const core::yaml::Entry &, const EntryForm &,
                                         core::TargetServer)>
        edits;
    // The entry as the form shows it; what the form has no field for goes to others.
    std::function<EntryForm(const core::yaml::Entry &, std::vector<std::string> &others)> read;
};

const EntryKind &metaskillKind();
const EntryKind &dropTableKind();
const EntryKind &randomSpawnKind();
// The kind an EntryWindow edits for the folder's kind; none for mobs and items, which have
// windows of their own.
const EntryKind *entryKindFor(folder::Kind kind);

// The form to save when the entry changed on disk after it was read: the fields the user changed
// (mine against base) over the entry as it now stands (theirs).
EntryForm mergedForm(const EntryForm &base, const EntryForm &mine, const EntryForm &theirs);

// The form's texts with the places a message names them by.
std::vector<core::NamedText> formTexts(const EntryKind &kind, const EntryForm &form);

} // namespace ui
