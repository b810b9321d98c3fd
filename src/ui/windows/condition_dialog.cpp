// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/condition_dialog.h"

#include <array>

#include "core/yaml_scalar.h"
#include "skill/condition_catalogue.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/window_layout.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {
namespace {

using Controls = ConditionDialogControls;

constexpr WindowSpec conditionDialogSpec = {"Veltrane-添加条件", {600, 400}, false, true};
constexpr auto conditionDialogControls = std::to_array<ControlSpec<Controls>>({
    {ControlKind::Label, "透明标签1", "条件:", 8, 10, 72, 16},
    {ControlKind::ComboBox, "组合框1", "", 84, 8, 300, 22, nullptr, bind<&Controls::conditionBox>},
    {ControlKind::Label, "透明标签2", "自定义条件:", 8, 40, 72, 16},
    {ControlKind::LineEdit, "编辑框1", "", 84, 36, 504, 24, nullptr,
     bind<&Controls::freeConditionEdit>},
    {ControlKind::GroupBox, "分组框1", "条件参数(留空则使用默认值)", 8, 66, 580, 176},
    {ControlKind::ScrollBox, "滚动框1", "", 8, 20, 564, 148, "分组框1",
     bind<&Controls::parameterBox>},
    {ControlKind::Label, "透明标签3", "条件动作:", 8, 254, 72, 16},
    {ControlKind::ComboBox, "组合框2", "", 84, 252, 260, 22, nullptr, bind<&Controls::actionBox>},
    {ControlKind::Label, "透明标签4", "动作参数:", 352, 254, 64, 16, nullptr,
     bind<&Controls::actionValueLabel>},
    {ControlKind::LineEdit, "编辑框2", "", 420, 250, 168, 24, nullptr,
     bind<&Controls::actionValueEdit>},
    {ControlKind::Label, "透明标签5", "将写入:", 8, 290, 72, 16},
    {ControlKind::TextBox, "编辑框3", "", 84, 286, 440, 44, nullptr, bind<&Controls::previewBox>},
    {ControlKind::PushButton, "超级按钮1", "添加", 532, 292, 56, 32, nullptr,
     bind<&Controls::addButton>},
});

QString conditionCaption(const skill::Condition &condition) {
    return QStringLiteral("%1 (%2)").arg(toQString(condition.caption), toQString(condition.key));
}

QString actionCaption(const skill::ConditionAction &action) {
    return QStringLiteral("%1 (%2)").arg(toQString(action.caption), toQString(action.key));
}

std::optional<std::size_t> chosenRow(const QComboBox *box) {
    const int row = selectedIndex(box);
    return row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row));
}

// The list whose names a condition's parameter takes: the entity types of entitytype, the
// effects of haspotioneffect, the item names of holding.
std::optional<vocabulary::List> namesOf(const skill::Condition &condition,
                                        const skill::Parameter &parameter) {
    if (condition.key == "entitytype" && parameter.name == "type")
        return vocabulary::List::EntityTypes;
    if (condition.key == "haspotioneffect" && parameter.name == "type")
        return vocabulary::List::PotionEffects;
    if (condition.key == "holding" && parameter.name == "material")
        return vocabulary::List::Materials;
    return std::nullopt;
}

} // namespace

ConditionDialog::ConditionDialog(QWidget *owner, QListWidget *conditionList,
                                 std::optional<int> editedRow, const vocabulary::Profile &profile)
    : QWidget(owner), conditionList_(conditionList), editedRow_(editedRow), profile_(profile) {
    setObjectName(QStringLiteral("ConditionDialog"));
    setUpWindow(this, conditionDialogSpec);
    controls_ = buildControls<Controls>(this, conditionDialogControls);
    const Controls &c = controls_;
    for (const skill::Condition &condition : skill::conditions)
        comboAddRow(c.conditionBox, conditionCaption(condition));
    for (const skill::ConditionAction &action : skill::conditionActions)
        comboAddRow(c.actionBox, actionCaption(action));
    for (QComboBox *box : {c.conditionBox, c.actionBox})
        makeFilterable(box);
    c.conditionBox->lineEdit()->setPlaceholderText(QStringLiteral("输入中文或英文名筛选"));
    c.actionBox->lineEdit()->setPlaceholderText(QStringLiteral("不选则为满足时才执行 (true)"));
    c.freeConditionEdit->setPlaceholderText(
        QStringLiteral("目录中没有的条件，如 (night || raining)；填写后代替上面的条件"));
    c.previewBox->setReadOnly(true);
    if (editedRow_) {
        writeText(c.addButton, QStringLiteral("确定"));
        setWindowTitle(QStringLiteral("Veltrane-修改条件"));
    }

    connect(c.conditionBox, &QComboBox::currentTextChanged, this,
            &ConditionDialog::onConditionChanged);
    connect(c.actionBox, &QComboBox::currentTextChanged, this, &ConditionDialog::onActionChanged);
    for (QLineEdit *edit : {c.freeConditionEdit, c.actionValueEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &ConditionDialog::showComposedLine);
        pressOnEnter(edit, c.addButton);
    }
    connect(c.addButton, &QPushButton::clicked, this, &ConditionDialog::onConditionAddClicked);
    onConditionChanged();
    onActionChanged();
    if (editedRow_)
        showLine(skill::parseConditionLine(toDomainText(listRowText(conditionList_, *editedRow_))));
}

void ConditionDialog::onConditionChanged() {
    const int row = selectedIndex(controls_.conditionBox);
    if (row != shownCondition_.value_or(-2)) {
        shownCondition_ = row;
        const skill::Condition *condition =
            row >= 0 ? &skill::conditions[static_cast<std::size_t>(row)] : nullptr;
        const std::span<const skill::Parameter> parameters =
            condition ? condition->parameters : std::span<const skill::Parameter>();
        parameterFields_ = buildParameterFields(
            controls_.parameterBox, controls_.freeConditionEdit, QStringLiteral("参数框"),
            parameters, controls_.addButton, [this] { showComposedLine(); });
        for (const ParameterField &field : parameterFields_)
            if (const auto list = namesOf(*condition, parameters[field.index]); list && field.edit)
                completeNames(field.edit, *list, profile_);
    }
    showComposedLine();
}

void ConditionDialog::onActionChanged() {
    const std::optional<std::size_t> row = chosenRow(controls_.actionBox);
    const skill::ActionValue value =
        row ? skill::conditionActions[*row].value : skill::ActionValue::None;
    QLineEdit *edit = controls_.actionValueEdit;
    edit->setEnabled(value != skill::ActionValue::None);
    switch (value) {
    case skill::ActionValue::None:
        writeText(controls_.actionValueLabel, QStringLiteral("动作参数:"));
        edit->setPlaceholderText(QStringLiteral("此条件动作无参数"));
        break;
    case skill::ActionValue::Multiplier:
        writeText(controls_.actionValueLabel, QStringLiteral("强度倍率:"));
        edit->setPlaceholderText(QStringLiteral("必填，如 0.5"));
        break;
    case skill::ActionValue::Skill:
        writeText(controls_.actionValueLabel, QStringLiteral("技能名称:"));
        edit->setPlaceholderText(QStringLiteral("必填，Skills 文件中的技能编号"));
        break;
    }
    showComposedLine();
}

void ConditionDialog::showLine(const skill::ConditionLine &line) {
    const Controls &c = controls_;
    if (line.condition) {
        setSelectedIndex(c.conditionBox, static_cast<int>(*line.condition));
        showValues(parameterFields_, skill::conditions[*line.condition].parameters,
                   line.parameters);
    }
    writeText(c.freeConditionEdit, toQString(line.freeCondition));
    if (line.action)
        setSelectedIndex(c.actionBox, static_cast<int>(*line.action));
    writeText(c.actionValueEdit, toQString(line.actionValue));
}

skill::ConditionLine ConditionDialog::readConditionLine() const {
    const Controls &c = controls_;
    skill::ConditionLine line;
    const QString free = readText(c.freeConditionEdit);
    if (free.trimmed().isEmpty()) {
        line.condition = chosenRow(c.conditionBox);
        line.parameters = filledValues(parameterFields_);
    } else {
        line.freeCondition = toDomainText(free);
    }
    line.action = chosenRow(c.actionBox);
    line.actionValue = toDomainText(readText(c.actionValueEdit));
    return line;
}

void ConditionDialog::showComposedLine() {
    const mob::RowOutcome outcome = skill::composeConditionLine(readConditionLine());
    const QString shown =
        outcome.row ? QStringLiteral("- ") + toQString(core::yamlScalar(outcome.row->text))
                    : QString::fromStdString(outcome.warning);
    writeText(controls_.previewBox, shown);
}

void ConditionDialog::onConditionAddClicked() {
    const std::optional<core::ListEntry> row =
        rowToPlace(skill::composeConditionLine(readConditionLine()));
    if (!row)
        return;
    if (!editedRow_) {
        listAddRow(conditionList_, toQString(row->text), 0);
        return;
    }
    listReplaceRow(conditionList_, *editedRow_, toQString(row->text), 0);
    close();
}

} // namespace ui
