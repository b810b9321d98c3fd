// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/metaskill_keys.h"

#include <array>

#include "skill/keyed_entry.h"

namespace skill {
namespace {

using Key = EntryKey<MetaskillSheet>;
using enum KeyKind;

// The keys and the order of the wiki page Skills/Metaskills. Only CancelIfNoTargets has a
// documented default. MythicMobs 4 read Cooldown and Conditions (meta-skill conditions since
// 0.11), TargetConditions and TriggerConditions (the condition system of 4.0, changelogs
// 4.0.x) and Skills. The page that documents CancelIfNoTargets and OnCooldownSkill was
// written for MythicMobs 5 and names no version for them; FailedConditionsSkill and Skill
// were added to it later. Those four are offered for MythicMobs 5 only.
constexpr std::array keyRows = {
    Key{"CancelIfNoTargets", "无目标时取消", Boolean, "true", false,
        &MetaskillSheet::cancelIfNoTargets},
    Key{"Conditions", "施法者条件", ConditionLines, "", true, nullptr,
        &MetaskillSheet::conditionRows},
    Key{"TargetConditions", "目标条件", ConditionLines, "", true, nullptr,
        &MetaskillSheet::targetConditionRows},
    Key{"TriggerConditions", "触发者条件", ConditionLines, "", true, nullptr,
        &MetaskillSheet::triggerConditionRows},
    Key{"FailedConditionsSkill", "条件不满足时释放的技能", Name, "", false,
        &MetaskillSheet::failedConditionsSkill},
    Key{"Cooldown", "冷却时间(秒)", Seconds, "", true, &MetaskillSheet::cooldown},
    Key{"OnCooldownSkill", "冷却中释放的技能", Name, "", false, &MetaskillSheet::onCooldownSkill},
    Key{"Skill", "同时释放的技能", Name, "", false, &MetaskillSheet::skill},
    Key{"Skills", "技能列表", SkillLines, "", true, nullptr, &MetaskillSheet::skillRows},
};

} // namespace

const std::span<const EntryKey<MetaskillSheet>> metaskillKeys = keyRows;

EntryText metaskillText(const MetaskillSheet &sheet, core::TargetServer target) {
    return entryText(sheet, metaskillIdentifierCaption, metaskillKeys, target);
}

core::yaml::EntryEdits metaskillEntryEdits(const core::yaml::Entry &entry,
                                           const MetaskillSheet &sheet, core::TargetServer target) {
    return keyedEntryEdits(entry, sheet, metaskillIdentifierCaption, metaskillKeys, target);
}

} // namespace skill
