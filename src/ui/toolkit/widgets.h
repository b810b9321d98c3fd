// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QColor>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QStringView>
#include <QWidget>

#include "core/list_entry.h"

class QAbstractItemView;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The operations every handler needs of the toolkit, one thin function each. Handlers use
// these instead of the widgets' own API so that all of them read and write controls alike.
namespace ui {

// Domain texts are UTF-8.
inline QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// A control's text as UTF-8 for the domain. A lone surrogate, which UTF-8 cannot hold, is
// passed on in its three-byte form, so the domain can refuse it instead of saving a '?'.
std::string toDomainText(const QString &text);

// Shows the window, centred on the screen; a modal one blocks the window beneath it until
// it closes. The window deletes itself when closed.
void openWindow(QWidget *window, bool modal);

// For windows that exist once: brings the open one to the front (restoring it when
// minimised), or opens, not modally, the window that create makes and remembers it.
void openOrRaise(QPointer<QWidget> &open, const std::function<QWidget *()> &create);

// Edit box content or caption. A multi-line box gives its lines joined by CR LF, and a text
// written to it is split at CR LF.
QString readText(const QWidget *control);
void writeText(QWidget *control, const QString &text);
// Writes a domain text (UTF-8) unless the control holds it already: an edit box then keeps its
// cursor, and a text no UTF-8 holds exactly, such as a lone surrogate typed, stays as typed.
void writeDomainText(QWidget *control, std::string_view text);
// What a text box takes (CR LF become LF) and gives (its line separators become CR LF).
QString withLfLineEnds(QStringView text);
QString withCrLfLineEnds(QStringView boxText);
// Adds LF-ended text at the end of the box, leaving the user's cursor and view where they are.
void appendText(QPlainTextEdit *box, QStringView text);

void setVisible(QWidget *control, bool visible);

// Text for a label on a group box's top line, beside the caption: while it has text the label
// hides the line behind it, as the caption does.
void writeFrameLineText(QLabel *label, const QString &text);
void setWarningColour(QLabel *label);

// Row index from 0, or -1 when no row is selected; -1 clears the selection. An editable
// drop-down list selects the row whose text its edit field holds exactly.
int selectedIndex(const QWidget *list);
void setSelectedIndex(QWidget *list, int index);

void comboAddRow(QComboBox *combo, const QString &text);
void comboAddRow(QComboBox *combo, const QString &text, const QIcon &icon);
// A row whose caption stands for a key of the file, which the filter of makeFilterable finds
// and offers as well. The key may come as the file writes it (" meleeattack", "Age:",
// "    Damage: "): its first word counts, without the colon. The filter also finds the row by
// the other names given, without showing them (the old and new names of one enchantment).
void comboAddKeyedRow(QComboBox *combo, const QString &caption, std::string_view key,
                      const QStringList &otherNames = {});
// A row shown greyed, which cannot be chosen; its key is there for the filter and for code
// that asks which term a typed text names.
void comboAddGreyedRow(QComboBox *combo, const QString &caption, std::string_view key,
                       const QStringList &otherNames = {});
// The key a row was added with (its first word, without a colon); empty for none.
QString comboRowKey(const QComboBox *combo, int index);
bool comboRowEnabled(const QComboBox *combo, int index);
// The text in the edit field of a drop-down list the user can type into, else the chosen row's.
QString comboText(const QComboBox *combo);
// The first row added with that key, in any case; -1 when none has it.
int comboRowOfKey(const QComboBox *combo, QStringView key);
int comboRowCount(const QComboBox *combo);
QString comboRowText(const QComboBox *combo, int index); // empty text out of range

// Lets the user type into the drop-down list to narrow it: the rows that contain the typed
// text, in any case, drop down beneath the field, and the arrow keys and Enter choose one.
// The arrow button still opens every row. Rows added with a key are found by it too.
void makeFilterable(QComboBox *combo);

// The pop-up list of a drop-down list grows to its longest row when it opens, as far as the
// screen lets it.
void widenPopup(QAbstractItemView *popup);
// Offers the words that contain what is typed (in any case) beneath the edit box, as item names
// are offered; an empty list offers none.
void setCompletions(QLineEdit *edit, const QStringList &words);

// A small square of the colour, outlined so that white shows too.
QIcon colourSwatch(const QColor &colour);
void setButtonIcon(QPushButton *button, const QIcon &icon); // a null icon removes it
void listAddRow(QListWidget *list, const QString &text, int tag);
// A row that shows another text than the one it holds: listRowText and listRows give the
// held text, which is what the domain composed, and the list shows the caption.
void listAddRow(QListWidget *list, const QString &text, int tag, const QString &shown);
void listInsertRow(QListWidget *list, int index, const QString &text);
// Puts another text and tag in the row at the index, which stays selected; an empty shown text
// shows the text itself. An index out of range changes nothing.
void listReplaceRow(QListWidget *list, int index, const QString &text, int tag,
                    const QString &shown = {});
// Moves the row at the index by step rows (-1 up, 1 down) and keeps it selected; a row that
// would leave the list stays.
void listMoveRow(QListWidget *list, int index, int step);
// -1 or past the end removes nothing; afterwards no row is selected.
void listDeleteRow(QListWidget *list, int index);
void listClear(QListWidget *list);
int listRowCount(const QListWidget *list);
QString listRowText(const QListWidget *list, int index);
int listRowTag(const QListWidget *list, int index);

// Calls changed after rows were added to the list, removed from it, moved or given another text,
// while context lives.
void onRowsChanged(QListWidget *list, QObject *context, const std::function<void()> &changed);

// All rows, top first, as UTF-8 entries for the domain.
std::vector<core::ListEntry> listRows(const QListWidget *list);

void setBalloonTip(QWidget *control, const QString &text);

// The 删除 and 清空 buttons of a list box: remove the selected row (none when nothing is
// selected), or, once the user agrees, every row.
void bindDeleteRow(QPushButton *button, QListWidget *list);
void bindClearList(QPushButton *button, QListWidget *list);

// Enter in the edit box presses the button, as a dialog's default button would be pressed.
void pressOnEnter(QLineEdit *edit, QPushButton *button);

} // namespace ui
