// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/drop_dialog.h"

#include <array>

#include "core/yaml_scalar.h"
#include "droptable/drop_types.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/window_layout.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {
namespace {

using Controls = DropDialogControls;

constexpr WindowSpec dropDialogSpec = {"Veltrane-添加掉落", {600, 452}, false, true};
constexpr auto dropDialogControls = std::to_array<ControlSpec<Controls>>({
    {ControlKind::Label, "透明标签1", "掉落类型:", 8, 10, 72, 16},
    {ControlKind::ComboBox, "组合框1", "", 84, 8, 300, 22, nullptr, bind<&Controls::typeBox>},
    {ControlKind::Label, "透明标签2", "名称:", 8, 40, 72, 16, nullptr, bind<&Controls::nameLabel>},
    {ControlKind::LineEdit, "编辑框1", "", 84, 36, 300, 24, nullptr, bind<&Controls::nameEdit>},
    {ControlKind::GroupBox, "分组框1", "掉落参数(留空则使用默认值)", 8, 66, 580, 156},
    {ControlKind::ScrollBox, "滚动框1", "", 8, 20, 564, 128, "分组框1",
     bind<&Controls::attributeBox>},
    {ControlKind::Label, "透明标签3", "掉落数量:", 8, 234, 72, 16},
    {ControlKind::LineEdit, "编辑框2", "", 84, 230, 200, 24, nullptr, bind<&Controls::amountEdit>},
    {ControlKind::Label, "透明标签4", "掉落几率:", 300, 234, 64, 16},
    {ControlKind::LineEdit, "编辑框3", "", 368, 230, 220, 24, nullptr, bind<&Controls::chanceEdit>},
    {ControlKind::Label, "透明标签5", "自定义掉落:", 8, 270, 72, 16},
    {ControlKind::LineEdit, "编辑框4", "", 84, 266, 504, 24, nullptr,
     bind<&Controls::freeDropEdit>},
    {ControlKind::Label, "透明标签6", "将写入:", 8, 306, 72, 16},
    {ControlKind::TextBox, "编辑框5", "", 84, 302, 440, 44, nullptr, bind<&Controls::previewBox>},
    {ControlKind::PushButton, "超级按钮1", "添加", 532, 308, 56, 32, nullptr,
     bind<&Controls::addButton>},
});

QString typeCaption(const droptable::DropType &type, core::TargetServer target) {
    QString caption = toQString(type.caption);
    if (!type.key.empty())
        caption += QStringLiteral(" (%1)").arg(toQString(type.key));
    if (!type.plugin.empty())
        caption += QStringLiteral(" [需要 %1]").arg(toQString(type.plugin));
    if (target == core::TargetServer::Mm4 && !type.readByMm4)
        caption += QStringLiteral(" [仅 MythicMobs 5]");
    return caption;
}

} // namespace

DropDialog::DropDialog(QWidget *owner, QListWidget *dropList, DropDialogUse use)
    : QWidget(owner), dropList_(dropList), use_(std::move(use)) {
    setObjectName(QStringLiteral("DropDialog"));
    setUpWindow(this, dropDialogSpec);
    controls_ = buildControls<Controls>(this, dropDialogControls);
    const Controls &c = controls_;
    for (const droptable::DropType &type : droptable::dropTypes)
        comboAddRow(c.typeBox, typeCaption(type, use_.profile.plugin));
    makeFilterable(c.typeBox);
    c.typeBox->lineEdit()->setPlaceholderText(QStringLiteral("输入中文或英文名筛选"));
    c.amountEdit->setPlaceholderText(QStringLiteral("如 1、1-3 或 1to3，留空为 1"));
    c.chanceEdit->setPlaceholderText(QStringLiteral("如 0.5 或 10%，留空为 1"));
    c.freeDropEdit->setPlaceholderText(
        QStringLiteral("目录中没有的写法，如 leather_chestplate{name=\"暗皮甲\"} 1 1；"
                       "填写后代替上面的内容"));
    c.previewBox->setReadOnly(true);
    if (use_.editedRow) {
        writeText(c.addButton, QStringLiteral("确定"));
        setWindowTitle(QStringLiteral("Veltrane-修改掉落"));
    }

    connect(c.typeBox, &QComboBox::currentTextChanged, this, &DropDialog::onTypeChanged);
    for (QLineEdit *edit : {c.nameEdit, c.amountEdit, c.chanceEdit, c.freeDropEdit}) {
        connect(edit, &QLineEdit::textChanged, this, &DropDialog::showComposedLine);
        pressOnEnter(edit, c.addButton);
    }
    connect(c.addButton, &QPushButton::clicked, this, &DropDialog::onDropAddClicked);
    onTypeChanged();
    if (use_.editedRow)
        showLine(droptable::parseDropLine(toDomainText(listRowText(dropList_, *use_.editedRow)),
                                          use_.dropTableNames));
}

void DropDialog::onTypeChanged() {
    const Controls &c = controls_;
    const int row = selectedIndex(c.typeBox);
    if (row != shownType_.value_or(-2)) {
        shownType_ = row;
        const droptable::DropType *type =
            row >= 0 ? &droptable::dropTypes[static_cast<std::size_t>(row)] : nullptr;
        attributeFields_ =
            buildParameterFields(c.attributeBox, c.nameEdit, QStringLiteral("参数框"),
                                 type ? type->attributes : std::span<const skill::Parameter>(),
                                 c.addButton, [this] { showComposedLine(); });
        // A name belongs to the type it was typed for.
        writeText(c.nameEdit, QString());
        const bool named = type && !type->nameCaption.empty();
        writeText(c.nameLabel, named ? toQString(type->nameCaption) + QStringLiteral(":")
                                     : QStringLiteral("名称:"));
        c.nameEdit->setEnabled(named);
        c.nameEdit->setPlaceholderText(named ? QString() : QStringLiteral("此掉落类型无名称"));
        // The first type, the vanilla item, is named by the release's item names.
        if (row == 0)
            completeNames(c.nameEdit, vocabulary::List::Materials, use_.profile);
        else
            setCompletions(c.nameEdit, {});
    }
    showComposedLine();
}

void DropDialog::showLine(const droptable::DropLine &line) {
    const Controls &c = controls_;
    if (line.type) {
        setSelectedIndex(c.typeBox, static_cast<int>(*line.type));
        showValues(attributeFields_, droptable::dropTypes[*line.type].attributes, line.attributes);
    }
    writeText(c.nameEdit, toQString(line.name));
    writeText(c.amountEdit, toQString(line.amount));
    writeText(c.chanceEdit, toQString(line.chance));
    writeText(c.freeDropEdit, toQString(line.freeText));
}

droptable::DropLine DropDialog::readDropLine() const {
    const Controls &c = controls_;
    droptable::DropLine line;
    const QString free = readText(c.freeDropEdit);
    if (!free.trimmed().isEmpty()) {
        line.freeText = toDomainText(free);
        return line;
    }
    const int row = selectedIndex(c.typeBox);
    if (row >= 0)
        line.type = static_cast<std::size_t>(row);
    line.name = toDomainText(readText(c.nameEdit));
    line.attributes = filledValues(attributeFields_);
    line.amount = toDomainText(readText(c.amountEdit));
    line.chance = toDomainText(readText(c.chanceEdit));
    return line;
}

void DropDialog::showComposedLine() {
    const droptable::DropLine line = readDropLine();
    if (!line.type && line.freeText.empty()) {
        writeText(controls_.previewBox, QStringLiteral("请选择掉落类型或填写自定义掉落！"));
        return;
    }
    const mob::RowOutcome outcome = droptable::composeDropLine(line, use_.profile.plugin);
    const QString shown =
        outcome.row ? QStringLiteral("- ") + toQString(core::yamlScalar(outcome.row->text))
                    : QString::fromStdString(outcome.warning);
    writeText(controls_.previewBox, shown);
}

void DropDialog::onDropAddClicked() {
    const droptable::DropLine line = readDropLine();
    if (!line.type && line.freeText.empty())
        return;
    const std::optional<core::ListEntry> row =
        rowToPlace(droptable::composeDropLine(line, use_.profile.plugin));
    if (!row)
        return;
    if (!use_.editedRow) {
        listAddRow(dropList_, toQString(row->text), 0);
        return;
    }
    listReplaceRow(dropList_, *use_.editedRow, toQString(row->text), 0);
    close();
}

} // namespace ui
