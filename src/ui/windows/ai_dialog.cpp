// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/ai_dialog.h"

#include <array>

#include "core/list_entry.h"
#include "mob/ai_keys.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
#include "ui/toolkit/window_growth.h"
#include "ui/toolkit/window_layout.h"
#include "ui/windows/vocabulary_rows.h"

namespace ui {
namespace {

constexpr WindowSpec aiDialogSpec = {"Veltrane-添加AI", {380, 208}, false, true};
constexpr auto aiDialogControls = std::to_array<ControlSpec<AiDialogControls>>({
    {ControlKind::Label, "透明标签5", "行动选择:", 8, 8, 56, 16},
    {ControlKind::ComboBox, "组合框1", "", 72, 8, 296, 20, nullptr,
     bind<&AiDialogControls::goalBox>},
    {ControlKind::Label, "透明标签2", "优先级:", 8, 40, 56, 16, nullptr,
     bind<&AiDialogControls::goalPriorityLabel>},
    {ControlKind::LineEdit, "编辑框1", "", 72, 40, 72, 24, nullptr,
     bind<&AiDialogControls::goalPriorityEdit>},
    {ControlKind::PushButton, "超级按钮4", "添加", 312, 40, 48, 24, nullptr,
     bind<&AiDialogControls::goalAddButton>},
    {ControlKind::Label, "透明标签1", "目标选择:", 8, 112, 56, 16},
    {ControlKind::ComboBox, "组合框2", "", 72, 112, 296, 20, nullptr,
     bind<&AiDialogControls::targetBox>},
    {ControlKind::Label, "透明标签3", "优先级:", 8, 144, 56, 16, nullptr,
     bind<&AiDialogControls::targetPriorityLabel>},
    {ControlKind::LineEdit, "编辑框2", "", 72, 144, 72, 24, nullptr,
     bind<&AiDialogControls::targetPriorityEdit>},
    {ControlKind::PushButton, "超级按钮1", "添加", 312, 144, 48, 24, nullptr,
     bind<&AiDialogControls::targetAddButton>},
});
constexpr auto aiDialogGrowth = std::to_array<GrowthRule>({
    {"组合框1", growWide},
    {"超级按钮4", keepRight},
    {"组合框2", growWide},
    {"超级按钮1", keepRight},
});

} // namespace

AiDialog::AiDialog(QWidget *owner, const vocabulary::Profile &profile, QListWidget *aiList,
                   int editedRow)
    : QWidget(owner), profile_(profile),
      goals_(vocabulary::shownAiRows(vocabulary::AiList::Goals, profile)),
      targets_(vocabulary::shownAiRows(vocabulary::AiList::Targets, profile)),
      target_(aiList, editedRow) {
    setObjectName(QStringLiteral("AiDialog"));
    setUpWindow(this, aiDialogSpec);
    controls_ = buildControls<AiDialogControls>(this, aiDialogControls);
    makeGrowable(this, aiDialogGrowth);
    const AiDialogControls &c = controls_;
    fillRows(c.goalBox, goals_);
    fillRows(c.targetBox, targets_);
    setSelectedIndex(c.goalBox, -1);
    setSelectedIndex(c.targetBox, -1);
    makeFilterable(c.goalBox);
    makeFilterable(c.targetBox);
    // MythicMobs 5 takes the order of the list as the priority.
    const bool priorities = vocabulary::aiTakesPriority(profile.plugin);
    for (QWidget *priority : std::initializer_list<QWidget *>{
             c.goalPriorityLabel, c.goalPriorityEdit, c.targetPriorityLabel, c.targetPriorityEdit})
        ui::setVisible(priority, priorities);
    connect(c.goalAddButton, &QPushButton::clicked, this, [this] {
        onAiLineAddClicked(vocabulary::AiList::Goals, controls_.goalBox,
                           controls_.goalPriorityEdit);
    });
    pressOnEnter(c.goalPriorityEdit, c.goalAddButton);
    connect(c.targetAddButton, &QPushButton::clicked, this, [this] {
        onAiLineAddClicked(vocabulary::AiList::Targets, controls_.targetBox,
                           controls_.targetPriorityEdit);
    });
    pressOnEnter(c.targetPriorityEdit, c.targetAddButton);
    if (target_.editing())
        showEditedRow();
}

void AiDialog::showEditedRow() {
    const AiDialogControls &c = controls_;
    writeText(this, QStringLiteral("Veltrane-修改AI"));
    const bool goal = (target_.editedTag() & ~core::rawRowTag) == mob::aiGoalTag;
    // "  - 1 meleeattack": the priority, then the selector's key and what it takes.
    QString line = target_.editedText().trimmed();
    if (line.startsWith(u'-'))
        line.remove(0, 1);
    QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    // MythicMobs 5 writes no priority: the key comes first.
    const QString priority = vocabulary::aiTakesPriority(profile_.plugin) && !words.isEmpty()
                                 ? words.takeFirst()
                                 : QString();
    QComboBox *keys = goal ? c.goalBox : c.targetBox;
    const QString key = words.value(0);
    const int row = comboRowOfKey(keys, key);
    setSelectedIndex(keys, row);
    if (row < 0 && keys->isEditable())
        keys->setEditText(key); // a name no row has, as it was typed
    writeText(goal ? c.goalPriorityEdit : c.targetPriorityEdit, priority);
    writeText(goal ? c.goalAddButton : c.targetAddButton, QStringLiteral("确定"));
    // A goal stays a goal: the other half composes the other kind of line.
    const QString why = goal ? QStringLiteral("正在修改行动选择，目标选择请另行添加")
                             : QStringLiteral("正在修改目标选择，行动选择请另行添加");
    for (QWidget *other : std::initializer_list<QWidget *>{
             goal ? c.targetBox : c.goalBox, goal ? c.targetPriorityEdit : c.goalPriorityEdit,
             goal ? c.targetAddButton : c.goalAddButton}) {
        other->setEnabled(false);
        setBalloonTip(other, why);
    }
}

void AiDialog::onAiLineAddClicked(vocabulary::AiList list, const QComboBox *keys,
                                  const QLineEdit *priority) {
    const vocabulary::ShownRow *row =
        chosenRow(keys, list == vocabulary::AiList::Goals ? goals_ : targets_);
    // A name typed that is no row is added as typed, and the user told so.
    const std::string typed = row ? std::string() : chosenKey(keys);
    const std::string name = row ? std::string(row->key) : typed;
    const std::string_view argument =
        row && row->selector ? row->selector->argument : std::string_view();
    const auto line = rowToPlace(
        mob::addAiLine(list, name, argument, toDomainText(readText(priority)), profile_.plugin));
    if (!line)
        return;
    const bool replaced = target_.place(toQString(line->text), line->tag);
    if (!typed.empty())
        tellTypedName(list == vocabulary::AiList::Goals ? QStringLiteral("行动选择")
                                                        : QStringLiteral("目标选择"),
                      typed, profile_);
    if (replaced)
        close();
}

} // namespace ui
