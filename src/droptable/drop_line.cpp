// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "droptable/drop_line.h"

#include <algorithm>
#include <vector>

#include "core/yaml_scalar.h"
#include "droptable/drop_types.h"
#include "skill/line_values.h"

namespace droptable {
namespace {

using mob::RowOutcome;

constexpr std::string_view amountField = "掉落数量";
constexpr std::string_view chanceField = "掉落几率";

bool isWholeNumber(std::string_view text) {
    return skill::isInteger(text) && text.front() != '-' && text.front() != '+';
}

bool isAmountBound(std::string_view text, bool whole) {
    return whole ? isWholeNumber(text) : skill::isUnsignedDecimal(text);
}

// A name the line writes as one word: no blank, quote or brace.
std::string writeName(std::string_view typed, std::string_view field, std::string &written) {
    if (core::holdsUnwritableCharacter(typed))
        return std::string(field) + "含有换行、制表符等控制字符或无效字符！";
    std::string_view name = typed;
    while (!name.empty() && name.front() == ' ')
        name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ')
        name.remove_suffix(1);
    if (name.empty())
        return "请填写" + std::string(field) + "！";
    if (name.find_first_of(" \"{}") != std::string_view::npos ||
        name.find("\u3000") != std::string_view::npos)
        return std::string(field) + "不能含空格、双引号或花括号！";
    written = name;
    return {};
}

bool isMaterialSpelling(std::string_view name) {
    const bool upper = std::ranges::all_of(
        name, [](char c) { return (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'; });
    const bool lower = std::ranges::all_of(
        name, [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
    return !name.empty() && (upper || lower);
}

DropLine freeLine(std::string_view text) {
    return DropLine{.freeText = std::string(text)};
}

} // namespace

bool isDropAmount(std::string_view text, bool whole) {
    std::size_t joint = text.find("to");
    std::size_t jointSize = 2;
    if (joint == std::string_view::npos) {
        joint = text.find('-');
        jointSize = 1;
    }
    if (joint == std::string_view::npos)
        return isAmountBound(text, whole);
    const std::string_view lower = text.substr(0, joint);
    const std::string_view upper = text.substr(joint + jointSize);
    return isAmountBound(lower, whole) && isAmountBound(upper, whole) &&
           skill::compareDecimals(lower, upper) < 0;
}

bool isDropChance(std::string_view text) {
    if (!text.empty() && text.back() == '%') {
        const std::string_view percent = text.substr(0, text.size() - 1);
        return skill::isUnsignedDecimal(percent) && skill::compareDecimals(percent, "100") <= 0;
    }
    return skill::isFraction(text);
}

RowOutcome composeDropLine(const DropLine &line, core::TargetServer target) {
    if (!line.type) {
        std::string text;
        if (std::string warning = skill::writeFreeText(line.freeText, "自定义掉落", text);
            !warning.empty())
            return RowOutcome::warn(warning);
        return RowOutcome::add(std::move(text));
    }
    if (*line.type >= dropTypes.size())
        return RowOutcome::nothing();
    const DropType &type = dropTypes[*line.type];
    const bool mm4 = target == core::TargetServer::Mm4;
    if (mm4 && !type.readByMm4)
        return RowOutcome::warn("掉落类型“" + std::string(type.caption) +
                                "”需要 MythicMobs 5，目标服务器为 MythicMobs 4 时不能使用！");

    std::string text(type.key);
    std::string braces;
    bool outOfRange = false;
    if (std::string warning =
            skill::writeParameters(line.attributes, type.attributes, "参数", braces, outOfRange);
        !warning.empty())
        return outOfRange ? RowOutcome::nothing() : RowOutcome::warn(warning);
    if (outOfRange)
        return RowOutcome::nothing();
    if (mm4)
        for (const auto &[index, value] : line.attributes)
            if (index >= type.mm4Attributes && !value.empty())
                return RowOutcome::warn("参数“" + std::string(type.attributes[index].name) +
                                        "”需要 MythicMobs 5，目标服务器为 MythicMobs 4 时请留空！");
    if (!type.nameCaption.empty()) {
        std::string name;
        if (std::string warning = writeName(line.name, type.nameCaption, name); !warning.empty())
            return RowOutcome::warn(warning);
        // A named line without a key carries its {…} on the name: SuperCoolItem{ls=true}.
        text += type.key.empty() ? name + braces : braces + " " + name;
    } else {
        text += braces;
    }

    if (core::holdsUnwritableCharacter(line.amount))
        return RowOutcome::warn(std::string(amountField) +
                                "含有换行、制表符等控制字符或无效字符！");
    if (core::holdsUnwritableCharacter(line.chance))
        return RowOutcome::warn(std::string(chanceField) +
                                "含有换行、制表符等控制字符或无效字符！");
    const std::string amount = skill::readField(line.amount);
    const std::string chance = skill::readField(line.chance);
    if (!amount.empty()) {
        if (!isDropAmount(amount, type.wholeAmount))
            return RowOutcome::warn(
                std::string(amountField) +
                (type.wholeAmount ? "应是不小于0的整数或从小到大的范围，例如 1、1-3 或 1to3！"
                                  : "应是不小于0的数字或从小到大的范围，例如 10、1.5 或 10-20！"));
        text += " " + amount;
    }
    if (!chance.empty()) {
        if (amount.empty())
            return RowOutcome::warn("填写掉落几率时请同时填写掉落数量！");
        if (!isDropChance(chance))
            return RowOutcome::warn(std::string(chanceField) +
                                    "应是0到1之间的数字或0%到100%的百分比，例如 0.5 或 10%！");
        text += " " + chance;
    }
    return RowOutcome::add(std::move(text));
}

DropLine parseDropLine(std::string_view text, std::span<const std::string> dropTableNames) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::vector<std::string_view> words = skill::splitWords(text);
    if (words.empty())
        return freeLine(text);

    std::string_view head = words[0];
    std::string_view inside;
    bool braced = false;
    if (const std::size_t open = head.find('{'); open != std::string_view::npos) {
        if (skill::closingBrace(head, open) != head.size() - 1)
            return freeLine(text);
        inside = head.substr(open + 1, head.size() - open - 2);
        head = head.substr(0, open);
        braced = true;
    }

    DropLine line;
    std::size_t next = 1;
    if (const std::optional<std::size_t> row = dropTypeRow(head)) {
        line.type = row;
        if (!dropTypes[*row].nameCaption.empty()) {
            if (next == words.size())
                return freeLine(text);
            line.name = std::string(words[next++]);
        }
    } else {
        if (head.empty() || head.find('"') != std::string_view::npos)
            return freeLine(text);
        const bool table = std::ranges::find(dropTableNames, head) != dropTableNames.end();
        line.type = table                      ? dropTableRow
                    : isMaterialSpelling(head) ? vanillaItemRow
                                               : mythicItemRow;
        line.name = std::string(head);
    }

    const DropType &type = dropTypes[*line.type];
    if (braced) {
        const auto pairs = skill::splitBraceArguments(inside);
        if (!pairs)
            return freeLine(text);
        for (const auto &[name, value] : *pairs) {
            const std::optional<std::size_t> index = skill::parameterIndex(type.attributes, name);
            if (!index || line.attributes.contains(*index))
                return freeLine(text);
            line.attributes[*index] = value;
        }
    }
    if (next < words.size()) {
        if (!isDropAmount(words[next], type.wholeAmount))
            return freeLine(text);
        line.amount = std::string(words[next++]);
    }
    if (next < words.size()) {
        if (!isDropChance(words[next]))
            return freeLine(text);
        line.chance = std::string(words[next++]);
    }
    if (next != words.size())
        return freeLine(text);
    // A value its field refuses stays in the text it came in.
    if (!composeDropLine(line, core::TargetServer::Mm5).row)
        return freeLine(text);
    return line;
}

} // namespace droptable
