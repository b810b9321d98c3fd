// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/ai_dialog.h"

#include <array>

#include "mob/ai_keys.h"
#include "ui/toolkit/outcome_message.h"
#include "ui/toolkit/widgets.h"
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

} // namespace

AiDialog::AiDialog(QWidget *owner, const vocabulary::Profile &profile, QListWidget *aiList)
    : QWidget(owner), profile_(profile),
      goals_(vocabulary::shownAiRows(vocabulary::AiList::Goals, profile)),
      targets_(vocabulary::shownAiRows(vocabulary::AiList::Targets, profile)), aiList_(aiList) {
    setObjectName(QStringLiteral("AiDialog"));
    setUpWindow(this, aiDialogSpec);
    controls_ = buildControls<AiDialogControls>(this, aiDialogControls);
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
    listAddRow(aiList_, toQString(line->text), line->tag);
    if (!typed.empty())
        tellTypedName(list == vocabulary::AiList::Goals ? QStringLiteral("行动选择")
                                                        : QStringLiteral("目标选择"),
                      typed, profile_);
}

} // namespace ui
