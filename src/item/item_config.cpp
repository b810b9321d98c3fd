// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/item_config.h"

#include <algorithm>
#include <array>

#include "core/number.h"
#include "core/table_row.h"
#include "core/text.h"
#include "item/attribute_types.h"
#include "item/banner_patterns.h"
#include "item/config_words.h"
#include "item/potion_effects.h"
#include "vocabulary/attribute_operations.h"
#include "vocabulary/written_name.h"

namespace item {

namespace {

void writeLoreBlock(std::string &out, std::string_view description, core::ValueWriter &writer) {
    // The lines as core::splitCrLfLines gives them, without building each one.
    if (description.empty())
        return;
    out += "  Lore:\r\n";
    std::size_t start = 0;
    for (std::size_t i = 0; start < description.size(); ++i) {
        const std::size_t end = std::min(description.find(core::crlf, start), description.size());
        // Quoted where it would not read back as typed; so is an empty line, which would
        // otherwise read back as null and drop out of the lore.
        writer.listItem(out, core::Place::row("物品描述", i),
                        description.substr(start, end - start));
        start = end + core::crlf.size();
    }
}

// A row under its slot's header, "      KEY: value", the key as the profile names the
// attribute and the operation only where the plugin reads one. The row text carries four
// blanks for the list; there it needs six.
void writeAttributeRow(std::string &out, std::string_view text, const core::Place &place,
                       const vocabulary::Profile &profile, core::ValueWriter &writer) {
    out += "  ";
    const std::size_t colon = text.find(": ");
    if (colon == std::string_view::npos) {
        out += text;
    } else {
        const std::size_t keyStart = text.find_first_not_of(' ');
        out += text.substr(0, keyStart);
        out += vocabulary::writtenName(vocabulary::List::Attributes,
                                       text.substr(keyStart, colon - keyStart), profile, {})
                   .name;
        out += ": ";
        // An empty value stays empty.
        if (colon + 2 < text.size())
            out += attributeValue(text.substr(colon + 2), place, profile.plugin, writer);
    }
    out += "\r\n";
}

// The rows of the list in the target's order: its place in the list as shown for each.
std::vector<std::size_t> fileOrder(std::size_t rows, core::TargetServer target) {
    std::vector<std::size_t> order(rows);
    for (std::size_t i = 0; i < rows; ++i)
        order[i] = core::listsBottomUp(target) ? rows - 1 - i : i;
    return order;
}

// The rows grouped by slot straight into out: one walk over the rows for each slot they use.
// A refusal names the first row in that order.
void writeAttributeBlock(std::string &out, const std::vector<core::ListEntry> &rows,
                         const vocabulary::Profile &profile, core::ValueWriter &writer) {
    const core::TargetServer target = profile.plugin;
    const std::vector<std::size_t> order = fileOrder(rows.size(), target);
    std::vector<std::size_t> slots;
    for (const std::size_t i : order)
        if (const int tag = rows[i].tag; core::tableRow(attributeSlots, tag) &&
                                         std::ranges::find(slots, std::size_t(tag)) == slots.end())
            slots.push_back(std::size_t(tag));
    if (core::listsBottomUp(target))
        std::ranges::sort(slots);
    if (!slots.empty())
        out += "  Attributes:\r\n";
    for (const std::size_t slot : slots) {
        out += "    ";
        out += attributeSlots[slot].key;
        out += ":\r\n";
        for (const std::size_t i : order)
            if (static_cast<std::size_t>(rows[i].tag) == slot)
                writeAttributeRow(out, rows[i].text, core::Place::row("物品属性列表", i), profile,
                                  writer);
    }
}

void writeEnchantmentBlock(std::string &out, const std::vector<core::ListEntry> &rows,
                           const vocabulary::Profile &profile, core::ValueWriter &writer) {
    if (rows.empty())
        return;
    // MythicMobs 4 reads "KEY:level"; the current documentation writes "KEY level".
    const std::string_view separator = profile.plugin == core::TargetServer::Mm4 ? ":" : " ";
    out += "  Enchantments:\r\n";
    for (const std::size_t i : fileOrder(rows.size(), profile.plugin)) {
        out += "  - ";
        const std::size_t entry = out.size();
        out +=
            vocabulary::writtenName(vocabulary::List::Enchantments, rows[i].text, profile, {}).name;
        out += separator;
        core::appendInteger(out, rows[i].tag);
        writer.composedText(out, entry, core::Place::row("物品附魔列表", i));
        out += "\r\n";
    }
}

// Enough for the usual rows, so that a long list is written without moving the text.
std::size_t expectedSize(const ItemSheet &sheet) {
    std::size_t size = 512 + sheet.description.size() * 2;
    for (const auto *rows : {&sheet.attributeRows, &sheet.enchantmentRows, &sheet.potionEffectRows,
                             &sheet.bannerLayerRows})
        for (const core::ListEntry &row : *rows)
            size += row.text.size() + 16;
    return size;
}

} // namespace

std::string buildLoreBlock(std::string_view description, core::ValueWriter &writer) {
    std::string out;
    writeLoreBlock(out, description, writer);
    return out;
}

std::string buildAttributeBlock(const std::vector<core::ListEntry> &rows,
                                const vocabulary::Profile &profile, core::ValueWriter &writer) {
    std::string out;
    writeAttributeBlock(out, rows, profile, writer);
    return out;
}

std::string buildEnchantmentBlock(const std::vector<core::ListEntry> &rows,
                                  const vocabulary::Profile &profile, core::ValueWriter &writer) {
    std::string out;
    writeEnchantmentBlock(out, rows, profile, writer);
    return out;
}

std::string attributeValue(std::string_view value, const core::Place &place,
                           core::TargetServer plugin, core::ValueWriter &writer) {
    std::string out;
    const std::size_t blank = value.rfind(' ');
    if (blank != std::string_view::npos &&
        vocabulary::findAttributeOperation(value.substr(blank + 1))) {
        writer.number(out, place, value.substr(0, blank));
        // MythicMobs 4 knows no operation: it would read the value as no number.
        if (!vocabulary::attributeOperations(plugin).empty())
            out += value.substr(blank);
        return out;
    }
    writer.number(out, place, value);
    return out;
}

std::string_view dataKey(core::TargetServer plugin) {
    return plugin == core::TargetServer::Mm4 ? "Data" : "Durability";
}

ItemGeneration generateItemConfig(const ItemSheet &sheet, const vocabulary::Profile &profile) {
    ItemGeneration result;
    if (sheet.identifier.empty()) {
        result.warning = emptyIdentifierWarning;
        return result;
    }
    core::ValueWriter writer;
    std::string out;
    out.reserve(expectedSize(sheet));
    writer.identifier(out, "物品编号", sheet.identifier);
    // Empty fields stay without a value, so the item keeps the plugin's default.
    out += ":\r\n  Id: ";
    if (!sheet.material.empty())
        writer.text(out, "物品种类", sheet.material);
    // MythicMobs 4 always had the line; MythicMobs 5 reads Durability, and only when filled.
    if (profile.plugin == core::TargetServer::Mm4 || !sheet.dataValue.empty()) {
        out += "\r\n  ";
        out += dataKey(profile.plugin);
        out += ": ";
        if (!sheet.dataValue.empty())
            writer.decimal(out, "物品耐久", sheet.dataValue);
    }
    out += "\r\n  Display: ";
    if (!sheet.displayName.empty())
        writer.text(out, "物品名称", sheet.displayName);
    out += "\r\n";
    writeLoreBlock(out, sheet.description, writer);
    out += "\r\n";
    writeAttributeBlock(out, sheet.attributeRows, profile, writer);
    out += "\r\n";
    writeEnchantmentBlock(out, sheet.enchantmentRows, profile, writer);
    // Each of these is empty without rows, so a sheet that fills none of them is written as
    // before they existed.
    out += buildPotionEffectBlock(sheet.potionEffectRows, profile);
    out += buildBannerLayerBlock(sheet.bannerLayerRows, profile);
    out += buildColourOptionsBlock(sheet.potionColour);
    if (writer.refused()) {
        result.warning = writer.warning();
        return result;
    }
    result.text = std::move(out);
    return result;
}

std::string ignoredSectionsQuestion(const ItemSheet &sheet) {
    std::string ignored;
    if (!sheet.potionEffectRows.empty() && !takesPotionEffects(sheet.material))
        ignored += "物品种类“" + sheet.material + "”不是药水或药箭，游戏会忽略药水数据。\n";
    if (!sheet.bannerLayerRows.empty() && !takesBannerLayers(sheet.material))
        ignored += "物品种类“" + sheet.material + "”不是旗帜或盾牌，游戏会忽略旗帜数据。\n";
    return ignored.empty() ? std::string() : ignored + "仍然生成配置吗？";
}

std::vector<std::string> itemSheetNotes(const ItemSheet &sheet, const vocabulary::Profile &profile,
                                        const ItemSheet *before) {
    std::vector<std::string> notes;
    const auto add = [&notes](std::string note) {
        if (!note.empty())
            notes.push_back(std::move(note));
    };
    if (!before || before->material != sheet.material)
        add(vocabulary::unknownNameNote(vocabulary::List::Materials, sheet.material, profile,
                                        "物品种类"));
    const auto isNew = [](const std::vector<core::ListEntry> *rows, const core::ListEntry &row) {
        return !rows || std::ranges::find(*rows, row) == rows->end();
    };
    for (std::size_t i = 0; i < sheet.attributeRows.size(); ++i) {
        const core::ListEntry &row = sheet.attributeRows[i];
        if (row.text.find(": ") != std::string::npos &&
            isNew(before ? &before->attributeRows : nullptr, row))
            add(vocabulary::writtenName(vocabulary::List::Attributes, attributeKeyOf(row.text),
                                        profile, core::rowPlace("物品属性列表", i))
                    .note);
    }
    for (std::size_t i = 0; i < sheet.enchantmentRows.size(); ++i) {
        const core::ListEntry &row = sheet.enchantmentRows[i];
        if (!(row.tag & core::rawRowTag) && isNew(before ? &before->enchantmentRows : nullptr, row))
            add(vocabulary::writtenName(vocabulary::List::Enchantments, row.text, profile,
                                        core::rowPlace("物品附魔列表", i))
                    .note);
    }
    const struct {
        const std::vector<core::ListEntry> ItemSheet::*rows;
        vocabulary::List list;
        std::size_t word; // of the row's line that names the term
        std::string_view place;
    } named[] = {
        {&ItemSheet::potionEffectRows, vocabulary::List::PotionEffects, 0, "药水效果列表"},
        {&ItemSheet::bannerLayerRows, vocabulary::List::BannerPatterns, 1, "旗帜图案列表"}};
    for (const auto &[rows, list, word, place] : named) {
        const std::vector<core::ListEntry> &shown = sheet.*rows;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const std::vector<std::string_view> words = splitWords(shown[i].text);
            if ((shown[i].tag & core::rawRowTag) || words.size() <= word ||
                !isNew(before ? &(before->*rows) : nullptr, shown[i]))
                continue;
            add(vocabulary::writtenName(list, words[word], profile, core::rowPlace(place, i)).note);
        }
    }
    return notes;
}

std::vector<core::NamedText> itemSheetTexts(const ItemSheet &sheet) {
    std::vector<core::NamedText> texts = {
        {"物品编号", sheet.identifier},
        {"物品种类", sheet.material},
        {"物品耐久", sheet.dataValue},
        {"物品名称", sheet.displayName},
    };
    // The lines are the description's own bytes between the CR LF pairs.
    const std::string_view description = sheet.description;
    std::size_t start = 0;
    int number = 1;
    for (const std::string &line : core::splitCrLfLines(description)) {
        texts.push_back({"物品描述第" + std::to_string(number++) + "行",
                         description.substr(start, line.size())});
        start += line.size() + core::crlf.size();
    }
    core::addRowTexts(texts, "物品属性列表", sheet.attributeRows);
    core::addRowTexts(texts, "物品附魔列表", sheet.enchantmentRows);
    return texts;
}

} // namespace item
