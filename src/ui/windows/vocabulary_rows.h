// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <QComboBox>
#include <QLineEdit>

#include "vocabulary/profile.h"
#include "vocabulary/shown_rows.h"

// Drop-down lists and edit boxes filled from the vocabulary of a profile.
namespace ui {

// The rows, in their order: those the profile offers as rows that can be chosen, the others
// greyed. Whatever the box held before goes.
void fillRows(QComboBox *combo, const std::vector<vocabulary::ShownRow> &rows);

// The row of the list chosen in the box; nothing when the text typed there is no offered row's
// caption.
const vocabulary::ShownRow *chosenRow(const QComboBox *combo,
                                      const std::vector<vocabulary::ShownRow> &rows);

// What the box holds for the file: the key of the row chosen, else the text typed, without
// surrounding blanks.
std::string chosenKey(const QComboBox *combo);

// Shows the offered row of the term a key names, in any of its spellings; else the key as text
// in the box's field (it can be typed into), or no row for an empty key.
void showKey(QComboBox *combo, vocabulary::List list, std::string_view key,
             const vocabulary::Profile &profile);

// The offered rows' captions followed by their keys, "缓慢 (SLOWNESS)", for lists whose
// names users know by either.
void showKeysInCaptions(std::vector<vocabulary::ShownRow> &rows);

// Tells that a name typed into the field, which no offered row has, was added as typed.
void tellTypedName(const QString &field, const std::string &typed,
                   const vocabulary::Profile &profile);

// Shows, after a save, the names written as typed and the rows the plugin does not read; nothing
// when there are none.
void showSaveNotes(const std::vector<std::string> &notes);

// Offers the names of the list that the profile's release has (item names, entity types,
// potion effects) as the user types into the box.
void completeNames(QLineEdit *edit, vocabulary::List list, const vocabulary::Profile &profile);

} // namespace ui
