// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/mob_option_dialog.h"

#include <array>

#include "mob/mob_options.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/window_layout.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {
namespace {

using Controls = MobOptionDialogControls;

constexpr WindowSpec optionDialogSpec = {"Veltrane-添加属性", {450, 171}};
constexpr auto optionDialogControls = std::to_array<ControlSpec<Controls>>({
    {ControlKind::Label, "透明标签1", "选定怪物:", 8, 8, 56, 16},
    {ControlKind::Label, "透明标签2", "", 65, 9, 88, 16, nullptr, bind<&Controls::entityLabel>},
    {ControlKind::Label, "透明标签3", "特定属性:", 176, 8, 56, 16},
    {ControlKind::Label, "透明标签4", "", 232, 9, 48, 16, nullptr, bind<&Controls::countLabel>},
    {ControlKind::Label, "透明标签5", "属性类型:", 8, 32, 56, 16},
    {ControlKind::ComboBox, "组合框1", "", 72, 32, 360, 20, nullptr, bind<&Controls::optionBox>},
    {ControlKind::Label, "透明标签6", "属性数值:", 8, 64, 56, 16},
    {ControlKind::LineEdit, "编辑框1", "", 72, 62, 360, 24, nullptr, bind<&Controls::valueEdit>},
    {ControlKind::ComboBox, "数值选择框", "", 72, 64, 360, 20, nullptr, bind<&Controls::valueBox>},
    {ControlKind::PushButton, "掉落数据添加按钮", "确定", 376, 104, 56, 32, nullptr,
     bind<&Controls::confirmButton>},
});

} // namespace

MobOptionDialog::MobOptionDialog(QWidget *owner, const QString &entityCaption,
                                 const std::string &entityKey, const vocabulary::Profile &profile,
                                 QListWidget *optionList)
    : QWidget(owner), profile_(profile), optionList_(optionList) {
    setObjectName(QStringLiteral("MobOptionDialog"));
    setUpWindow(this, optionDialogSpec);
    controls_ = buildControls<Controls>(this, optionDialogControls);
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
    listAddRow(optionList_, toQString(line->text), line->tag);
    if (!typed.empty())
        tellTypedName(QStringLiteral("属性类型"), typed, profile_);
}

} // namespace ui
