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
#include "item/potion_effects.h"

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

// A row under its slot's header. The row text carries four blanks for the list; there it
// needs six.
void writeAttributeRow(std::string &out, std::string_view text, const core::Place &place,
                       core::ValueWriter &writer) {
    out += "  ";
    const std::size_t colon = text.find(": ");
    if (colon == std::string_view::npos) {
        out += text;
    } else {
        // The key and its blank as composed; an empty value stays empty.
        out += text.substr(0, colon + 2);
        if (colon + 2 < text.size())
            writer.number(out, place, text.substr(colon + 2));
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
                         core::TargetServer target, core::ValueWriter &writer) {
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
                writeAttributeRow(out, rows[i].text, core::Place::row("物品属性列表", i), writer);
    }
}

void writeEnchantmentBlock(std::string &out, const std::vector<core::ListEntry> &rows,
                           core::TargetServer target, core::ValueWriter &writer) {
    if (rows.empty())
        return;
    // MythicMobs 4 reads "KEY:level"; the current documentation writes "KEY level".
    const std::string_view separator = target == core::TargetServer::Mm4 ? ":" : " ";
    out += "  Enchantments:\r\n";
    for (const std::size_t i : fileOrder(rows.size(), target)) {
        out += "  - ";
        const std::size_t entry = out.size();
        out += rows[i].text;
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

std::string buildAttributeBlock(const std::vector<core::ListEntry> &rows, core::TargetServer target,
                                core::ValueWriter &writer) {
    std::string out;
    writeAttributeBlock(out, rows, target, writer);
    return out;
}

std::string buildEnchantmentBlock(const std::vector<core::ListEntry> &rows,
                                  core::TargetServer target, core::ValueWriter &writer) {
    std::string out;
    writeEnchantmentBlock(out, rows, target, writer);
    return out;
}

ItemGeneration generateItemConfig(const ItemSheet &sheet, core::TargetServer target) {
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
    out += "\r\n  Data: ";
    if (!sheet.dataValue.empty())
        writer.number(out, "物品耐久", sheet.dataValue);
    out += "\r\n  Display: ";
    if (!sheet.displayName.empty())
        writer.text(out, "物品名称", sheet.displayName);
    out += "\r\n";
    writeLoreBlock(out, sheet.description, writer);
    out += "\r\n";
    writeAttributeBlock(out, sheet.attributeRows, target, writer);
    out += "\r\n";
    writeEnchantmentBlock(out, sheet.enchantmentRows, target, writer);
    // Each of these is empty without rows, so a sheet that fills none of them is written as
    // before they existed.
    out += buildPotionEffectBlock(sheet.potionEffectRows, target);
    out += buildBannerLayerBlock(sheet.bannerLayerRows, target);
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
