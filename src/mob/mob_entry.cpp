// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/mob_entry.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>

#include "core/value_writer.h"
#include "mob/ai_keys.h"
#include "mob/equipment_slots.h"
#include "mob/mob_options.h"
#include "vocabulary/mob_options.h"
#include "vocabulary/written_name.h"

namespace mob {
namespace {

using core::yaml::Entry;
using core::yaml::NodeId;
using core::yaml::NodeKind;
using core::yaml::Pair;
using core::yaml::Tree;
using core::yaml::Written;

// The key an option row of the sheet holds for an option key of the file, in the spelling the
// profile's plugin writes (the other plugin's, for an option it no longer reads); nothing for a
// key no option list knows, which stays as the file has it.
std::optional<std::string> optionRowKey(std::string_view fileKey, std::string_view entityType,
                                        const vocabulary::Profile &profile) {
    const vocabulary::Term *type =
        vocabulary::find(vocabulary::List::EntityTypes, entityType, profile);
    const vocabulary::MobOption *option =
        type ? vocabulary::findOption(*type, fileKey, profile.plugin) : nullptr;
    if (!option)
        option = vocabulary::findAnyOption(fileKey, profile.plugin);
    if (!option)
        return std::nullopt;
    std::string_view key = vocabulary::optionForm(*option, profile.plugin).key;
    if (key.empty())
        key = vocabulary::optionForm(*option, profile.plugin == core::TargetServer::Mm4
                                                  ? core::TargetServer::Mm5
                                                  : core::TargetServer::Mm4)
                  .key;
    return std::string(key);
}

// Whether two Type texts name the same entity type: a row of the list in another spelling of
// the same term is no change.
bool sameEntityType(std::string_view a, std::string_view b, const vocabulary::Profile &profile) {
    if (core::yaml::equalIgnoringCase(a, b))
        return true;
    const vocabulary::Term *term = vocabulary::find(vocabulary::List::EntityTypes, a, profile);
    return term && term == vocabulary::find(vocabulary::List::EntityTypes, b, profile);
}

// A list of the sheet as the file holds it: its key, its items and the rows they make, in the
// order of the file.
struct ListBinding {
    std::optional<Pair> pair; // a list, or a key without a value
    std::vector<NodeId> items;
    std::vector<std::string> rows;
};

// Where each part of the sheet stands in the entry.
struct Binding {
    std::optional<Pair> type, display, health, damage;
    ListBinding drops, killMessages, goals, targets, skills;
    std::optional<Pair> equipment; // a list, or a key without a value
    std::array<std::optional<std::size_t>, equipmentSlots.size()> equipmentItems;
    struct Option {
        std::string row;
        Pair pair;
    };
    // Options, and on MythicMobs 5 the armour stand's pose, each a mapping of option rows.
    struct OptionSection {
        std::optional<Pair> pair; // a mapping, or a key without a value
        std::vector<Option> rows; // in the order of the file
    };
    OptionSection options, pose;
};

// The sections option rows go into, in the order the sheet shows their rows.
constexpr std::array<std::pair<std::string_view, Binding::OptionSection Binding::*>, 2>
    optionSections = {{{"Options", &Binding::options}, {"Pose", &Binding::pose}}};

// The lists the sheet shows, with how a row stands for an item.
struct ListField {
    std::string_view key;
    ListBinding Binding::*binding;
    std::string_view marker; // what a row holds before the item ("  - ")
    int tag;
    // Shown bottom up, newest first, where the target's lists are (core::listsBottomUp); the
    // skills run in the order of the file.
    bool newestFirst;
    std::string_view place; // the list as a message names it
};

constexpr std::array<ListField, 5> listFields = {{
    {"Drops", &Binding::drops, "  - ", 0, true, "掉落数据列表"},
    {"KillMessages", &Binding::killMessages, "", 0, true, "击杀信息列表"},
    {"AIGoalSelectors", &Binding::goals, "  - ", aiGoalTag, true, "AI数据列表"},
    {"AITargetSelectors", &Binding::targets, "  - ", aiTargetTag, true, "AI数据列表"},
    {"Skills", &Binding::skills, "", 0, false, "技能数据列表"},
}};

// The rows of the sheet's list a field fills (AI goals and targets share one).
std::vector<core::ListEntry> &rowsOf(MobSheet &sheet, std::string_view key) {
    if (key == "Drops")
        return sheet.dropRows;
    if (key == "KillMessages")
        return sheet.killMessageRows;
    if (key == "Skills")
        return sheet.skillRows;
    return sheet.aiRows;
}

const std::vector<core::ListEntry> &rowsOf(const MobSheet &sheet, std::string_view key) {
    return rowsOf(const_cast<MobSheet &>(sheet), key);
}

bool isNullScalar(const Tree &tree, std::string_view text, NodeId id) {
    const core::yaml::Node &node = tree.node(id);
    if (node.kind != NodeKind::Scalar)
        return false;
    const std::string_view value = tree.scalar(text, id);
    return node.empty || (node.style == core::yaml::Style::Plain &&
                          (value == "~" || value == "null" || value == "Null" || value == "NULL"));
}

class Reader {
  public:
    Reader(const Entry &entry, const vocabulary::Profile &profile)
        : entry_(entry), text_(entry.text), tree_(*entry.tree), profile_(profile) {}

    MobEntry read(Binding &binding) {
        MobEntry mob;
        mob.sheet.identifier = std::string(tree_.scalar(text_, entry_.key));
        mob.sheet.entityType.clear();
        if (!entry_.hasMapping()) {
            if (!isNullScalar(tree_, text_, entry_.value))
                mob.others.emplace_back(core::yaml::sourceLines(text_, tree_.node(entry_.key),
                                                                tree_.node(entry_.value)));
            return mob;
        }
        pairs_ = core::yaml::pairsOf(text_, tree_, entry_.mapping());
        std::vector<bool> used(pairs_.size(), false);
        const auto bindScalar = [&](std::string_view key, std::optional<Pair> &pair,
                                    std::string *field) {
            const std::optional<Pair> found = core::yaml::lastPair(pairs_, key);
            if (!found || tree_.node(tree_.target(found->value)).kind != NodeKind::Scalar)
                return;
            pair = found;
            used[found->index] = true;
            if (field)
                *field = std::string(tree_.scalar(text_, found->value));
        };
        bindScalar("Type", binding.type, &mob.sheet.entityType);
        mob.entityTypeKey = mob.sheet.entityType;
        bindScalar("Display", binding.display, &mob.sheet.displayName);
        bindScalar("Health", binding.health, &mob.sheet.health);
        bindScalar("Damage", binding.damage, &mob.sheet.damage);

        for (const ListField &field : listFields) {
            ListBinding &list = binding.*field.binding;
            if (!bindList(field.key, list, used))
                continue;
            std::vector<core::ListEntry> shown;
            for (std::size_t i = 0; i < list.items.size(); ++i)
                shown.push_back({list.rows[i], rowTag(list.items[i], field.tag)});
            if (field.newestFirst && core::listsBottomUp(profile_.plugin))
                std::reverse(shown.begin(), shown.end());
            std::vector<core::ListEntry> &rows = rowsOf(mob.sheet, field.key);
            rows.insert(rows.end(), shown.begin(), shown.end());
        }
        readEquipment(binding, mob, used);
        for (const auto &[key, section] : optionSections)
            readOptions(key, binding.*section, mob, used);
        for (std::size_t i = 0; i < pairs_.size(); ++i)
            if (!used[i])
                mob.others.emplace_back(core::yaml::sourceLines(
                    text_, tree_.node(pairs_[i].keyNode), tree_.node(pairs_[i].value)));
        return mob;
    }

  private:
    int rowTag(NodeId item, int tag) const {
        return tree_.node(tree_.target(item)).kind == NodeKind::Scalar &&
                       tree_.node(item).kind != NodeKind::Alias
                   ? tag
                   : tag | core::rawRowTag;
    }

    // The row a list item makes: its value, or, for an item the sheet cannot show as one, its
    // text as written.
    std::string rowText(NodeId item, std::string_view marker) const {
        const core::yaml::Node &node = tree_.node(item);
        if (node.kind == NodeKind::Scalar)
            return std::string(marker) + std::string(tree_.scalar(text_, item));
        return std::string(marker) + std::string(core::yaml::sourceText(text_, node));
    }

    bool bindList(std::string_view key, ListBinding &list, std::vector<bool> &used) {
        const std::optional<Pair> found = core::yaml::lastPair(pairs_, key);
        if (!found)
            return false;
        const ListField &field = *std::ranges::find(listFields, key, &ListField::key);
        if (tree_.node(found->value).kind == NodeKind::Sequence) {
            list.items = tree_.children(found->value);
            for (const NodeId item : list.items)
                list.rows.push_back(rowText(item, field.marker));
        } else if (!isNullScalar(tree_, text_, found->value)) {
            return false;
        }
        list.pair = found;
        used[found->index] = true;
        return true;
    }

    void readEquipment(Binding &binding, MobEntry &mob, std::vector<bool> &used) {
        const std::optional<Pair> found = core::yaml::lastPair(pairs_, "Equipment");
        if (!found)
            return;
        if (tree_.node(found->value).kind != NodeKind::Sequence) {
            if (isNullScalar(tree_, text_, found->value)) {
                binding.equipment = found;
                used[found->index] = true;
            }
            return;
        }
        binding.equipment = found;
        used[found->index] = true;
        const std::vector<NodeId> items = tree_.children(found->value);
        std::vector<bool> shown(items.size(), false);
        for (std::size_t i = 0; i < items.size(); ++i) {
            if (tree_.node(items[i]).kind != NodeKind::Scalar)
                continue;
            const std::string_view line = tree_.scalar(text_, items[i]);
            const std::size_t cut = line.find_last_of(": ");
            if (cut == std::string_view::npos || cut == 0 ||
                line.substr(0, cut).find_first_of(": ") != std::string_view::npos)
                continue;
            const std::string_view slot = line.substr(cut + 1);
            for (std::size_t s = 0; s < equipmentSlots.size(); ++s) {
                if ((line[cut] == ':' && slot == equipmentSlots[s].number) ||
                    (line[cut] == ' ' &&
                     core::yaml::equalIgnoringCase(slot, equipmentSlots[s].name))) {
                    // Of two lines for one slot the later one dresses the mob.
                    if (const auto earlier = binding.equipmentItems[s])
                        shown[*earlier] = false;
                    binding.equipmentItems[s] = i;
                    shown[i] = true;
                    mob.sheet.*equipmentSlots[s].field = std::string(line.substr(0, cut));
                }
            }
        }
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!shown[i])
                mob.others.push_back(core::yaml::underKey(
                    found->key,
                    core::yaml::sourceLines(text_, tree_.node(items[i]), tree_.node(items[i]))));
    }

    void readOptions(std::string_view key, Binding::OptionSection &section, MobEntry &mob,
                     std::vector<bool> &used) {
        const std::optional<Pair> found = core::yaml::lastPair(pairs_, key);
        if (!found)
            return;
        if (tree_.node(found->value).kind != NodeKind::Mapping) {
            if (isNullScalar(tree_, text_, found->value)) {
                section.pair = found;
                used[found->index] = true;
            }
            return;
        }
        section.pair = found;
        used[found->index] = true;
        const std::vector<Pair> options = core::yaml::pairsOf(text_, tree_, found->value);
        for (const Pair &option : options) {
            const std::optional<std::string> rowKey =
                optionRowKey(option.key, mob.sheet.entityType, profile_);
            if (!rowKey || tree_.node(option.value).kind != NodeKind::Scalar)
                continue;
            // Of two equal keys the server reads the later one.
            std::erase_if(section.rows, [&](const Binding::Option &row) {
                return core::yaml::equalIgnoringCase(row.pair.key, option.key);
            });
            section.rows.push_back(
                {*rowKey + ": " + std::string(tree_.scalar(text_, option.value)), option});
        }
        for (const Pair &option : options)
            if (std::ranges::none_of(section.rows, [&](const Binding::Option &row) {
                    return row.pair.index == option.index;
                }))
                mob.others.push_back(core::yaml::underKey(
                    found->key, core::yaml::sourceLines(text_, tree_.node(option.keyNode),
                                                        tree_.node(option.value))));
        if (core::listsBottomUp(profile_.plugin))
            for (auto row = section.rows.rbegin(); row != section.rows.rend(); ++row)
                mob.sheet.optionRows.push_back({row->row, 0});
        else
            for (const Binding::Option &row : section.rows)
                mob.sheet.optionRows.push_back({row.row, 0});
    }

    const Entry &entry_;
    std::string_view text_;
    const Tree &tree_;
    const vocabulary::Profile &profile_;
    std::vector<Pair> pairs_;
};

// The rows of a list in the order of the file.
std::vector<std::string> fileOrder(const std::vector<core::ListEntry> &rows, const ListField &field,
                                   core::TargetServer target,
                                   std::vector<std::size_t> *shownIndex) {
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if ((rows[i].tag & ~core::rawRowTag) != field.tag)
            continue;
        texts.push_back(rows[i].text);
        shownIndex->push_back(i);
    }
    if (field.newestFirst && core::listsBottomUp(target)) {
        std::reverse(texts.begin(), texts.end());
        std::reverse(shownIndex->begin(), shownIndex->end());
    }
    return texts;
}

// Equipment: each field stands for the line of its slot; a line the fields do not show stays.
void writeEquipment(const Entry &entry, const Binding &binding, const MobSheet &before,
                    const MobSheet &sheet, core::TargetServer target, core::ValueWriter &writer,
                    core::yaml::EntryEditor &editor) {
    struct Change {
        std::optional<std::size_t> item; // the line the field was read from
        std::string value;               // the new line, empty when the field was emptied
        std::string fresh;
    };
    std::vector<Change> changes;
    for (std::size_t s = 0; s < equipmentSlots.size(); ++s) {
        const EquipmentSlot &slot = equipmentSlots[s];
        const std::string &now = sheet.*slot.field;
        if (now == before.*slot.field)
            continue;
        Change change{binding.equipmentItems[s], {}, {}};
        if (!now.empty()) {
            change.value = equipmentLine(now, slot, target);
            writer.text(change.fresh, slot.caption, change.value);
        }
        changes.push_back(std::move(change));
    }
    if (changes.empty())
        return;
    const Tree &tree = *entry.tree;
    const bool isList =
        binding.equipment && tree.node(binding.equipment->value).kind == NodeKind::Sequence;
    const std::size_t lines = isList ? tree.node(binding.equipment->value).children : 0;
    std::vector<std::string> added;
    std::size_t removed = 0;
    for (const Change &change : changes) {
        if (!change.item)
            added.push_back(change.fresh);
        else if (change.value.empty())
            ++removed;
    }
    core::yaml::Editor &edit = editor.editor();
    if (isList && removed == lines && added.empty()) {
        edit.removePair(editor.mapping(), binding.equipment->index);
        return;
    }
    for (const Change &change : changes) {
        if (!change.item)
            continue;
        const NodeId node = tree.children(binding.equipment->value)[*change.item];
        if (change.value.empty())
            edit.removeItem(binding.equipment->value, *change.item);
        else
            edit.replaceScalar(
                node, core::yaml::writtenLike(tree.node(node), change.value, change.fresh));
    }
    if (added.empty())
        return;
    if (isList)
        for (const std::string &line : added)
            edit.insertItem(binding.equipment->value, lines, line);
    else if (binding.equipment)
        edit.setValue(editor.mapping(), binding.equipment->index,
                      core::yaml::NewValue::ofList(added));
    else
        editor.addPair("Equipment", core::yaml::NewValue::ofList(added));
}

// Options, or the pose: each row stands for one key of its section; a key no row stands for
// stays.
void writeOptions(const Entry &entry, std::string_view sectionKey,
                  const Binding::OptionSection &section, const MobSheet &sheet,
                  const vocabulary::Profile &profile, core::ValueWriter &writer,
                  core::yaml::EntryEditor &editor) {
    std::vector<std::string> oldRows, newRows;
    std::vector<std::size_t> shownIndex; // of each new row in the list as shown
    for (const Binding::Option &row : section.rows)
        oldRows.push_back(row.row);
    // Taken in the order the profile writes the list in (core::listsBottomUp).
    const bool bottomUp = core::listsBottomUp(profile.plugin);
    for (std::size_t k = 0; k < sheet.optionRows.size(); ++k) {
        const std::size_t i = bottomUp ? sheet.optionRows.size() - 1 - k : k;
        const std::string_view row = sheet.optionRows[i].text;
        const std::size_t colon = row.find(": ");
        const std::string_view goesTo =
            colon == std::string_view::npos
                ? std::string_view("Options")
                : optionPlace(row.substr(0, colon), sheet.entityType, profile).section;
        if (goesTo != sectionKey)
            continue;
        newRows.push_back(std::string(row));
        shownIndex.push_back(i);
    }
    if (oldRows == newRows)
        return;
    const Tree &tree = *entry.tree;
    // The key as the profile reads it and the value written, for a row at its place in the list.
    const auto written = [&](std::size_t after) {
        const std::string_view row = newRows[after];
        const core::Place place = core::Place::row("怪物选项列表", shownIndex[after]);
        const std::size_t colon = row.find(": ");
        std::pair<std::string, std::string> pair;
        if (colon == std::string_view::npos) {
            writer.text(pair.first, place, row);
            return pair;
        }
        pair.first = optionPlace(row.substr(0, colon), sheet.entityType, profile).key;
        writer.optionValue(pair.second, place, row.substr(colon + 2));
        return pair;
    };
    const auto keyOf = [](std::string_view row) { return row.substr(0, row.find(": ")); };
    const bool isMap = section.pair && tree.node(section.pair->value).kind == NodeKind::Mapping;
    const std::size_t keys = isMap ? tree.node(section.pair->value).children / 2 : 0;
    const std::vector<core::yaml::ListStep> steps = core::yaml::alignLists(oldRows, newRows);

    std::vector<core::yaml::NewPair> added;
    std::vector<std::size_t> removed; // pairs of the mapping
    std::vector<std::pair<NodeId, std::string>> replaced;
    for (const core::yaml::ListStep &step : steps) {
        using Kind = core::yaml::ListStep::Kind;
        if (step.kind == Kind::Keep)
            continue;
        if (step.kind == Kind::Remove) {
            removed.push_back(section.rows[step.before].pair.index);
            continue;
        }
        auto [key, value] = written(step.after);
        if (step.kind == Kind::Replace &&
            keyOf(oldRows[step.before]) == keyOf(newRows[step.after])) {
            const NodeId old = section.rows[step.before].pair.value;
            const std::string_view row = newRows[step.after];
            replaced.emplace_back(old, core::yaml::writtenLike(
                                           tree.node(old), row.substr(row.find(": ") + 2), value));
            continue;
        }
        if (step.kind == Kind::Replace)
            removed.push_back(section.rows[step.before].pair.index);
        added.push_back({std::move(key), core::yaml::NewValue::ofScalar(std::move(value))});
    }
    core::yaml::Editor &edit = editor.editor();
    if (isMap && removed.size() == keys && added.empty()) {
        edit.removePair(editor.mapping(), section.pair->index);
        return;
    }
    for (const std::size_t pair : removed)
        edit.removePair(section.pair->value, pair);
    for (const auto &[node, text] : replaced)
        edit.replaceScalar(node, text);
    if (added.empty())
        return;
    if (isMap)
        for (const core::yaml::NewPair &pair : added)
            edit.appendPair(section.pair->value, pair.key, pair.value);
    else if (section.pair)
        edit.setValue(editor.mapping(), section.pair->index,
                      core::yaml::NewValue::ofMapping(std::move(added)));
    else
        editor.addPair(sectionKey, core::yaml::NewValue::ofMapping(std::move(added)));
}

} // namespace

MobEntry readMobEntry(const Entry &entry, const vocabulary::Profile &profile) {
    Binding binding;
    return Reader(entry, profile).read(binding);
}

core::yaml::EntryEdits mobEntryEdits(const Entry &entry, const MobSheet &sheet,
                                     std::string_view entityTypeKey,
                                     const vocabulary::Profile &profile) {
    const core::TargetServer target = profile.plugin;
    Binding binding;
    const MobEntry opened = Reader(entry, profile).read(binding);
    const MobSheet &before = opened.sheet;
    core::yaml::EntryEditor editor(entry);
    core::ValueWriter writer;

    if (sheet.identifier != before.identifier) {
        std::string fresh;
        writer.identifier(fresh, "怪物编号", sheet.identifier);
        editor.rename({sheet.identifier, fresh});
    }
    const std::string_view typed = sheet.entityType.empty() ? entityTypeKey : sheet.entityType;
    if (!sameEntityType(typed, opened.entityTypeKey, profile)) {
        const std::string typeKey =
            vocabulary::writtenName(vocabulary::List::EntityTypes, typed, profile, "怪物类型").name;
        std::string fresh;
        writer.text(fresh, "怪物类型", typeKey);
        editor.setScalar(binding.type, "Type", {typeKey, fresh});
    }
    if (sheet.displayName != before.displayName) {
        std::string fresh;
        writer.quoted(fresh, "怪物名称", sheet.displayName);
        editor.setScalar(binding.display, "Display", {sheet.displayName, fresh});
    }
    const std::pair<const std::string MobSheet::*,
                    std::pair<std::string_view, std::optional<Pair> *>>
        numbers[] = {{&MobSheet::health, {"Health", &binding.health}},
                     {&MobSheet::damage, {"Damage", &binding.damage}}};
    for (const auto &[field, key] : numbers) {
        if (sheet.*field == before.*field)
            continue;
        std::string fresh;
        // An emptied field takes its line; a filled one must be a number.
        if (!(sheet.*field).empty())
            writer.decimal(fresh, key.first == "Health" ? "怪物血量" : "怪物伤害", sheet.*field);
        editor.setScalar(*key.second, key.first, {sheet.*field, fresh});
    }

    for (const ListField &field : listFields) {
        std::vector<std::size_t> shownBefore, shownAfter;
        const std::vector<std::string> oldTexts =
            fileOrder(rowsOf(before, field.key), field, target, &shownBefore);
        const std::vector<core::ListEntry> &rows = rowsOf(sheet, field.key);
        const std::vector<std::string> newTexts = fileOrder(rows, field, target, &shownAfter);
        if (oldTexts == newTexts)
            continue;
        std::vector<Written> written;
        for (std::size_t i = 0; i < newTexts.size(); ++i) {
            std::string value = newTexts[i];
            if (value.starts_with(field.marker))
                value.erase(0, field.marker.size());
            const core::Place place = core::Place::row(field.place, shownAfter[i]);
            const bool raw = rows[shownAfter[i]].tag & core::rawRowTag;
            // AI entries in the form and under the names the profile's plugin reads.
            if (!raw && field.key.starts_with("AI"))
                value = aiEntryFor(value,
                                   field.key == "AIGoalSelectors" ? vocabulary::AiList::Goals
                                                                  : vocabulary::AiList::Targets,
                                   target, {})
                            .text;
            std::string fresh;
            if (raw)
                fresh = std::string(value);
            else if (field.key == "KillMessages")
                writer.quoted(fresh, place, value);
            else
                writer.text(fresh, place, value);
            written.push_back({std::move(value), std::move(fresh)});
        }
        editor.setList((binding.*field.binding).pair, field.key, oldTexts, newTexts, written);
    }

    writeEquipment(entry, binding, before, sheet, target, writer, editor);
    for (const auto &[key, section] : optionSections)
        writeOptions(entry, key, binding.*section, sheet, profile, writer, editor);
    if (writer.refused())
        return {{}, writer.warning()};
    return editor.finish();
}

MobSheet mergedMobSheet(const MobSheet &base, const MobSheet &mine, const MobSheet &theirs) {
    MobSheet merged = theirs;
    const auto take = [&](auto member) {
        if (mine.*member != base.*member)
            merged.*member = mine.*member;
    };
    take(&MobSheet::identifier);
    take(&MobSheet::entityType);
    take(&MobSheet::displayName);
    take(&MobSheet::health);
    take(&MobSheet::damage);
    take(&MobSheet::dropRows);
    for (const EquipmentSlot &slot : equipmentSlots)
        take(slot.field);
    take(&MobSheet::optionRows);
    take(&MobSheet::killMessageRows);
    take(&MobSheet::aiRows);
    take(&MobSheet::skillRows);
    return merged;
}

} // namespace mob
