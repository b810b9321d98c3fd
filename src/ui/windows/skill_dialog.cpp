// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/skill_dialog.h"

#include <array>
#include <map>
#include <optional>
#include <string>

#include "core/yaml_scalar.h"
#include "ui/toolkit/message.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/window_growth.h"
#include "ui/toolkit/window_layout.h"

namespace ui {
namespace {

using Controls = SkillDialogControls;

constexpr WindowSpec skillDialogSpec = {"Veltrane-添加技能", {600, 548}, false, true};
constexpr auto skillDialogControls = std::to_array<ControlSpec<Controls>>({
    {ControlKind::Label, "透明标签1", "技能机制:", 8, 10, 72, 16},
    {ControlKind::ComboBox, "组合框1", "", 84, 8, 300, 22, nullptr, bind<&Controls::mechanicBox>},
    {ControlKind::Label, "透明标签2", "自定义技能:", 8, 40, 72, 16},
    {ControlKind::LineEdit, "编辑框1", "", 84, 36, 504, 24, nullptr,
     bind<&Controls::freeMechanicEdit>},
    {ControlKind::GroupBox, "分组框1", "机制参数(留空则使用默认值)", 8, 66, 580, 196},
    {ControlKind::ScrollBox, "滚动框1", "", 8, 20, 564, 168, "分组框1",
     bind<&Controls::argumentBox>},
    {ControlKind::Label, "透明标签3", "目标选择:", 8, 272, 72, 16},
    {ControlKind::ComboBox, "组合框2", "", 84, 270, 300, 22, nullptr, bind<&Controls::targeterBox>},
    {ControlKind::GroupBox, "分组框2", "目标选项", 8, 298, 580, 100},
    {ControlKind::ScrollBox, "滚动框2", "", 8, 20, 564, 72, "分组框2", bind<&Controls::optionBox>},
    {ControlKind::Label, "透明标签4", "触发条件:", 8, 410, 72, 16, nullptr,
     bind<&Controls::triggerLabel>},
    {ControlKind::ComboBox, "组合框3", "", 84, 408, 260, 22, nullptr, bind<&Controls::triggerBox>},
    {ControlKind::Label, "透明标签5", "触发参数:", 352, 410, 64, 16, nullptr,
     bind<&Controls::triggerValueLabel>},
    {ControlKind::LineEdit, "编辑框2", "", 420, 406, 168, 24, nullptr,
     bind<&Controls::triggerValueEdit>},
    {ControlKind::Label, "透明标签6", "血量条件:", 8, 442, 72, 16},
    {ControlKind::LineEdit, "编辑框3", "", 84, 438, 260, 24, nullptr, bind<&Controls::healthEdit>},
    {ControlKind::Label, "透明标签7", "触发几率:", 352, 442, 64, 16},
    {ControlKind::LineEdit, "编辑框4", "", 420, 438, 168, 24, nullptr, bind<&Controls::chanceEdit>},
    {ControlKind::Label, "透明标签8", "将写入:", 8, 474, 72, 16},
    {ControlKind::TextBox, "编辑框5", "", 84, 470, 440, 44, nullptr, bind<&Controls::previewBox>},
    {ControlKind::PushButton, "超级按钮1", "添加", 532, 476, 56, 32, nullptr,
     bind<&Controls::addButton>},
});
// Made larger, the dialog gives the mechanic's arguments most of the height and the targeter's
// options the rest; the rows below keep to the bottom, their fields sharing the width.
constexpr auto skillDialogGrowth = std::to_array<GrowthRule>({
    {"组合框1", growWide},         {"编辑框1", growWide},         {"分组框1", {0, 1, 0, 0.6}},
    {"滚动框1", growBoth},         {"透明标签3", {0, 0, 0.6, 0}}, {"组合框2", {0, 1, 0.6, 0}},
    {"分组框2", {0, 1, 0.6, 0.4}}, {"滚动框2", growBoth},         {"透明标签4", keepBottom},
    {"组合框3", {0, 0.5, 1, 0}},   {"透明标签5", {0.5, 0, 1, 0}}, {"编辑框2", {0.5, 0.5, 1, 0}},
    {"透明标签6", keepBottom},     {"编辑框3", {0, 0.5, 1, 0}},   {"透明标签7", {0.5, 0, 1, 0}},
    {"编辑框4", {0.5, 0.5, 1, 0}}, {"透明标签8", keepBottom},     {"编辑框5", growWideBottom},
    {"超级按钮1", keepCorner},
});

// The one field of the delay row of a metaskill's dialog.
constexpr skill::Parameter delayParameters[] = {{"ticks", "", skill::ValueKind::Integer, ""}};

QString mechanicCaption(const mob::Mechanic &mechanic) {
    QString caption =
        QStringLiteral("%1 (%2)").arg(toQString(mechanic.caption), toQString(mechanic.key));
    if (mechanic.premium)
        caption += QStringLiteral(" [付费版]");
    return caption;
}

QString targeterCaption(const mob::Targeter &targeter) {
    return QStringLiteral("%1 (@%2)").arg(toQString(targeter.caption), toQString(targeter.key));
}

QString triggerCaption(const mob::Trigger &trigger) {
    return QStringLiteral("%1 (~%2)").arg(toQString(trigger.caption), toQString(trigger.key));
}

std::optional<std::size_t> chosenRow(const QComboBox *box) {
    const int row = selectedIndex(box);
    return row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row));
}

} // namespace

SkillDialog::SkillDialog(QWidget *owner, QListWidget *skillList, SkillDialogUse use)
    : QWidget(owner), skillList_(skillList), use_(std::move(use)) {
    setObjectName(QStringLiteral("SkillDialog"));
    setUpWindow(this, skillDialogSpec);
    controls_ = buildControls<Controls>(this, skillDialogControls);
    makeGrowable(this, skillDialogGrowth);
    const Controls &c = controls_;
    const bool metaskill = use_.holder == mob::SkillHolder::Metaskill;
    if (metaskill) {
        comboAddRow(c.mechanicBox, QStringLiteral("延迟 (delay)"));
        mechanicOffset_ = 1;
    }
    for (const mob::Mechanic &mechanic : mob::mechanics)
        comboAddRow(c.mechanicBox, mechanicCaption(mechanic));
    for (const mob::Targeter &targeter : mob::targeters)
        comboAddRow(c.targeterBox, targeterCaption(targeter));
    for (const mob::Trigger &trigger : mob::triggers)
        comboAddRow(c.triggerBox, triggerCaption(trigger));
    for (QComboBox *box : {c.mechanicBox, c.targeterBox, c.triggerBox})
        makeFilterable(box);
    c.mechanicBox->lineEdit()->setPlaceholderText(QStringLiteral("输入中文或英文名筛选"));
    c.targeterBox->lineEdit()->setPlaceholderText(QStringLiteral("不选则为触发者 @trigger"));
    c.triggerBox->lineEdit()->setPlaceholderText(QStringLiteral("不选则为战斗时 ~onCombat"));
    c.freeMechanicEdit->setPlaceholderText(
        QStringLiteral("目录中没有的机制，如 myplugin:boom{power=3}；填写后代替上面的技能机制"));
    c.healthEdit->setPlaceholderText(QStringLiteral("如 <50%、>500、=30%-50%"));
    c.chanceEdit->setPlaceholderText(QStringLiteral("0 到 1，如 0.5"));
    c.previewBox->setReadOnly(true);
    // A metaskill's lines run when it is cast: they have no trigger.
    for (QWidget *trigger : std::initializer_list<QWidget *>{
             c.triggerLabel, c.triggerBox, c.triggerValueLabel, c.triggerValueEdit})
        ui::setVisible(trigger, !metaskill);
    if (metaskill)
        setWindowTitle(QStringLiteral("Veltrane-添加技能行"));
    if (use_.editedRow) {
        writeText(c.addButton, QStringLiteral("确定"));
        setWindowTitle(metaskill ? QStringLiteral("Veltrane-修改技能行")
                                 : QStringLiteral("Veltrane-修改技能"));
    }

    connect(c.mechanicBox, &QComboBox::currentTextChanged, this, &SkillDialog::onMechanicChanged);
    connect(c.targeterBox, &QComboBox::currentTextChanged, this, &SkillDialog::onTargeterChanged);
    connect(c.triggerBox, &QComboBox::currentTextChanged, this, &SkillDialog::onTriggerChanged);
    for (QLineEdit *edit : {c.freeMechanicEdit, c.triggerValueEdit, c.healthEdit, c.chanceEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &SkillDialog::showComposedLine);
        pressOnEnter(edit, c.addButton);
    }
    connect(c.addButton, &QPushButton::clicked, this, &SkillDialog::onSkillAddClicked);
    onMechanicChanged();
    onTargeterChanged();
    onTriggerChanged();
    if (use_.editedRow)
        showLine(mob::parseSkillLine(toDomainText(listRowText(skillList_, *use_.editedRow)),
                                     use_.holder));
}

std::optional<std::size_t> SkillDialog::chosenMechanic() const {
    const int row = selectedIndex(controls_.mechanicBox) - mechanicOffset_;
    return row < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(row));
}

bool SkillDialog::delayChosen() const {
    return mechanicOffset_ > 0 && selectedIndex(controls_.mechanicBox) == 0;
}

void SkillDialog::onMechanicChanged() {
    const Controls &c = controls_;
    const int row = selectedIndex(c.mechanicBox);
    if (row != shownMechanicRow_.value_or(-2)) {
        shownMechanicRow_ = row;
        std::vector<mob::SkillArgument> arguments;
        if (delayChosen())
            arguments.assign(std::begin(delayParameters), std::end(delayParameters));
        else if (const std::optional<std::size_t> mechanic = chosenMechanic())
            arguments = mob::argumentsOf(mob::mechanics[*mechanic]);
        argumentFields_ =
            buildParameterFields(c.argumentBox, c.freeMechanicEdit, QStringLiteral("参数框"),
                                 arguments, c.addButton, [this] { showComposedLine(); });
        if (delayChosen())
            argumentFields_[0].edit->setPlaceholderText(
                QStringLiteral("必填，如 20（20 tick 为 1 秒）"));
    }
    // A delay is the whole line: nothing else of it is written.
    const bool delay = delayChosen();
    for (QWidget *part : std::initializer_list<QWidget *>{c.freeMechanicEdit, c.targeterBox,
                                                          c.optionBox, c.healthEdit, c.chanceEdit})
        part->setEnabled(!delay);
    showComposedLine();
}

void SkillDialog::onTargeterChanged() {
    const std::optional<std::size_t> row = chosenRow(controls_.targeterBox);
    if (row != shownTargeter_) {
        shownTargeter_ = row;
        const std::span<const mob::SkillArgument> options =
            row ? mob::targeters[*row].options : std::span<const mob::SkillArgument>();
        optionFields_ = buildParameterFields(controls_.optionBox, controls_.targeterBox,
                                             QStringLiteral("目标选项框"), options,
                                             controls_.addButton, [this] { showComposedLine(); });
    }
    showComposedLine();
}

void SkillDialog::onTriggerChanged() {
    const std::optional<std::size_t> row = chosenRow(controls_.triggerBox);
    const mob::TriggerValue value = row ? mob::triggers[*row].value : mob::TriggerValue::None;
    QLineEdit *edit = controls_.triggerValueEdit;
    edit->setEnabled(value != mob::TriggerValue::None);
    switch (value) {
    case mob::TriggerValue::None:
        writeText(controls_.triggerValueLabel, QStringLiteral("触发参数:"));
        edit->setPlaceholderText(QStringLiteral("此触发条件无参数"));
        break;
    case mob::TriggerValue::Ticks:
        writeText(controls_.triggerValueLabel, QStringLiteral("间隔(tick):"));
        edit->setPlaceholderText(QStringLiteral("必填，如 100"));
        break;
    case mob::TriggerValue::Signal:
        writeText(controls_.triggerValueLabel, QStringLiteral("信号名称:"));
        edit->setPlaceholderText(QStringLiteral("留空则响应任何信号"));
        break;
    }
    showComposedLine();
}

void SkillDialog::showLine(const mob::SkillLine &line) {
    const Controls &c = controls_;
    if (line.delayTicks) {
        setSelectedIndex(c.mechanicBox, 0);
        showValues(argumentFields_, delayParameters, {{0, *line.delayTicks}});
        return;
    }
    if (line.mechanic) {
        setSelectedIndex(c.mechanicBox, static_cast<int>(*line.mechanic) + mechanicOffset_);
        showValues(argumentFields_, mob::argumentsOf(mob::mechanics[*line.mechanic]),
                   line.arguments);
    }
    writeText(c.freeMechanicEdit, toQString(line.freeMechanic));
    if (line.targeter) {
        setSelectedIndex(c.targeterBox, static_cast<int>(*line.targeter));
        showValues(optionFields_, mob::targeters[*line.targeter].options, line.targeterOptions);
    }
    if (line.trigger) {
        setSelectedIndex(c.triggerBox, static_cast<int>(*line.trigger));
        writeText(c.triggerValueEdit, toQString(line.triggerValue));
    }
    writeText(c.healthEdit, toQString(line.healthModifier));
    writeText(c.chanceEdit, toQString(line.chance));
}

mob::SkillLine SkillDialog::readSkillLine() const {
    const Controls &c = controls_;
    mob::SkillLine line;
    if (delayChosen()) {
        line.delayTicks = filledValues(argumentFields_)[0];
        return line;
    }
    const QString free = readText(c.freeMechanicEdit);
    if (free.trimmed().isEmpty()) {
        line.mechanic = chosenMechanic();
        line.arguments = filledValues(argumentFields_);
    } else {
        line.freeMechanic = toDomainText(free);
    }
    line.targeter = shownTargeter_;
    line.targeterOptions = filledValues(optionFields_);
    if (use_.holder == mob::SkillHolder::Mob) {
        line.trigger = chosenRow(c.triggerBox);
        line.triggerValue = toDomainText(readText(c.triggerValueEdit));
    }
    line.healthModifier = toDomainText(readText(c.healthEdit));
    line.chance = toDomainText(readText(c.chanceEdit));
    return line;
}

void SkillDialog::showComposedLine() {
    const mob::RowOutcome outcome = mob::composeSkillLine(readSkillLine(), use_.holder);
    // As the file will hold it, quotes included.
    const QString shown =
        outcome.row ? QStringLiteral("- ") + toQString(core::yamlScalar(outcome.row->text))
                    : QString::fromStdString(outcome.warning);
    writeText(controls_.previewBox, shown);
}

void SkillDialog::onSkillAddClicked() {
    const mob::SkillLine line = readSkillLine();
    const std::optional<core::ListEntry> row = rowToPlace(mob::composeSkillLine(line, use_.holder));
    if (!row)
        return;
    if (use_.editedRow)
        listReplaceRow(skillList_, *use_.editedRow, toQString(row->text), 0);
    else
        listAddRow(skillList_, toQString(row->text), 0);
    offerMissingMetaskills(line);
    if (use_.editedRow)
        close();
}

void SkillDialog::offerMissingMetaskills(const mob::SkillLine &line) {
    if (!use_.metaskillExists || !use_.createMetaskill)
        return;
    for (const std::string &name : mob::castMetaskills(line))
        if (!use_.metaskillExists(name) &&
            askQuestion(QStringLiteral("技能“%1”还没有写在 Skills 文件夹的任何文件中，"
                                       "是否现在新建它？")
                            .arg(toQString(name))))
            use_.createMetaskill(name);
}

} // namespace ui
