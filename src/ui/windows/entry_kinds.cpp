// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/windows/entry_kinds.h"

#include <map>
#include <span>

#include "droptable/droptable_keys.h"
#include "skill/keyed_entry.h"
#include "skill/metaskill_keys.h"
#include "spawn/random_spawn_keys.h"

namespace ui {
namespace {

template <class Sheet>
EntryForm formOf(const Sheet &sheet, std::span<const skill::EntryKey<Sheet>> keys) {
    EntryForm form{sheet.identifier, {}, {}};
    for (const skill::EntryKey<Sheet> &key : keys) {
        form.texts.push_back(key.text ? sheet.*key.text : std::string());
        form.rows.push_back(key.rows ? sheet.*key.rows : std::vector<core::ListEntry>());
    }
    return form;
}

template <class Sheet>
Sheet sheetOf(const EntryForm &form, std::span<const skill::EntryKey<Sheet>> keys) {
    Sheet sheet;
    sheet.identifier = form.identifier;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].text)
            sheet.*keys[i].text = form.texts.at(i);
        if (keys[i].rows)
            sheet.*keys[i].rows = form.rows.at(i);
    }
    return sheet;
}

// The window's view of a key table; offers names the fields that offer the folder's entries.
template <class Sheet>
EntryKind kindOf(EntryKind base, std::span<const skill::EntryKey<Sheet>> keys,
                 skill::EntryText (*newText)(const Sheet &, core::TargetServer),
                 core::yaml::EntryEdits (*edits)(const core::yaml::Entry &, const Sheet &,
                                                 core::TargetServer),
                 const std::map<std::string_view, folder::Kind> &offers) {
    for (const skill::EntryKey<Sheet> &key : keys) {
        const auto offered = offers.find(key.key);
        base.fields.push_back(
            {key.key, key.caption, key.kind, key.defaultValue, key.choices, key.readByMm4,
             key.required,
             offered == offers.end() ? std::nullopt : std::optional(offered->second)});
    }
    base.newText = [keys, newText](const EntryForm &form, core::TargetServer target) {
        return newText(sheetOf(form, keys), target);
    };
    base.edits = [keys, edits](const core::yaml::Entry &entry, const EntryForm &form,
                               core::TargetServer target) {
        return edits(entry, sheetOf(form, keys), target);
    };
    base.read = [keys](const core::yaml::Entry &entry, std::vector<std::string> &others) {
        skill::KeyedEntry<Sheet> read = skill::readKeyedEntry(entry, keys);
        others = std::move(read.others);
        return formOf(read.sheet, keys);
    };
    return base;
}

} // namespace

const EntryKind &metaskillKind() {
    static const EntryKind kind = kindOf<skill::MetaskillSheet>(
        {folder::Kind::Skill,
         "MetaskillWindow",
         "Veltrane-技能编辑",
         WindowSpec{"Veltrane-预览配置 技能", {380, 500}},
         "技能",
         std::string(skill::metaskillIdentifierCaption),
         "Skills",
         "",
         {},
         {},
         {},
         {}},
        skill::metaskillKeys, skill::metaskillText, skill::metaskillEntryEdits,
        {{"FailedConditionsSkill", folder::Kind::Skill},
         {"OnCooldownSkill", folder::Kind::Skill},
         {"Skill", folder::Kind::Skill}});
    return kind;
}

const EntryKind &dropTableKind() {
    static const EntryKind kind = kindOf<droptable::DropTableSheet>(
        {folder::Kind::DropTable,
         "DropTableWindow",
         "Veltrane-掉落表编辑",
         WindowSpec{"Veltrane-预览配置 掉落表", {380, 500}},
         "掉落表",
         std::string(droptable::dropTableIdentifierCaption),
         "DropTables",
         "",
         {},
         {},
         {},
         {}},
        droptable::dropTableKeys, droptable::dropTableText, droptable::dropTableEntryEdits, {});
    return kind;
}

const EntryKind &randomSpawnKind() {
    static const EntryKind kind = kindOf<spawn::RandomSpawnSheet>(
        {folder::Kind::RandomSpawn,
         "RandomSpawnWindow",
         "Veltrane-随机刷怪编辑",
         WindowSpec{"Veltrane-预览配置 随机刷怪", {380, 500}},
         "随机刷怪",
         std::string(spawn::randomSpawnIdentifierCaption),
         "RandomSpawns",
         "Type",
         {},
         {},
         {},
         {}},
        spawn::randomSpawnKeys, spawn::randomSpawnText, spawn::randomSpawnEntryEdits,
        {{"Type", folder::Kind::Mob}});
    return kind;
}

const EntryKind *entryKindFor(folder::Kind kind) {
    switch (kind) {
    case folder::Kind::Skill:
        return &metaskillKind();
    case folder::Kind::DropTable:
        return &dropTableKind();
    case folder::Kind::RandomSpawn:
        return &randomSpawnKind();
    case folder::Kind::Mob:
    case folder::Kind::Item:
        break;
    }
    return nullptr;
}

EntryForm mergedForm(const EntryForm &base, const EntryForm &mine, const EntryForm &theirs) {
    EntryForm merged = theirs;
    if (mine.identifier != base.identifier)
        merged.identifier = mine.identifier;
    for (std::size_t i = 0; i < merged.texts.size(); ++i) {
        if (mine.texts[i] != base.texts[i])
            merged.texts[i] = mine.texts[i];
        if (mine.rows[i] != base.rows[i])
            merged.rows[i] = mine.rows[i];
    }
    return merged;
}

std::vector<core::NamedText> formTexts(const EntryKind &kind, const EntryForm &form) {
    std::vector<core::NamedText> texts = {{kind.identifierCaption, form.identifier}};
    for (std::size_t i = 0; i < kind.fields.size(); ++i) {
        if (kind.fields[i].isList())
            core::addRowTexts(texts, kind.fields[i].caption, form.rows[i]);
        else
            texts.push_back({std::string(kind.fields[i].caption), form.texts[i]});
    }
    return texts;
}

} // namespace ui
