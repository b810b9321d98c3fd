// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/entry_window.h"

#include <map>

#include <QCloseEvent>
#include <QComboBox>
#include <QCompleter>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/folder_names.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/row_list.h"
#include "ui/toolkit/widgets.h"
#include "ui/windows/condition_dialog.h"
#include "ui/windows/drop_dialog.h"
#include "ui/windows/skill_dialog.h"

namespace ui {
namespace {

using skill::KeyKind;

// What a field takes, after its documented default.
QString fieldHint(const EntryField &field) {
    switch (field.kind) {
    case KeyKind::Seconds:
        return QStringLiteral("秒，如 10");
    case KeyKind::Count:
        return QStringLiteral("不小于0的整数");
    case KeyKind::Integer:
        return QStringLiteral("整数");
    case KeyKind::Fraction:
        return QStringLiteral("0 到 1，如 0.05 即 5%");
    case KeyKind::CountOrRange:
        return QStringLiteral("数字或范围，如 2 或 2to5");
    case KeyKind::Boolean:
        return QStringLiteral("true 或 false");
    case KeyKind::Choice: {
        QStringList choices;
        for (const std::string_view choice : skill::commaEntries(field.choices))
            choices << toQString(choice);
        return choices.join(QStringLiteral("、"));
    }
    case KeyKind::Name:
        return QStringLiteral("名称，不含空格");
    case KeyKind::Names:
        return QStringLiteral("多个用英文逗号隔开");
    case KeyKind::SkillLines:
    case KeyKind::ConditionLines:
    case KeyKind::DropLines:
        break;
    }
    return {};
}

QString placeholderOf(const EntryField &field) {
    QString hint = fieldHint(field);
    if (field.offers)
        hint += QStringLiteral("，可从列表中选");
    if (!field.readByMm4)
        hint += QStringLiteral("；仅 MythicMobs 5");
    if (field.required)
        return QStringLiteral("必填（%1）").arg(hint);
    if (field.defaultValue.empty())
        return QStringLiteral("不填写（%1）").arg(hint);
    return QStringLiteral("默认 %1（%2）").arg(toQString(field.defaultValue), hint);
}

QString tipOf(const EntryField &field) {
    QString tip = QStringLiteral("写入 %1").arg(toQString(field.key));
    if (!field.readByMm4)
        tip += QStringLiteral("（仅 MythicMobs 5 读取）");
    return tip;
}

QAction *menuAction(QMenu *menu, const char *name, const char *caption,
                    const QList<QKeySequence> &shortcuts = {}) {
    QAction *action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    action->setShortcuts(shortcuts);
    return action;
}

} // namespace

EntryWindow::EntryWindow(SharedTexts &shared, const EntryKind &kind)
    : shared_(shared), kind_(kind) {
    setObjectName(QString::fromUtf8(kind_.objectName));
    auto *layout = new QVBoxLayout(this);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("菜单栏"));
    layout->setMenuBar(bar);
    QMenu *edit = buildMenus(bar);

    auto *fields = new QGridLayout;
    fields->setColumnStretch(1, 1);
    fields->setColumnStretch(3, 1);
    auto *identifierLabel = new QLabel(toQString(kind_.identifierCaption) + QStringLiteral(":"));
    identifierEdit_ = new QLineEdit;
    identifierEdit_->setObjectName(QStringLiteral("编号框"));
    identifierEdit_->setPlaceholderText(
        QStringLiteral("必填，也是文件名：Boss 存为 %1/Boss.yml").arg(toQString(kind_.folder)));
    identifierLabel->setBuddy(identifierEdit_);
    fields->addWidget(identifierLabel, 0, 0);
    fields->addWidget(identifierEdit_, 0, 1, 1, 3);

    auto *lists = new QGridLayout;
    fieldEdits_.assign(kind_.fields.size(), nullptr);
    lists_.assign(kind_.fields.size(), nullptr);
    int scalars = 0;
    int listCount = 0;
    for (std::size_t i = 0; i < kind_.fields.size(); ++i) {
        if (kind_.fields[i].isList())
            buildList(lists, i, listCount++);
        else
            buildField(fields, i, 2 + scalars++);
    }
    layout->addLayout(fields);
    layout->addLayout(lists, 1);
    showOffers();

    history_ = new SheetHistory<EntryForm>(
        this, [this] { return readForm(); }, [this](const EntryForm &form) { writeForm(form); });
    edit->addActions({history_->undoAction(), history_->redoAction()});
    history_->watch(identifierEdit_);
    for (QLineEdit *field : fieldEdits_)
        if (field)
            history_->watch(field);
    for (QListWidget *list : lists_)
        if (list)
            history_->watch(list);
    history_->onStateChanged([this] { refreshTitle(); });
    resize(listCount > 2 ? QSize(820, 680) : QSize(760, 560));
    refreshTitle();
}

QMenu *EntryWindow::buildMenus(QMenuBar *bar) {
    QMenu *file = bar->addMenu(QStringLiteral("文件(&F)"));
    connect(menuAction(file, "新建菜单项", "新建(&N)", {QKeySequence(Qt::CTRL | Qt::Key_N)}),
            &QAction::triggered, this, &EntryWindow::onNewChosen);
    connect(menuAction(file, "打开菜单项", "打开(&O)…", {QKeySequence(Qt::CTRL | Qt::Key_O)}),
            &QAction::triggered, this, &EntryWindow::onOpenChosen);
    connect(menuAction(file, "保存菜单项", "保存(&S)", {QKeySequence(Qt::CTRL | Qt::Key_S)}),
            &QAction::triggered, this, &EntryWindow::onSaveChosen);
    connect(menuAction(file, "另存为菜单项", "另存为(&A)…",
                       {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}),
            &QAction::triggered, this, &EntryWindow::onSaveAsChosen);
    connect(menuAction(file, "预览菜单项", "预览(&P)", {QKeySequence(Qt::CTRL | Qt::Key_P)}),
            &QAction::triggered, this, &EntryWindow::onPreviewChosen);
    connect(menuAction(file, "其他内容菜单项", "查看其他内容(&V)…"), &QAction::triggered, this,
            &EntryWindow::onOthersChosen);
    file->addSeparator();
    connect(menuAction(file, "关闭菜单项", "关闭(&C)", {QKeySequence(Qt::CTRL | Qt::Key_W)}),
            &QAction::triggered, this, &QWidget::close);

    return bar->addMenu(QStringLiteral("编辑(&E)"));
}

void EntryWindow::buildField(QGridLayout *grid, std::size_t field, int slot) {
    const EntryField &entryField = kind_.fields[field];
    const QString name = toQString(entryField.key);
    auto *label = new QLabel(toQString(entryField.caption) + QStringLiteral(":"));
    label->setObjectName(name + QStringLiteral("标签"));
    QWidget *widget = nullptr;
    QLineEdit *edit = nullptr;
    if (entryField.kind == KeyKind::Boolean || entryField.kind == KeyKind::Choice ||
        entryField.offers) {
        // A list to choose from, which still takes what the file holds or the user types.
        auto *box = new QComboBox;
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        if (entryField.kind == KeyKind::Boolean)
            box->addItems({QStringLiteral("true"), QStringLiteral("false")});
        for (const std::string_view choice : skill::commaEntries(entryField.choices))
            box->addItem(toQString(choice));
        box->setCurrentIndex(-1);
        box->completer()->setCaseSensitivity(Qt::CaseInsensitive);
        box->completer()->setFilterMode(Qt::MatchContains);
        box->setObjectName(name + QStringLiteral("框"));
        edit = box->lineEdit();
        widget = box;
    } else {
        edit = new QLineEdit;
        edit->setObjectName(name + QStringLiteral("框"));
        widget = edit;
    }
    edit->setPlaceholderText(placeholderOf(entryField));
    setBalloonTip(widget, tipOf(entryField));
    setBalloonTip(label, tipOf(entryField));
    label->setBuddy(widget);
    fieldEdits_[field] = edit;
    grid->addWidget(label, slot / 2, (slot % 2) * 2);
    grid->addWidget(widget, slot / 2, (slot % 2) * 2 + 1);
}

void EntryWindow::buildList(QGridLayout *grid, std::size_t field, int slot) {
    const EntryField &entryField = kind_.fields[field];
    const QString name = toQString(entryField.key);
    auto *group = new QGroupBox(
        QStringLiteral("%1 (%2)").arg(toQString(entryField.caption), toQString(entryField.key)));
    group->setObjectName(name + QStringLiteral("分组框"));
    auto *row = new QHBoxLayout(group);
    auto *list = new QListWidget;
    list->setObjectName(name + QStringLiteral("列表"));
    setBalloonTip(list, tipOf(entryField) + QStringLiteral("，双击一行修改"));
    row->addWidget(list, 1);
    auto *buttons = new QVBoxLayout;
    const auto button = [&](const char *suffix, const char *caption) {
        auto *pushButton = new QPushButton(QString::fromUtf8(caption));
        pushButton->setObjectName(name + QString::fromUtf8(suffix));
        buttons->addWidget(pushButton);
        return pushButton;
    };
    connect(button("添加按钮", "添加"), &QPushButton::clicked, this,
            [this, field] { openRowDialog(field, std::nullopt); });
    connect(button("修改按钮", "修改"), &QPushButton::clicked, this,
            [this, field] { onRowEditClicked(field); });
    bindDeleteRow(button("删除按钮", "删除"), list);
    connect(button("上移按钮", "上移"), &QPushButton::clicked, list,
            [list] { listMoveRow(list, selectedIndex(list), -1); });
    connect(button("下移按钮", "下移"), &QPushButton::clicked, list,
            [list] { listMoveRow(list, selectedIndex(list), 1); });
    buttons->addStretch(1);
    row->addLayout(buttons);
    // Double click, F2, Delete, Ctrl+Up/Down, dragging and the context menu, as in the mob and
    // item windows.
    makeRowList(list, [this, field](int row) { openRowDialog(field, row); });
    lists_[field] = list;
    grid->addWidget(group, slot / 2, slot % 2);
}

void EntryWindow::showOffers() {
    std::map<folder::Kind, std::vector<std::string>> names;
    for (std::size_t i = 0; i < kind_.fields.size(); ++i) {
        const std::optional<folder::Kind> offers = kind_.fields[i].offers;
        if (!offers)
            continue;
        if (!names.contains(*offers))
            names[*offers] = storage::entryNames(shared_.output, *offers, target());
        auto *box = qobject_cast<QComboBox *>(fieldEdits_[i]->parentWidget());
        const QString typed = readText(fieldEdits_[i]);
        const QSignalBlocker quiet(box);
        box->clear();
        for (const std::string &name : names[*offers])
            box->addItem(toQString(name));
        box->setCurrentIndex(-1);
        box->setEditText(typed);
    }
}

void EntryWindow::closeEvent(QCloseEvent *event) {
    if (!settleUnsavedEdits()) {
        event->ignore();
        return;
    }
    // The row dialogs write into this window's lists; none of them stays behind without it.
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        if (child->isWindow())
            child->close();
    QWidget::closeEvent(event);
}

void EntryWindow::openRowDialog(std::size_t field, std::optional<int> row) {
    QListWidget *list = lists_[field];
    QWidget *dialog = nullptr;
    switch (kind_.fields[field].kind) {
    case KeyKind::ConditionLines:
        dialog = new ConditionDialog(this, list, row, shared_.profile());
        break;
    case KeyKind::SkillLines:
        dialog = new SkillDialog(this, list, {mob::SkillHolder::Metaskill, row});
        break;
    case KeyKind::DropLines:
        dialog = new DropDialog(
            this, list,
            {shared_.profile(), row,
             storage::entryNames(shared_.output, folder::Kind::DropTable, target())});
        break;
    default:
        return;
    }
    openWindow(dialog, true);
}

void EntryWindow::onRowEditClicked(std::size_t field) {
    QListWidget *list = lists_[field];
    const int row = selectedIndex(list);
    if (row < 0)
        return;
    if (listRowTag(list, row) & core::rawRowTag) {
        showMessage(QStringLiteral("这一行在文件中不是一行文字（%1），本程序无法修改，"
                                   "请在文本编辑器中修改。")
                        .arg(listRowText(list, row)),
                    true);
        return;
    }
    openRowDialog(field, row);
}

EntryForm EntryWindow::blankForm() const {
    EntryForm form;
    form.texts.assign(kind_.fields.size(), {});
    form.rows.assign(kind_.fields.size(), {});
    return form;
}

EntryForm EntryWindow::readForm() const {
    EntryForm form = blankForm();
    form.identifier = toDomainText(readText(identifierEdit_));
    for (std::size_t i = 0; i < kind_.fields.size(); ++i) {
        if (fieldEdits_[i])
            form.texts[i] = toDomainText(readText(fieldEdits_[i]));
        if (lists_[i])
            form.rows[i] = listRows(lists_[i]);
    }
    return form;
}

void EntryWindow::writeForm(const EntryForm &form) {
    writeText(identifierEdit_, toQString(form.identifier));
    for (std::size_t i = 0; i < kind_.fields.size(); ++i) {
        if (fieldEdits_[i])
            writeText(fieldEdits_[i], toQString(form.texts[i]));
        if (!lists_[i])
            continue;
        listClear(lists_[i]);
        for (const core::ListEntry &row : form.rows[i])
            listAddRow(lists_[i], toQString(row.text), row.tag);
    }
}

void EntryWindow::refreshTitle() {
    const bool unsaved = history_ && !history_->isClean();
    setWindowTitle(
        sheetWindowTitle(QString::fromUtf8(kind_.title), opened_ ? &*opened_ : nullptr, unsaved));
}

core::TargetServer EntryWindow::target() const {
    return shared_.target;
}

} // namespace ui
