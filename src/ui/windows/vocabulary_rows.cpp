// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/vocabulary_rows.h"

#include <QAbstractItemView>

#include "ui/toolkit/message.h"
#include "ui/toolkit/widgets.h"

namespace ui {
namespace {

// A greyed row still carries a name of its term, so that the filter finds it by that name too.
std::string_view anyKey(const vocabulary::ShownRow &row) {
    if (!row.key.empty())
        return row.key;
    if (row.term && !row.term->keys.empty())
        return row.term->keys.back().key;
    if (row.option)
        return row.option->mm4.key.empty() ? row.option->mm5.key : row.option->mm4.key;
    if (row.selector)
        return row.selector->mm4.empty() ? row.selector->mm5 : row.selector->mm4;
    return {};
}

// Every name a config may give the row's term, for the filter.
QStringList allNames(const vocabulary::ShownRow &row) {
    QStringList names;
    const auto add = [&names](std::string_view name) {
        if (!name.empty() && !names.contains(toQString(name)))
            names << toQString(name);
    };
    if (row.term)
        for (const vocabulary::Spelling &spelling : row.term->keys)
            add(spelling.key);
    if (row.option) {
        add(row.option->mm4.key);
        add(row.option->mm5.key);
    }
    if (row.selector) {
        add(row.selector->mm4);
        add(row.selector->mm5);
    }
    return names;
}

} // namespace

void fillRows(QComboBox *combo, const std::vector<vocabulary::ShownRow> &rows) {
    combo->clear();
    for (const vocabulary::ShownRow &row : rows) {
        if (row.offered)
            comboAddKeyedRow(combo, toQString(row.caption), row.key, allNames(row));
        else
            comboAddGreyedRow(combo, toQString(row.caption), anyKey(row), allNames(row));
    }
    // Greyed rows say where they can be had; the open list is as wide as they need.
    combo->view()->setMinimumWidth(combo->view()->sizeHintForColumn(0) + 24);
}

const vocabulary::ShownRow *chosenRow(const QComboBox *combo,
                                      const std::vector<vocabulary::ShownRow> &rows) {
    const int index = selectedIndex(combo);
    if (index < 0 || static_cast<std::size_t>(index) >= rows.size() ||
        !comboRowEnabled(combo, index))
        return nullptr;
    return &rows[static_cast<std::size_t>(index)];
}

std::string chosenKey(const QComboBox *combo) {
    const int index = selectedIndex(combo);
    if (index >= 0 && comboRowEnabled(combo, index))
        return toDomainText(comboRowKey(combo, index));
    return toDomainText(comboText(combo).trimmed());
}

void showKey(QComboBox *combo, vocabulary::List list, std::string_view key,
             const vocabulary::Profile &profile) {
    const vocabulary::Term *term = vocabulary::find(list, key, profile);
    for (int i = 0; term && i < comboRowCount(combo); ++i) {
        if (comboRowEnabled(combo, i) &&
            vocabulary::find(list, toDomainText(comboRowKey(combo, i)), profile) == term) {
            setSelectedIndex(combo, i);
            return;
        }
    }
    setSelectedIndex(combo, -1);
    if (combo->isEditable())
        combo->setEditText(toQString(key));
}

void showKeysInCaptions(std::vector<vocabulary::ShownRow> &rows) {
    for (vocabulary::ShownRow &row : rows)
        if (row.offered && !row.key.empty())
            row.caption += " (" + std::string(row.key) + ")";
}

void tellTypedName(const QString &field, const std::string &typed,
                   const vocabulary::Profile &profile) {
    showMessage(QStringLiteral("%1“%2”不在 %3 的列表中，已按输入添加，服务器可能无法识别。")
                    .arg(field, toQString(typed), toQString(vocabulary::profileText(profile))),
                true);
}

void showSaveNotes(const std::vector<std::string> &notes) {
    if (notes.empty())
        return;
    QString text;
    for (const std::string &note : notes)
        text += toQString(note) + QLatin1Char('\n');
    text.chop(1);
    showMessage(text, true);
}

void completeNames(QLineEdit *edit, vocabulary::List list, const vocabulary::Profile &profile) {
    QStringList names;
    for (const vocabulary::Row &row : vocabulary::rows(list, profile))
        if (row.available)
            names << toQString(row.key);
    setCompletions(edit, names);
}

} // namespace ui
