// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/mob_option_dialog.h"

#include <array>

#include "mob/mob_options.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/window_growth.h"
#include "ui/toolkit/window_layout.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {
namespace {

using Controls = MobOptionDialogControls;

constexpr WindowSpec optionDialogSpec = {"Veltrane-添加怪物选项", {450, 171}};
constexpr auto optionDialogControls = std::to_array<ControlSpec<Controls>>({
    {ControlKind::Label, "透明标签1", "选定怪物:", 8, 8, 56, 16},
    {ControlKind::Label, "透明标签2", "", 65, 9, 88, 16, nullptr, bind<&Controls::entityLabel>},
    {ControlKind::Label, "透明标签3", "特有选项:", 176, 8, 56, 16},
    {ControlKind::Label, "透明标签4", "", 232, 9, 48, 16, nullptr, bind<&Controls::countLabel>},
    {ControlKind::Label, "透明标签5", "选项类型:", 8, 32, 56, 16},
    {ControlKind::ComboBox, "组合框1", "", 72, 32, 360, 20, nullptr, bind<&Controls::optionBox>},
    {ControlKind::Label, "透明标签6", "选项数值:", 8, 64, 56, 16},
    {ControlKind::LineEdit, "编辑框1", "", 72, 62, 360, 24, nullptr, bind<&Controls::valueEdit>},
    {ControlKind::ComboBox, "数值选择框", "", 72, 64, 360, 20, nullptr, bind<&Controls::valueBox>},
    {ControlKind::PushButton, "掉落数据添加按钮", "确定", 376, 104, 56, 32, nullptr,
     bind<&Controls::confirmButton>},
});
constexpr auto optionDialogGrowth = std::to_array<GrowthRule>({
    {"组合框1", growWide},
    {"编辑框1", growWide},
    {"掉落数据添加按钮", keepCorner},
});

} // namespace

MobOptionDialog::MobOptionDialog(QWidget *owner, const QString &entityCaption,
                                 const std::string &entityKey, const vocabulary::Profile &profile,
                                 QListWidget *optionList, int editedRow)
    : QWidget(owner), profile_(profile), target_(optionList, editedRow) {
    setObjectName(QStringLiteral("MobOptionDialog"));
    setUpWindow(this, optionDialogSpec);
    controls_ = buildControls<Controls>(this, optionDialogControls);
    makeGrowable(this, optionDialogGrowth);
    const vocabulary::ShownOptions options = vocabulary::shownOptions(
        vocabulary::find(vocabulary::List::EntityTypes, entityKey, profile), profile);
    rows_ = options.rows;
    fillRows(controls_.optionBox, rows_);
    setSelectedIndex(controls_.optionBox, -1);
    writeText(controls_.entityLabel, entityCaption);
    writeText(controls_.countLabel, QStringLiteral("%1个").arg(options.entityOptions));
    ui::setVisible(controls_.valueBox, false);
    connect(controls_.optionBox, &QComboBox::currentIndexChanged, this,
            &MobOptionDialog::onMobOptionSelected);
    connect(controls_.confirmButton, &QPushButton::clicked, this,
            &MobOptionDialog::onMobOptionConfirmClicked);
    pressOnEnter(controls_.valueEdit, controls_.confirmButton);
    makeFilterable(controls_.optionBox); // dozens of rows: typing narrows them
    if (target_.editing())
        showEditedRow();
}

void MobOptionDialog::showEditedRow() {
    writeText(this, QStringLiteral("Veltrane-修改怪物选项"));
    // "Key: value", as the dialog composed it or the file held it.
    const QString row = target_.editedText();
    const qsizetype colon = row.indexOf(QStringLiteral(": "));
    const QString key = row.left(colon);
    const int keyRow = comboRowOfKey(controls_.optionBox, key);
    setSelectedIndex(controls_.optionBox, keyRow);
    if (keyRow < 0 && controls_.optionBox->isEditable())
        controls_.optionBox->setEditText(key); // a key no row has, as it was typed
    const QString value = colon < 0 ? QString() : row.mid(colon + 2);
    writeText(controls_.valueEdit, value);
    // A yes/no or listed value is chosen from its list.
    QComboBox *values = controls_.valueBox;
    const vocabulary::OptionForm *form = chosenForm();
    if (form && form->kind == vocabulary::ValueKind::Boolean)
        setSelectedIndex(values, value.compare(u"false", Qt::CaseInsensitive) == 0 ? 1 : 0);
    else
        for (int i = 0; i < comboRowCount(values); ++i)
            if (comboRowText(values, i).compare(value, Qt::CaseInsensitive) == 0)
                setSelectedIndex(values, i);
}

const vocabulary::OptionForm *MobOptionDialog::chosenForm() const {
    const vocabulary::ShownRow *row = chosenRow(controls_.optionBox, rows_);
    return row && row->option ? &vocabulary::optionForm(*row->option, profile_.plugin) : nullptr;
}

// Yes/no options and those with a list of values are a choice, not a text to type.
void MobOptionDialog::onMobOptionSelected() {
    const vocabulary::OptionForm *form = chosenForm();
    QComboBox *values = controls_.valueBox;
    values->clear();
    const bool choice = form && (form->kind == vocabulary::ValueKind::Boolean ||
                                 form->kind == vocabulary::ValueKind::Choice);
    if (form && form->kind == vocabulary::ValueKind::Boolean) {
        comboAddRow(values, QStringLiteral("是"));
        comboAddRow(values, QStringLiteral("否"));
        setSelectedIndex(values, 0);
    } else if (choice) {
        for (const std::string_view value : form->choices)
            comboAddRow(values, toQString(value));
    }
    ui::setVisible(controls_.valueBox, choice);
    ui::setVisible(controls_.valueEdit, !choice);
}

void MobOptionDialog::onMobOptionConfirmClicked() {
    const vocabulary::ShownRow *row = chosenRow(controls_.optionBox, rows_);
    const vocabulary::OptionForm *form = chosenForm();
    const bool choice = form && (form->kind == vocabulary::ValueKind::Boolean ||
                                 form->kind == vocabulary::ValueKind::Choice);
    const std::string value =
        toDomainText(choice ? comboRowText(controls_.valueBox, selectedIndex(controls_.valueBox))
                            : readText(controls_.valueEdit));
    // A key typed that names no row is added as typed, and the user told so.
    const std::string typed = row ? std::string() : chosenKey(controls_.optionBox);
    const std::string key = row ? std::string(row->key) : typed;
    const auto line = rowToPlace(mob::addMobOption(key, form, value));
    if (!line)
        return;
    const bool replaced = target_.place(toQString(line->text), line->tag);
    if (!typed.empty())
        tellTypedName(QStringLiteral("选项类型"), typed, profile_);
    if (replaced)
        close();
}

} // namespace ui
