// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/toolkit/widgets.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTextCursor>
#include <QTextDocument>

#include "ui/toolkit/row_list.h"
#include "ui/toolkit/window_layout.h"

namespace ui {
namespace {

constexpr int tagRole = Qt::UserRole;
constexpr int heldTextRole = Qt::UserRole + 1;   // only on rows that show another text
constexpr int fileKeyRole = Qt::UserRole + 2;    // only on drop-down rows added with their key
constexpr int otherNamesRole = Qt::UserRole + 3; // names of the row's term the filter finds too
constexpr int filterRole = Qt::UserRole + 4;     // what the filter matches against

// What the filter of a drop-down list matches and offers: the caption, followed by the key of
// the file when the row has one.
class FilterTextModel : public QIdentityProxyModel {
  public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex &index, int role) const override {
        if (role == Qt::DisplayRole || role == Qt::EditRole || role == filterRole) {
            const QVariant key = QIdentityProxyModel::data(index, fileKeyRole);
            QString shown = QIdentityProxyModel::data(index, Qt::DisplayRole).toString();
            // A caption that shows its key already gets it once.
            const QString withKey = QStringLiteral(" (%1)").arg(key.toString());
            if (key.isValid() && !shown.contains(withKey))
                shown += withKey;
            // The other names are found, not shown.
            if (role == filterRole)
                shown += QLatin1Char(' ') + QIdentityProxyModel::data(index, otherNamesRole)
                                                .toStringList()
                                                .join(QLatin1Char(' '));
            return shown;
        }
        return QIdentityProxyModel::data(index, role);
    }
};

// Widens the pop-up of a drop-down list to its longest row whenever it opens or is laid out
// anew (a filter's list at each letter typed): captions such as "骷髅马 (SKELETON_HORSE)" are
// longer than the field, and a narrow pop-up cuts them.
class PopupWidener : public QObject {
  public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize) {
            auto *view = static_cast<QAbstractItemView *>(watched);
            QWidget *popup = view->window();
            const int wanted = view->sizeHintForColumn(0) + 2 * view->frameWidth() +
                               view->verticalScrollBar()->sizeHint().width() +
                               (popup->width() - view->width());
            const QScreen *screen = popup->screen();
            const int room = screen ? screen->availableGeometry().right() - popup->x() : wanted;
            if (wanted > popup->width())
                popup->resize(std::min(wanted, std::max(room, popup->width())), popup->height());
        }
        return false;
    }
};

void centreOnScreen(QWidget *window) {
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

} // namespace

std::string toDomainText(const QString &text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void openWindow(QWidget *window, bool modal) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowModality(modal ? Qt::WindowModal : Qt::NonModal);
    centreOnScreen(window);
    window->show();
    window->raise();
    window->activateWindow();
}

void openOrRaise(QPointer<QWidget> &open, const std::function<QWidget *()> &create) {
    // A closed window may still wait for its deletion; only a shown one is raised.
    if (open && open->isVisible()) {
        open->setWindowState(open->windowState() & ~Qt::WindowMinimized);
        open->raise();
        open->activateWindow();
        return;
    }
    open = create();
    openWindow(open, false);
}

// One pass each: QString::replace moves the rest of a long text again for every batch of
// matches, which made a 50 MB text cost seconds.
QString withLfLineEnds(QStringView text) {
    QString lf(text.size(), Qt::Uninitialized);
    QChar *out = lf.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] != u'\r' || i + 1 == text.size() || text[i + 1] != u'\n')
            *out++ = text[i];
    lf.truncate(out - lf.constData());
    return lf;
}

QString withCrLfLineEnds(QStringView boxText) {
    QString crLf;
    crLf.reserve(boxText.size() + boxText.size() / 16);
    for (const QChar c : boxText) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            crLf += QLatin1String("\r\n");
        else
            crLf += c;
    }
    return crLf;
}

void appendText(QPlainTextEdit *box, QStringView text) {
    QTextCursor end(box->document());
    end.movePosition(QTextCursor::End);
    end.insertText(text.toString());
}

QString readText(const QWidget *control) {
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return edit->text();
    if (const auto *box = qobject_cast<const QPlainTextEdit *>(control)) {
        // The raw text, because toPlainText turns a no-break space into a plain one and the
        // text would no longer be what was typed.
        return withCrLfLineEnds(box->document()->toRawText());
    }
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (const auto *group = qobject_cast<const QGroupBox *>(control))
        return group->title();
    return control->windowTitle();
}

void writeText(QWidget *control, const QString &text) {
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        edit->setText(text);
    else if (auto *box = qobject_cast<QPlainTextEdit *>(control))
        box->setPlainText(withLfLineEnds(text));
    else if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(text);
        if (QWidget *field = label->buddy())
            field->setAccessibleName(accessibleCaption(text));
    } else if (auto *button = qobject_cast<QPushButton *>(control))
        button->setText(text);
    else if (auto *group = qobject_cast<QGroupBox *>(control))
        group->setTitle(text);
    else
        control->setWindowTitle(text);
}

void writeDomainText(QWidget *control, std::string_view text) {
    if (toDomainText(readText(control)) != text)
        writeText(control, toQString(text));
}

void setVisible(QWidget *control, bool visible) {
    control->setVisible(visible);
}

void writeFrameLineText(QLabel *label, const QString &text) {
    label->setText(text);
    label->setAutoFillBackground(!text.isEmpty());
}

void setWarningColour(QLabel *label) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xc0, 0x00, 0x00));
    label->setPalette(palette);
}

int selectedIndex(const QWidget *list) {
    if (const auto *combo = qobject_cast<const QComboBox *>(list)) {
        // Typing does not move the current row, so the text decides; the current row still
        // counts while the text is its caption, as two rows may share one.
        if (combo->isEditable() && combo->currentText() != combo->itemText(combo->currentIndex()))
            return combo->findText(combo->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
        return combo->currentIndex();
    }
    if (const auto *listBox = qobject_cast<const QListWidget *>(list)) {
        const QList<QListWidgetItem *> selected = listBox->selectedItems();
        return selected.isEmpty() ? -1 : listBox->row(selected.front());
    }
    return -1;
}

void setSelectedIndex(QWidget *list, int index) {
    if (auto *combo = qobject_cast<QComboBox *>(list)) {
        combo->setCurrentIndex(index);
    } else if (auto *listBox = qobject_cast<QListWidget *>(list)) {
        if (index < 0)
            listBox->clearSelection();
        else
            listBox->setCurrentRow(index);
    }
}

void comboAddRow(QComboBox *combo, const QString &text) {
    // QComboBox selects the first row added to an empty box; the lists here start unselected.
    const int selected = combo->currentIndex();
    combo->addItem(text);
    combo->setCurrentIndex(selected);
}

void comboAddRow(QComboBox *combo, const QString &text, const QIcon &icon) {
    const int selected = combo->currentIndex();
    combo->addItem(icon, text);
    combo->setCurrentIndex(selected);
}

void comboAddKeyedRow(QComboBox *combo, const QString &caption, std::string_view key,
                      const QStringList &otherNames) {
    comboAddRow(combo, caption);
    if (!otherNames.isEmpty())
        combo->setItemData(combo->count() - 1, otherNames, otherNamesRole);
    QString word = toQString(key).trimmed().section(QLatin1Char(' '), 0, 0);
    if (word.endsWith(QLatin1Char(':')))
        word.chop(1);
    combo->setItemData(combo->count() - 1, word, fileKeyRole);
}

void comboAddGreyedRow(QComboBox *combo, const QString &caption, std::string_view key,
                       const QStringList &otherNames) {
    comboAddKeyedRow(combo, caption, key, otherNames);
    if (auto *model = qobject_cast<QStandardItemModel *>(combo->model()))
        model->item(combo->count() - 1)->setEnabled(false);
}

QString comboRowKey(const QComboBox *combo, int index) {
    return index >= 0 && index < combo->count() ? combo->itemData(index, fileKeyRole).toString()
                                                : QString();
}

bool comboRowEnabled(const QComboBox *combo, int index) {
    const auto *model = qobject_cast<const QStandardItemModel *>(combo->model());
    return index >= 0 && index < combo->count() && (!model || model->item(index)->isEnabled());
}

QString comboText(const QComboBox *combo) {
    return combo->currentText();
}

int comboRowOfKey(const QComboBox *combo, QStringView key) {
    for (int row = 0; row < combo->count(); ++row)
        if (key.compare(combo->itemData(row, fileKeyRole).toString(), Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

void widenPopup(QAbstractItemView *popup) {
    popup->installEventFilter(new PopupWidener(popup));
}

int comboRowCount(const QComboBox *combo) {
    return combo->count();
}

QString comboRowText(const QComboBox *combo, int index) {
    return index >= 0 && index < combo->count() ? combo->itemText(index) : QString();
}

void makeFilterable(QComboBox *combo) {
    const int selected = combo->currentIndex();
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The field takes the focus: a screen reader names it by the list's caption, not by the
    // text it holds.
    combo->lineEdit()->setAccessibleName(combo->accessibleName());
    auto *filterTexts = new FilterTextModel(combo);
    filterTexts->setSourceModel(combo->model());
    auto *completer = new QCompleter(filterTexts, combo);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    completer->setCompletionRole(filterRole);
    // Set on the field, not the box: the box would look the offered text, key and all, up
    // among its captions and find no row. The row comes from the offered one instead. The field
    // connects to the completer when it gains focus, so it writes the offered text in after
    // any slot connected here; the caption follows once that is done.
    combo->lineEdit()->setCompleter(completer);
    widenPopup(completer->popup());
    QObject::connect(completer, qOverload<const QModelIndex &>(&QCompleter::activated), combo,
                     [combo, completer, filterTexts](const QModelIndex &offered) {
                         const auto *offeredRows =
                             static_cast<const QAbstractProxyModel *>(completer->completionModel());
                         const int row =
                             filterTexts->mapToSource(offeredRows->mapToSource(offered)).row();
                         // A greyed row only tells; it is never chosen.
                         if (comboRowEnabled(combo, row))
                             combo->setCurrentIndex(row);
                     });
    QObject::connect(
        completer, qOverload<const QString &>(&QCompleter::activated), combo,
        [combo] { combo->setEditText(combo->itemText(combo->currentIndex())); },
        Qt::QueuedConnection);
    combo->setCurrentIndex(selected);
}

void setCompletions(QLineEdit *edit, const QStringList &words) {
    // Replacing it lets the old one go with its words.
    if (QCompleter *old = edit->completer())
        old->deleteLater();
    if (words.isEmpty()) {
        edit->setCompleter(nullptr);
        return;
    }
    auto *completer = new QCompleter(new QStringListModel(words, edit), edit);
    completer->setCompletionMode(QCompleter::PopupCompletion);
    completer->setFilterMode(Qt::MatchContains);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    edit->setCompleter(completer);
    // The box may be narrower than the names; the offers are not cut.
    completer->popup()->setMinimumWidth(240);
}

QIcon colourSwatch(const QColor &colour) {
    QPixmap pixmap(16, 16);
    pixmap.fill(colour);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return QIcon(pixmap);
}

void setButtonIcon(QPushButton *button, const QIcon &icon) {
    button->setIcon(icon);
}

void listAddRow(QListWidget *list, const QString &text, int tag) {
    auto *item = new QListWidgetItem(text);
    item->setData(tagRole, tag);
    list->addItem(item);
}

void listAddRow(QListWidget *list, const QString &text, int tag, const QString &shown) {
    auto *item = new QListWidgetItem(shown);
    item->setData(tagRole, tag);
    item->setData(heldTextRole, text);
    list->addItem(item);
}

void listInsertRow(QListWidget *list, int index, const QString &text) {
    auto *item = new QListWidgetItem(text);
    item->setData(tagRole, 0);
    list->insertItem(index, item);
}

void listReplaceRow(QListWidget *list, int index, const QString &text, int tag,
                    const QString &shown) {
    QListWidgetItem *item = list->item(index);
    if (!item)
        return;
    item->setText(shown.isEmpty() ? text : shown);
    item->setData(tagRole, tag);
    item->setData(heldTextRole, shown.isEmpty() ? QVariant() : QVariant(text));
    list->setCurrentRow(index);
}

void listMoveRow(QListWidget *list, int index, int step) {
    const int target = index + step;
    if (index < 0 || index >= list->count() || target < 0 || target >= list->count())
        return;
    list->insertItem(target, list->takeItem(index));
    list->setCurrentRow(target);
}

void listDeleteRow(QListWidget *list, int index) {
    if (index < 0 || index >= list->count())
        return;
    delete list->takeItem(index);
    // QListWidget moves the selection to the next row; a second 删除 would then remove a row
    // the user never chose.
    list->clearSelection();
    list->setCurrentItem(nullptr);
}

void listClear(QListWidget *list) {
    list->clear();
}

int listRowCount(const QListWidget *list) {
    return list->count();
}

QString listRowText(const QListWidget *list, int index) {
    const QListWidgetItem *item = list->item(index);
    if (!item)
        return {};
    const QVariant held = item->data(heldTextRole);
    return held.isValid() ? held.toString() : item->text();
}

int listRowTag(const QListWidget *list, int index) {
    const QListWidgetItem *item = list->item(index);
    return item ? item->data(tagRole).toInt() : 0;
}

std::vector<core::ListEntry> listRows(const QListWidget *list) {
    std::vector<core::ListEntry> rows;
    rows.reserve(static_cast<std::size_t>(list->count()));
    for (int i = 0; i < list->count(); ++i)
        rows.push_back({toDomainText(listRowText(list, i)), listRowTag(list, i)});
    return rows;
}

void onRowsChanged(QListWidget *list, QObject *context, const std::function<void()> &changed) {
    const QAbstractItemModel *model = list->model();
    QObject::connect(model, &QAbstractItemModel::rowsInserted, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, changed);
    QObject::connect(model, &QAbstractItemModel::dataChanged, context, changed);
    QObject::connect(model, &QAbstractItemModel::modelReset, context, changed);
    QObject::connect(model, &QAbstractItemModel::rowsMoved, context, changed);
}

void setBalloonTip(QWidget *control, const QString &text) {
    control->setToolTip(text);
}

void bindDeleteRow(QPushButton *button, QListWidget *list) {
    QObject::connect(button, &QPushButton::clicked, list,
                     [list] { listDeleteRow(list, selectedIndex(list)); });
}

void bindClearList(QPushButton *button, QListWidget *list) {
    QObject::connect(button, &QPushButton::clicked, list, [list] { clearListAsking(list); });
}

void pressOnEnter(QLineEdit *edit, QPushButton *button) {
    QObject::connect(edit, &QLineEdit::returnPressed, button, &QPushButton::click);
}

} // namespace ui
