// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/item_entry.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/number.h"
#include "core/text.h"
#include "core/value_writer.h"
#include "item/attribute_types.h"
#include "item/banner_patterns.h"
#include "item/enchantment_types.h"
#include "item/item_config.h"
#include "item/potion_effects.h"
#include "vocabulary/attribute_operations.h"
#include "vocabulary/written_name.h"

namespace item {
namespace {

using core::yaml::Entry;
using core::yaml::NodeId;
using core::yaml::NodeKind;
using core::yaml::Pair;
using core::yaml::Tree;
using core::yaml::Written;

// The slot of an attribute section key; old files misspell Legs.
int slotOf(std::string_view key) {
    if (core::yaml::equalIgnoringCase(key, "Leags"))
        return 5;
    for (std::size_t i = 0; i < attributeSlots.size(); ++i)
        if (core::yaml::equalIgnoringCase(attributeSlots[i].key, key))
            return static_cast<int>(i);
    return -1;
}

// A name of a list in the profile's spelling when the profile offers it, else as written.
std::string listedName(vocabulary::List list, std::string_view name,
                       const vocabulary::Profile &profile) {
    return vocabulary::writtenName(list, name, profile, {}).name;
}

bool isNullScalar(const Tree &tree, std::string_view text, NodeId id) {
    const core::yaml::Node &node = tree.node(id);
    const std::string_view value = tree.scalar(text, id);
    return node.kind == NodeKind::Scalar &&
           (node.empty ||
            (node.style == core::yaml::Style::Plain &&
             (value == "~" || value == "null" || value == "Null" || value == "NULL")));
}

// A list the sheet shows: its key, and each item's row text as the sheet compares rows.
struct ListBinding {
    std::optional<Pair> pair; // a list, or a key without a value
    std::vector<std::string> rows;
};

// One slot's attributes: the section that holds them and its rows.
struct AttributeSection {
    Pair pair;     // the slot's key and its mapping
    NodeId parent; // the Attributes mapping, or the entry's own for an old file
    struct Row {
        std::string text;
        Pair pair;
    };
    std::vector<Row> rows; // in the order of the file
};

struct Binding {
    std::optional<Pair> id, data, display; // data: Data, or Durability
    ListBinding lore, enchantments, potionEffects, bannerLayers;
    std::optional<Pair> attributes; // the Attributes mapping, or a key without a value
    std::array<std::optional<AttributeSection>, attributeSlots.size()> sections;
    std::optional<Pair> options; // a mapping, or a key without a value
    std::optional<Pair> colour;
};

// An enchantment row as the sheet compares it: its key and level, or a raw line.
std::string enchantmentIdentity(const core::ListEntry &row) {
    if (row.tag & core::rawRowTag)
        return row.text;
    return row.text + '\x1F' + std::to_string(row.tag);
}

class Reader {
  public:
    Reader(const Entry &entry, const vocabulary::Profile &profile)
        : entry_(entry), text_(entry.text), tree_(*entry.tree), profile_(profile) {}

    ItemEntry read(Binding &binding) {
        ItemEntry item;
        item.sheet.identifier = std::string(tree_.scalar(text_, entry_.key));
        if (!entry_.hasMapping()) {
            if (!isNullScalar(tree_, text_, entry_.value))
                item.others.emplace_back(core::yaml::sourceLines(text_, tree_.node(entry_.key),
                                                                 tree_.node(entry_.value)));
            return item;
        }
        pairs_ = core::yaml::pairsOf(text_, tree_, entry_.mapping());
        used_.assign(pairs_.size(), false);
        bindScalar("Id", binding.id, item.sheet.material);
        bindScalar("Data", binding.data, item.sheet.dataValue);
        if (!binding.data)
            bindScalar("Durability", binding.data, item.sheet.dataValue);
        bindScalar("Display", binding.display, item.sheet.displayName);
        readLore(binding, item);
        readAttributes(binding, item);
        readLines("Enchantments", binding.enchantments, [&](const NodeId node) {
            std::optional<core::ListEntry> row;
            if (tree_.node(node).kind == NodeKind::Scalar)
                row = enchantmentRowOf(tree_.scalar(text_, node), profile_);
            if (!row)
                row = core::ListEntry{std::string(core::yaml::sourceText(text_, tree_.node(node))),
                                      core::rawRowTag};
            // Shown newest first where the target's lists go bottom up.
            if (core::listsBottomUp(profile_.plugin))
                item.sheet.enchantmentRows.insert(item.sheet.enchantmentRows.begin(), *row);
            else
                item.sheet.enchantmentRows.push_back(*row);
            return enchantmentIdentity(*row);
        });
        readLines("PotionEffects", binding.potionEffects, [&](const NodeId node) {
            std::optional<core::ListEntry> row;
            if (tree_.node(node).kind == NodeKind::Scalar)
                row = potionEffectRowFromLine(tree_.scalar(text_, node), profile_);
            if (!row)
                row = rawRow(node);
            item.sheet.potionEffectRows.push_back(*row);
            return row->text;
        });
        readLines("BannerLayers", binding.bannerLayers, [&](const NodeId node) {
            std::optional<core::ListEntry> row;
            if (tree_.node(node).kind == NodeKind::Scalar)
                row = bannerLayerRowFromLine(tree_.scalar(text_, node), profile_);
            if (!row)
                row = rawRow(node);
            item.sheet.bannerLayerRows.push_back(*row);
            return row->text;
        });
        readOptions(binding, item);
        for (std::size_t i = 0; i < pairs_.size(); ++i)
            if (!used_[i])
                item.others.emplace_back(core::yaml::sourceLines(
                    text_, tree_.node(pairs_[i].keyNode), tree_.node(pairs_[i].value)));
        return item;
    }

  private:
    core::ListEntry rawRow(NodeId node) const {
        return {std::string(core::yaml::sourceText(text_, tree_.node(node))), core::rawRowTag};
    }

    static std::optional<core::ListEntry> enchantmentRowOf(std::string_view line,
                                                           const vocabulary::Profile &profile) {
        const std::size_t cut = line.find_last_of(": ");
        if (cut == std::string_view::npos || cut == 0)
            return std::nullopt;
        const std::string_view level = line.substr(cut + 1);
        if (level.empty() || level.size() > 5 ||
            level.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return core::ListEntry{
            listedName(vocabulary::List::Enchantments, line.substr(0, cut), profile),
            std::stoi(std::string(level))};
    }

    void bindScalar(std::string_view key, std::optional<Pair> &pair, std::string &field) {
        const std::optional<Pair> found = core::yaml::lastPair(pairs_, key);
        if (!found || tree_.node(tree_.target(found->value)).kind != NodeKind::Scalar)
            return;
        pair = found;
        used_[found->index] = true;
        field = std::string(tree_.scalar(text_, found->value));
    }

    // A list's items, each read into its row; a key without a value is an empty list.
    template <class ReadItem>
    void readLines(std::string_view key, ListBinding &list, ReadItem readItem) {
        const std::optional<Pair> found = core::yaml::lastPair(pairs_, key);
        if (!found)
            return;
        if (tree_.node(found->value).kind == NodeKind::Sequence) {
            for (const NodeId item : tree_.children(found->value))
                list.rows.push_back(readItem(item));
        } else if (!isNullScalar(tree_, text_, found->value)) {
            return;
        }
        list.pair = found;
        used_[found->index] = true;
    }

    void readLore(Binding &binding, ItemEntry &item) {
        const std::optional<Pair> found = core::yaml::lastPair(pairs_, "Lore");
        if (!found)
            return;
        if (tree_.node(found->value).kind == NodeKind::Sequence) {
            const std::vector<NodeId> lines = tree_.children(found->value);
            // A line the description cannot hold (a list in the lore) keeps the lore as it is.
            if (std::ranges::any_of(
                    lines, [&](NodeId line) { return tree_.node(line).kind != NodeKind::Scalar; }))
                return;
            for (std::size_t i = 0; i < lines.size(); ++i) {
                binding.lore.rows.emplace_back(tree_.scalar(text_, lines[i]));
                item.sheet.description += (i > 0 ? "\r\n" : "") + binding.lore.rows.back();
            }
        } else if (!isNullScalar(tree_, text_, found->value)) {
            return;
        }
        binding.lore.pair = found;
        used_[found->index] = true;
    }

    // Sections under Attributes, or, in old files, straight under the entry; of two sections of
    // one slot, the one the server reads.
    void readAttributes(Binding &binding, ItemEntry &item) {
        if (const std::optional<Pair> found = core::yaml::lastPair(pairs_, "Attributes")) {
            const NodeKind kind = tree_.node(found->value).kind;
            if (kind == NodeKind::Mapping) {
                binding.attributes = found;
                used_[found->index] = true;
                for (const Pair &section : core::yaml::pairsOf(text_, tree_, found->value))
                    bindSection(binding, section, found->value, item);
            } else if (isNullScalar(tree_, text_, found->value)) {
                binding.attributes = found;
                used_[found->index] = true;
            }
        }
        for (const Pair &pair : pairs_)
            if (slotOf(pair.key) >= 0 &&
                !binding.sections[static_cast<std::size_t>(slotOf(pair.key))] &&
                bindSection(binding, pair, entry_.mapping(), item))
                used_[pair.index] = true;
        // Shown as the generator writes them: where the target's lists go bottom up, slot by
        // slot from the last, each slot's rows from its last; otherwise as the file holds them.
        std::vector<std::size_t> slots;
        for (std::size_t slot = 0; slot < attributeSlots.size(); ++slot)
            if (binding.sections[slot])
                slots.push_back(slot);
        std::ranges::sort(slots, [&](std::size_t a, std::size_t b) {
            return tree_.node(binding.sections[a]->pair.keyNode).begin <
                   tree_.node(binding.sections[b]->pair.keyNode).begin;
        });
        for (const std::size_t slot : slots)
            for (const AttributeSection::Row &row : binding.sections[slot]->rows)
                item.sheet.attributeRows.push_back({row.text, static_cast<int>(slot)});
        if (core::listsBottomUp(profile_.plugin)) {
            std::ranges::stable_sort(item.sheet.attributeRows, {}, &core::ListEntry::tag);
            std::ranges::reverse(item.sheet.attributeRows);
        }
    }

    bool bindSection(Binding &binding, const Pair &section, NodeId parent, ItemEntry &item) {
        const int slot = slotOf(section.key);
        if (slot < 0 || tree_.node(section.value).kind != NodeKind::Mapping)
            return false;
        AttributeSection bound{section, parent, {}};
        for (const Pair &attribute : core::yaml::pairsOf(text_, tree_, section.value)) {
            if (tree_.node(attribute.value).kind != NodeKind::Scalar) {
                item.others.push_back(core::yaml::underKey(
                    section.key, core::yaml::sourceLines(text_, tree_.node(attribute.keyNode),
                                                         tree_.node(attribute.value))));
                continue;
            }
            bound.rows.push_back(
                {"    " + listedName(vocabulary::List::Attributes, attribute.key, profile_) + ": " +
                     std::string(tree_.scalar(text_, attribute.value)),
                 attribute});
        }
        binding.sections[static_cast<std::size_t>(slot)] = std::move(bound);
        return true;
    }

    void readOptions(Binding &binding, ItemEntry &item) {
        const std::optional<Pair> found = core::yaml::lastPair(pairs_, "Options");
        if (!found)
            return;
        if (tree_.node(found->value).kind != NodeKind::Mapping) {
            if (isNullScalar(tree_, text_, found->value)) {
                binding.options = found;
                used_[found->index] = true;
            }
            return;
        }
        binding.options = found;
        used_[found->index] = true;
        const std::vector<Pair> options = core::yaml::pairsOf(text_, tree_, found->value);
        const std::optional<Pair> colour = core::yaml::lastPair(options, "Color");
        if (colour && tree_.node(colour->value).kind == NodeKind::Scalar)
            if ((item.sheet.potionColour = parseRgbColour(tree_.scalar(text_, colour->value))))
                binding.colour = colour;
        for (const Pair &option : options)
            if (!binding.colour || option.index != binding.colour->index)
                item.others.push_back(core::yaml::underKey(
                    found->key, core::yaml::sourceLines(text_, tree_.node(option.keyNode),
                                                        tree_.node(option.value))));
    }

    const Entry &entry_;
    std::string_view text_;
    const Tree &tree_;
    const vocabulary::Profile &profile_;
    std::vector<Pair> pairs_;
    std::vector<bool> used_;
};

// One slot's rows written into its section: values replaced, keys removed and added; a section
// left without keys goes, and so does an Attributes left without sections.
class AttributeWriter {
  public:
    AttributeWriter(const Entry &entry, const Binding &binding, const vocabulary::Profile &profile,
                    core::ValueWriter &writer, core::yaml::EntryEditor &editor)
        : entry_(entry), binding_(binding), profile_(profile),
          bottomUp_(core::listsBottomUp(profile.plugin)), writer_(writer), editor_(editor) {}

    void write(const ItemSheet &before, const ItemSheet &sheet) {
        // What becomes of each slot whose rows changed, before anything is written: a section
        // that loses all its keys goes whole, and so does an Attributes that loses all its
        // sections.
        struct Plan {
            const AttributeSection *section;
            std::vector<std::size_t> removed;
            std::vector<std::pair<NodeId, std::string>> replaced;
            std::vector<core::yaml::NewPair> added;
            bool emptied = false;
        };
        std::vector<Plan> plans;
        std::vector<core::yaml::NewPair> newSections;
        for (std::size_t slot = 0; slot < attributeSlots.size(); ++slot) {
            const std::vector<std::string> oldRows = rowsOf(before, slot, nullptr);
            std::vector<std::size_t> shown;
            const std::vector<std::string> newRows = rowsOf(sheet, slot, &shown);
            if (oldRows == newRows)
                continue;
            const auto &section = binding_.sections[slot];
            Plan plan{section ? &*section : nullptr, {}, {}, {}};
            for (const core::yaml::ListStep &step : core::yaml::alignLists(oldRows, newRows)) {
                using Kind = core::yaml::ListStep::Kind;
                if (step.kind == Kind::Keep)
                    continue;
                if (step.kind == Kind::Remove) {
                    plan.removed.push_back(section->rows[step.before].pair.index);
                    continue;
                }
                auto [key, value] = attributePair(newRows[step.after], shown[step.after]);
                if (step.kind == Kind::Replace &&
                    sameAttribute(keyOf(oldRows[step.before]), keyOf(newRows[step.after]))) {
                    const NodeId old = section->rows[step.before].pair.value;
                    const std::string_view row = newRows[step.after];
                    plan.replaced.emplace_back(
                        old, core::yaml::writtenLike(entry_.tree->node(old),
                                                     row.substr(row.find(": ") + 2), value));
                    continue;
                }
                if (step.kind == Kind::Replace)
                    plan.removed.push_back(section->rows[step.before].pair.index);
                plan.added.push_back(
                    {std::move(key), core::yaml::NewValue::ofScalar(std::move(value))});
            }
            if (!section) {
                newSections.push_back({std::string(attributeSlots[slot].key),
                                       core::yaml::NewValue::ofMapping(std::move(plan.added))});
                continue;
            }
            plan.emptied =
                plan.removed.size() == entry_.tree->node(section->pair.value).children / 2 &&
                plan.added.empty();
            plans.push_back(std::move(plan));
        }
        const auto &attributes = binding_.attributes;
        const bool isMap =
            attributes && entry_.tree->node(attributes->value).kind == NodeKind::Mapping;
        const std::size_t emptiedUnder =
            static_cast<std::size_t>(std::ranges::count_if(plans, [&](const Plan &plan) {
                return plan.emptied && isMap && plan.section->parent == attributes->value;
            }));
        const bool attributesGo = isMap && newSections.empty() && emptiedUnder > 0 &&
                                  emptiedUnder == entry_.tree->node(attributes->value).children / 2;
        core::yaml::Editor &edit = editor_.editor();
        if (attributesGo)
            edit.removePair(editor_.mapping(), attributes->index);
        for (const Plan &plan : plans) {
            if (plan.emptied) {
                if (!attributesGo || plan.section->parent != attributes->value)
                    edit.removePair(plan.section->parent, plan.section->pair.index);
                continue;
            }
            for (const std::size_t pair : plan.removed)
                edit.removePair(plan.section->pair.value, pair);
            for (const auto &[node, text] : plan.replaced)
                edit.replaceScalar(node, text);
            for (const core::yaml::NewPair &pair : plan.added)
                edit.appendPair(plan.section->pair.value, pair.key, pair.value);
        }
        if (newSections.empty())
            return;
        if (isMap)
            for (const core::yaml::NewPair &section : newSections)
                edit.appendPair(attributes->value, section.key, section.value);
        else if (attributes)
            edit.setValue(editor_.mapping(), attributes->index,
                          core::yaml::NewValue::ofMapping(std::move(newSections)));
        else
            editor_.addPair("Attributes", core::yaml::NewValue::ofMapping(std::move(newSections)));
    }

  private:
    // A slot's rows in the order of the file, the target's (core::listsBottomUp).
    std::vector<std::string> rowsOf(const ItemSheet &sheet, std::size_t slot,
                                    std::vector<std::size_t> *shown) const {
        std::vector<std::string> rows;
        const std::size_t count = sheet.attributeRows.size();
        for (std::size_t n = 0; n < count; ++n) {
            const std::size_t i = bottomUp_ ? count - 1 - n : n;
            if (static_cast<std::size_t>(sheet.attributeRows[i].tag) != slot)
                continue;
            rows.push_back(sheet.attributeRows[i].text);
            if (shown)
                shown->push_back(i);
        }
        return rows;
    }

    // A value changed under another spelling of its attribute stays under the file's key.
    bool sameAttribute(std::string_view a, std::string_view b) const {
        const vocabulary::Term *term = vocabulary::find(vocabulary::List::Attributes, a, profile_);
        return a == b ||
               (term && term == vocabulary::find(vocabulary::List::Attributes, b, profile_));
    }

    static std::string_view keyOf(std::string_view row) {
        row.remove_prefix(std::min(row.find_first_not_of(' '), row.size()));
        return row.substr(0, row.find(": "));
    }

    // The key as the profile names the attribute; the value, with its operation where the
    // plugin reads one.
    std::pair<std::string, std::string> attributePair(std::string_view row, std::size_t shown) {
        const core::Place place = core::Place::row("物品属性列表", shown);
        const std::string key = listedName(vocabulary::List::Attributes, keyOf(row), profile_);
        std::string value;
        if (const std::size_t colon = row.find(": "); colon != std::string_view::npos)
            value = attributeValue(row.substr(colon + 2), place, profile_.plugin, writer_);
        return {key, value};
    }

    const Entry &entry_;
    const Binding &binding_;
    const vocabulary::Profile &profile_;
    bool bottomUp_;
    core::ValueWriter &writer_;
    core::yaml::EntryEditor &editor_;
};

void writeColour(const Entry &entry, const Binding &binding, const ItemSheet &before,
                 const ItemSheet &sheet, core::yaml::EntryEditor &editor) {
    if (sheet.potionColour == before.potionColour)
        return;
    core::yaml::Editor &edit = editor.editor();
    const bool isMap =
        binding.options && entry.tree->node(binding.options->value).kind == NodeKind::Mapping;
    if (!sheet.potionColour) {
        if (isMap && entry.tree->node(binding.options->value).children == 2)
            edit.removePair(editor.mapping(), binding.options->index);
        else
            edit.removePair(binding.options->value, binding.colour->index);
        return;
    }
    const std::string colour = formatRgbColour(*sheet.potionColour);
    if (binding.colour)
        edit.replaceScalar(
            binding.colour->value,
            core::yaml::writtenLike(entry.tree->node(binding.colour->value), colour, colour));
    else if (isMap)
        edit.appendPair(binding.options->value, "Color", core::yaml::NewValue::ofScalar(colour));
    else if (binding.options)
        edit.setValue(
            editor.mapping(), binding.options->index,
            core::yaml::NewValue::ofMapping({{"Color", core::yaml::NewValue::ofScalar(colour)}}));
    else
        editor.addPair("Options", core::yaml::NewValue::ofMapping(
                                      {{"Color", core::yaml::NewValue::ofScalar(colour)}}));
}

} // namespace

ItemEntry readItemEntry(const Entry &entry, const vocabulary::Profile &profile) {
    Binding binding;
    return Reader(entry, profile).read(binding);
}

core::yaml::EntryEdits itemEntryEdits(const Entry &entry, const ItemSheet &sheet,
                                      const vocabulary::Profile &profile) {
    const core::TargetServer target = profile.plugin;
    Binding binding;
    const ItemSheet before = Reader(entry, profile).read(binding).sheet;
    core::yaml::EntryEditor editor(entry);
    core::ValueWriter writer;

    if (sheet.identifier != before.identifier) {
        std::string fresh;
        writer.identifier(fresh, "物品编号", sheet.identifier);
        editor.rename({sheet.identifier, fresh});
    }
    const auto scalar = [&](const std::string ItemSheet::*field, std::string_view key,
                            std::optional<Pair> &pair, std::string_view place, bool number) {
        if (sheet.*field == before.*field)
            return;
        std::string fresh;
        if (number && !(sheet.*field).empty())
            writer.decimal(fresh, place, sheet.*field);
        else if (!number)
            writer.text(fresh, place, sheet.*field);
        editor.setScalar(pair, key, {sheet.*field, fresh});
    };
    scalar(&ItemSheet::material, "Id", binding.id, "物品种类", false);
    scalar(&ItemSheet::dataValue, binding.data ? binding.data->key : dataKey(target), binding.data,
           "物品耐久", true);
    scalar(&ItemSheet::displayName, "Display", binding.display, "物品名称", false);

    if (sheet.description != before.description) {
        const std::vector<std::string> lines = core::splitCrLfLines(sheet.description);
        std::vector<Written> written;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::string fresh;
            writer.text(fresh, core::Place::row("物品描述", i), lines[i]);
            written.push_back({lines[i], std::move(fresh)});
        }
        editor.setList(binding.lore.pair, "Lore", binding.lore.rows, lines, written);
    }

    AttributeWriter(entry, binding, profile, writer, editor).write(before, sheet);

    // Enchantments in the target's order, as the generator writes them.
    std::vector<std::string> enchantments;
    std::vector<Written> writtenEnchantments;
    const std::size_t enchantmentCount = sheet.enchantmentRows.size();
    for (std::size_t n = 0; n < enchantmentCount; ++n) {
        const std::size_t i = core::listsBottomUp(target) ? enchantmentCount - 1 - n : n;
        const core::ListEntry &row = sheet.enchantmentRows[i];
        enchantments.push_back(enchantmentIdentity(row));
        std::string line = row.tag & core::rawRowTag
                               ? row.text
                               : listedName(vocabulary::List::Enchantments, row.text, profile) +
                                     (target == core::TargetServer::Mm4 ? ":" : " ") +
                                     std::to_string(row.tag);
        std::string fresh;
        if (row.tag & core::rawRowTag)
            fresh = line;
        else
            writer.text(fresh, core::Place::row("物品附魔列表", i), line);
        writtenEnchantments.push_back({std::move(line), std::move(fresh)});
    }
    if (enchantments != binding.enchantments.rows)
        editor.setList(binding.enchantments.pair, "Enchantments", binding.enchantments.rows,
                       enchantments, writtenEnchantments);

    const auto lines = [&](const std::vector<core::ListEntry> &rows, ListBinding &list,
                           std::string_view key, auto lineFor) {
        std::vector<std::string> texts;
        std::vector<Written> written;
        for (const core::ListEntry &row : rows) {
            texts.push_back(row.text);
            const std::string line =
                row.tag & core::rawRowTag ? row.text : lineFor(row, profile).value_or(row.text);
            written.push_back({line, line});
        }
        if (texts != list.rows)
            editor.setList(list.pair, key, list.rows, texts, written);
    };
    lines(sheet.potionEffectRows, binding.potionEffects, "PotionEffects", potionEffectLine);
    lines(sheet.bannerLayerRows, binding.bannerLayers, "BannerLayers", bannerLayerLine);
    writeColour(entry, binding, before, sheet, editor);

    if (writer.refused())
        return {{}, writer.warning()};
    return editor.finish();
}

ItemSheet mergedItemSheet(const ItemSheet &base, const ItemSheet &mine, const ItemSheet &theirs) {
    ItemSheet merged = theirs;
    const auto take = [&](auto member) {
        if (mine.*member != base.*member)
            merged.*member = mine.*member;
    };
    take(&ItemSheet::identifier);
    take(&ItemSheet::material);
    take(&ItemSheet::dataValue);
    take(&ItemSheet::displayName);
    take(&ItemSheet::description);
    take(&ItemSheet::attributeRows);
    take(&ItemSheet::enchantmentRows);
    take(&ItemSheet::potionEffectRows);
    take(&ItemSheet::bannerLayerRows);
    take(&ItemSheet::potionColour);
    return merged;
}

} // namespace item
