// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/mob_config.h"

#include <algorithm>
#include <array>

#include "core/value_writer.h"
#include "mob/ai_keys.h"
#include "mob/equipment_slots.h"
#include "mob/mob_options.h"
#include "vocabulary/written_name.h"

namespace mob {
namespace {

struct BaseCheck {
    std::string MobSheet::*field;
    std::string_view warning;
};

constexpr std::array<BaseCheck, 4> baseChecks = {{
    {&MobSheet::identifier, "请输入怪物编号!"},
    {&MobSheet::displayName, "请输入怪物名称!"},
    {&MobSheet::health, "请输入怪物血量!"},
    {&MobSheet::damage, "请输入怪物伤害!"},
}};

constexpr std::string_view listMarker = "  - ";

// A row that is a whole list item ("  - exp 10 1"): its words are one value after the marker.
void appendListItem(std::string &out, core::ValueWriter &writer, const core::Place &place,
                    std::string_view row) {
    if (row.starts_with(listMarker))
        row.remove_prefix(listMarker.size());
    writer.listItem(out, place, row);
}

// Lists are written in the target's order (core::listsBottomUp); rows are named by their place
// in the list as shown, top row first.
template <class Write>
void forRowsInFileOrder(const std::vector<core::ListEntry> &rows, core::TargetServer target,
                        std::string_view list, Write write) {
    if (!core::listsBottomUp(target)) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            write(rows[i], core::Place::row(list, i));
        return;
    }
    for (std::size_t i = rows.size(); i-- > 0;)
        write(rows[i], core::Place::row(list, i));
}

void writeDrops(std::string &out, const MobSheet &sheet, core::TargetServer target,
                core::ValueWriter &writer) {
    forRowsInFileOrder(sheet.dropRows, target, "掉落数据列表",
                       [&](const core::ListEntry &row, const core::Place &place) {
                           appendListItem(out, writer, place, row.text);
                       });
}

// "Key: value", the key as the profile reads it and the value written as what it holds, for
// the rows of one section.
void writeOptions(std::string &out, const MobSheet &sheet, std::string_view section,
                  const vocabulary::Profile &profile, core::ValueWriter &writer) {
    forRowsInFileOrder(sheet.optionRows, profile.plugin, "怪物选项列表",
                       [&](const core::ListEntry &row, const core::Place &place) {
                           const std::string_view text = row.text;
                           const std::size_t colon = text.find(": ");
                           if (colon == std::string_view::npos) {
                               if (section == "Options") {
                                   out += "    ";
                                   writer.text(out, place, text);
                                   out += "\r\n";
                               }
                               return;
                           }
                           const OptionPlace written =
                               optionPlace(text.substr(0, colon), sheet.entityType, profile);
                           if (written.section != section)
                               return;
                           out += "    ";
                           out += written.key;
                           out += ": ";
                           writer.optionValue(out, place, text.substr(colon + 2));
                           out += "\r\n";
                       });
}

void writeKillMessageSection(std::string &out, const MobSheet &sheet, core::TargetServer target,
                             core::ValueWriter &writer) {
    if (sheet.killMessageRows.empty())
        return;
    out += "  KillMessages:\r\n";
    forRowsInFileOrder(sheet.killMessageRows, target, "击杀信息列表",
                       [&](const core::ListEntry &row, const core::Place &place) {
                           writer.quotedListItem(out, place, row.text);
                       });
}

bool hasAiRowTagged(const MobSheet &sheet, int tag) {
    return std::ranges::any_of(sheet.aiRows,
                               [tag](const core::ListEntry &row) { return row.tag == tag; });
}

// Whether it wrote anything. The goals go straight into the output; the targets wait for
// them, as one walk over the rows keeps the refusal of the first row written. Each entry is in
// the form and under the name the plugin reads; a row that holds more than an entry (a
// mapping kept from a file) is written as it is.
bool writeAiSection(std::string &out, const MobSheet &sheet, core::TargetServer plugin,
                    core::ValueWriter &writer) {
    const bool anyGoal = hasAiRowTagged(sheet, 0);
    if (anyGoal)
        out += "  AIGoalSelectors:\r\n";
    std::string targets;
    forRowsInFileOrder(sheet.aiRows, plugin, "AI数据列表",
                       [&](const core::ListEntry &row, const core::Place &place) {
                           if (row.tag != aiGoalTag && row.tag != aiTargetTag)
                               return;
                           const vocabulary::AiList list = row.tag == aiGoalTag
                                                               ? vocabulary::AiList::Goals
                                                               : vocabulary::AiList::Targets;
                           appendListItem(row.tag == aiGoalTag ? out : targets, writer, place,
                                          aiEntryFor(row.text, list, plugin, {}).text);
                       });
    if (anyGoal && !targets.empty())
        out += "\r\n";
    if (!targets.empty()) {
        out += "  AITargetSelectors:\r\n";
        out += targets;
    }
    return anyGoal || !targets.empty();
}

// Skills are written from the top row down for either target: the plugin runs the skills of one
// trigger in the order of the file, and the dialog appends at the bottom.
void writeSkillSection(std::string &out, const MobSheet &sheet, core::ValueWriter &writer) {
    if (sheet.skillRows.empty())
        return;
    out += "  Skills:\r\n";
    for (std::size_t i = 0; i < sheet.skillRows.size(); ++i) {
        writer.listItem(out, core::Place::row("技能数据列表", i), sheet.skillRows[i].text);
    }
}

// Enough for the usual rows, so that a long list is written without moving the text.
std::size_t expectedSize(const MobSheet &sheet) {
    std::size_t size = 512;
    for (const auto *rows : {&sheet.dropRows, &sheet.optionRows, &sheet.killMessageRows,
                             &sheet.aiRows, &sheet.skillRows})
        for (const core::ListEntry &row : *rows)
            size += row.text.size() + 16;
    return size;
}

} // namespace

std::string resolveEntityTypeKey(std::string_view entityType, std::string_view previousKey) {
    return std::string(entityType.empty() ? previousKey : entityType);
}

std::string buildEquipmentSection(const MobSheet &sheet, core::TargetServer target,
                                  core::ValueWriter &writer) {
    std::string entries;
    for (const EquipmentSlot &slot : equipmentSlots) {
        const std::string &text = sheet.*slot.field;
        if (!text.empty())
            appendListItem(entries, writer, slot.caption, equipmentLine(text, slot, target));
    }
    if (entries.empty())
        return entries;
    return entries.insert(0, "  Equipment:\r\n");
}

MobGeneration generateMobConfig(const MobSheet &sheet, std::string_view previousEntityTypeKey,
                                const vocabulary::Profile &profile) {
    const core::TargetServer target = profile.plugin;
    MobGeneration result;
    result.entityTypeKey = resolveEntityTypeKey(sheet.entityType, previousEntityTypeKey);
    for (const BaseCheck &check : baseChecks) {
        if ((sheet.*check.field).empty()) {
            result.warning = check.warning;
            return result;
        }
    }

    core::ValueWriter writer;
    std::string out;
    out.reserve(expectedSize(sheet));
    writer.identifier(out, "怪物编号", sheet.identifier);
    out += ":\r\n  Type: ";
    const std::string type = vocabulary::writtenName(vocabulary::List::EntityTypes,
                                                     result.entityTypeKey, profile, "怪物类型")
                                 .name;
    if (!type.empty())
        writer.text(out, "怪物类型", type);
    out += "\r\n  Display: ";
    writer.quoted(out, "怪物名称", sheet.displayName);
    out += "\r\n  Health: ";
    writer.decimal(out, "怪物血量", sheet.health);
    out += "\r\n  Damage: ";
    writer.decimal(out, "怪物伤害", sheet.damage);
    out += "\r\n  Drops:\r\n";
    writeDrops(out, sheet, target, writer);
    out += buildEquipmentSection(sheet, target, writer);
    out += "  Options:\r\n";
    writeOptions(out, sheet, "Options", profile, writer);
    // Only MythicMobs 5 has a Pose section; it follows the options.
    std::string pose;
    writeOptions(pose, sheet, "Pose", profile, writer);
    if (!pose.empty())
        out += "  Pose:\r\n" + pose;
    out += "\r\n";
    writeKillMessageSection(out, sheet, target, writer);
    out += "\r\n";
    // The kill messages already end in an empty line; after the AI section the skills need
    // their own.
    if (writeAiSection(out, sheet, target, writer) && !sheet.skillRows.empty())
        out += "\r\n";
    writeSkillSection(out, sheet, writer);
    if (writer.refused()) {
        result.warning = writer.warning();
        return result;
    }
    result.text = std::move(out);
    return result;
}

std::vector<std::string> mobSheetNotes(const MobSheet &sheet,
                                       std::string_view previousEntityTypeKey,
                                       const vocabulary::Profile &profile, const MobSheet *before) {
    std::vector<std::string> notes;
    const auto add = [&notes](std::string note) {
        if (!note.empty())
            notes.push_back(std::move(note));
    };
    if (!before || before->entityType != sheet.entityType)
        add(vocabulary::writtenName(vocabulary::List::EntityTypes,
                                    resolveEntityTypeKey(sheet.entityType, previousEntityTypeKey),
                                    profile, "怪物类型")
                .note);
    for (const EquipmentSlot &slot : equipmentSlots)
        if (!before || before->*slot.field != sheet.*slot.field)
            add(vocabulary::unknownNameNote(vocabulary::List::Materials, sheet.*slot.field, profile,
                                            slot.caption));
    const auto isNew = [](const std::vector<core::ListEntry> *rows, const core::ListEntry &row) {
        return !rows || std::ranges::find(*rows, row) == rows->end();
    };
    for (const core::ListEntry &row : sheet.optionRows) {
        const std::size_t colon = row.text.find(": ");
        if (colon != std::string::npos && isNew(before ? &before->optionRows : nullptr, row))
            add(optionPlace(std::string_view(row.text).substr(0, colon), sheet.entityType, profile)
                    .note);
    }
    for (std::size_t i = 0; i < sheet.aiRows.size(); ++i) {
        const core::ListEntry &row = sheet.aiRows[i];
        if ((row.tag != aiGoalTag && row.tag != aiTargetTag) ||
            !isNew(before ? &before->aiRows : nullptr, row))
            continue;
        add(aiEntryFor(row.text,
                       row.tag == aiGoalTag ? vocabulary::AiList::Goals
                                            : vocabulary::AiList::Targets,
                       profile.plugin, core::rowPlace("AI数据列表", i))
                .note);
    }
    return notes;
}

std::vector<core::NamedText> mobSheetTexts(const MobSheet &sheet) {
    std::vector<core::NamedText> texts = {
        {"怪物编号", sheet.identifier},
        {"怪物名称", sheet.displayName},
        {"怪物血量", sheet.health},
        {"怪物伤害", sheet.damage},
    };
    for (const EquipmentSlot &slot : equipmentSlots)
        texts.push_back({std::string(slot.caption), sheet.*slot.field});
    core::addRowTexts(texts, "掉落数据列表", sheet.dropRows);
    core::addRowTexts(texts, "怪物选项列表", sheet.optionRows);
    core::addRowTexts(texts, "击杀信息列表", sheet.killMessageRows);
    core::addRowTexts(texts, "AI数据列表", sheet.aiRows);
    core::addRowTexts(texts, "技能数据列表", sheet.skillRows);
    return texts;
}

} // namespace mob
