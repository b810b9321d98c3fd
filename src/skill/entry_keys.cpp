// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/entry_keys.h"

#include <algorithm>

#include "core/yaml_scalar.h"
#include "skill/line_values.h"

namespace skill {
namespace {

// The decimal as the file gets it: no leading zeros before the point, a digit on each side
// of it ("007" is 7, ".5" is 0.5), so the server's reader takes it for the number typed
// rather than an octal one.
std::string canonicalDecimal(std::string_view text) {
    std::string out;
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
        if (text.front() == '-')
            out += '-';
        text.remove_prefix(1);
    }
    const std::size_t point = std::min(text.find('.'), text.size());
    std::string_view integer = text.substr(0, point);
    while (integer.size() > 1 && integer.front() == '0')
        integer.remove_prefix(1);
    out += integer.empty() ? "0" : std::string(integer);
    if (point < text.size()) {
        const std::string_view fraction = text.substr(point + 1);
        out += '.';
        out += fraction.empty() ? "0" : std::string(fraction);
    }
    if (out == "-0")
        out = "0";
    return out;
}

std::string joinedChoices(std::string_view choices) {
    std::string joined;
    for (const std::string_view choice : commaEntries(choices)) {
        if (!joined.empty())
            joined += "、";
        joined += choice;
    }
    return joined;
}

std::string quotedCaption(std::string_view caption) {
    return "“" + std::string(caption) + "”";
}

bool holdsBlank(std::string_view text) {
    return text.find(' ') != std::string_view::npos ||
           text.find("\u3000") != std::string_view::npos;
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

bool isNumberKind(KeyKind kind) {
    return kind == KeyKind::Seconds || kind == KeyKind::Count || kind == KeyKind::Integer ||
           kind == KeyKind::Fraction;
}

} // namespace

bool isListKind(KeyKind kind) {
    return kind == KeyKind::SkillLines || kind == KeyKind::ConditionLines ||
           kind == KeyKind::DropLines;
}

std::string checkKeyValue(KeyKind kind, std::string_view choices, std::string_view caption,
                          std::string_view typed, std::string &written) {
    const std::string field = quotedCaption(caption);
    if (core::holdsUnwritableCharacter(typed))
        return field + "含有换行、制表符等控制字符或无效字符！";
    const std::string read = readField(typed);
    switch (kind) {
    case KeyKind::Seconds:
        if (!isUnsignedDecimal(read))
            return field + "必须是不小于0的数字！";
        written = canonicalDecimal(read);
        return {};
    case KeyKind::Count:
        if (!isInteger(read) || read.front() == '-' || read.front() == '+')
            return field + "必须是不小于0的整数！";
        written = canonicalDecimal(read);
        return {};
    case KeyKind::Integer:
        if (!isInteger(read))
            return field + "必须是整数！";
        written = canonicalDecimal(read);
        return {};
    case KeyKind::Fraction:
        if (!isFraction(read))
            return field + "必须是0到1之间的数字，例如 0.05！";
        written = canonicalDecimal(read);
        return {};
    case KeyKind::CountOrRange: {
        const std::size_t to = read.find("to");
        if (to == std::string::npos) {
            if (!isUnsignedDecimal(read))
                return field + "应是不小于0的数字或范围，例如 2 或 2to5！";
            written = canonicalDecimal(read);
            return {};
        }
        const std::string_view lower = std::string_view(read).substr(0, to);
        const std::string_view upper = std::string_view(read).substr(to + 2);
        if (!isUnsignedDecimal(lower) || !isUnsignedDecimal(upper))
            return field + "应是不小于0的数字或范围，例如 2 或 2to5！";
        if (compareDecimals(lower, upper) > 0)
            return field + "的范围应从小到大写，例如 2to5！";
        written = canonicalDecimal(lower) + "to" + canonicalDecimal(upper);
        return {};
    }
    case KeyKind::Boolean:
        for (const std::string_view yes : {"true", "yes", "是"})
            if (equalIgnoringAsciiCase(read, yes)) {
                written = "true";
                return {};
            }
        for (const std::string_view no : {"false", "no", "否"})
            if (equalIgnoringAsciiCase(read, no)) {
                written = "false";
                return {};
            }
        return field + "只能填 true 或 false！";
    case KeyKind::Choice:
        for (const std::string_view choice : commaEntries(choices))
            if (equalIgnoringAsciiCase(read, choice)) {
                written = choice;
                return {};
            }
        return field + "只能是以下之一：" + joinedChoices(choices) + "！";
    case KeyKind::Name: {
        const std::string_view name = trimmed(typed);
        if (holdsBlank(name))
            return field + "不能含空格！";
        written = name;
        return {};
    }
    case KeyKind::Names: {
        written.clear();
        for (const std::string_view entry : commaEntries(typed)) {
            const std::string_view name = trimmed(entry);
            if (name.empty())
                return field + "的名称之间只能用一个英文逗号隔开，例如 world,world_nether！";
            if (holdsBlank(name))
                return field + "的名称不能含空格，多个名称用英文逗号隔开！";
            if (!written.empty())
                written += ',';
            written += name;
        }
        return {};
    }
    case KeyKind::SkillLines:
    case KeyKind::ConditionLines:
    case KeyKind::DropLines:
        break;
    }
    written = typed;
    return {};
}

std::string needsMm5Warning(std::string_view key, std::string_view caption) {
    return quotedCaption(caption) + "(" + std::string(key) +
           ")需要 MythicMobs 5，目标服务器为 MythicMobs 4 时请留空！";
}

void writeKeyValue(core::ValueWriter &writer, std::string &out, KeyKind kind,
                   std::string_view caption, const std::string &checked) {
    if (isNumberKind(kind) ||
        (kind == KeyKind::CountOrRange && checked.find("to") == std::string::npos))
        writer.number(out, caption, checked);
    else if (kind == KeyKind::Boolean)
        out += checked;
    else
        writer.text(out, caption, checked);
}

namespace detail {

namespace {

bool isFilled(const KeyView &key) {
    return key.rows ? !key.rows->empty() : !trimmed(*key.text).empty();
}

// Checks every key in table order and sets the text of each filled scalar key, or returns
// the first refusal.
std::string checkKeys(const std::vector<KeyView> &keys, core::TargetServer target,
                      std::vector<std::string> &written) {
    written.assign(keys.size(), {});
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyView &key = keys[i];
        if (!isFilled(key)) {
            if (key.required)
                return "请填写" + quotedCaption(key.caption) + "！";
            continue;
        }
        if (!key.readByMm4 && target == core::TargetServer::Mm4)
            return needsMm5Warning(key.key, key.caption);
        if (key.text)
            if (std::string warning =
                    checkKeyValue(key.kind, key.choices, key.caption, *key.text, written[i]);
                !warning.empty())
                return warning;
    }
    return {};
}

} // namespace

std::string keyProblem(const std::vector<KeyView> &keys, core::TargetServer target) {
    std::vector<std::string> written;
    return checkKeys(keys, target, written);
}

EntryText entryText(std::string_view identifier, std::string_view identifierCaption,
                    const std::vector<KeyView> &keys, core::TargetServer target) {
    EntryText result;
    if (trimmed(identifier).empty()) {
        result.warning = "请输入" + std::string(identifierCaption) + "！";
        return result;
    }
    // Every check comes before any writing, so the first refusal is the first key's.
    std::vector<std::string> written;
    if (std::string warning = checkKeys(keys, target, written); !warning.empty()) {
        result.warning = std::move(warning);
        return result;
    }

    core::ValueWriter writer;
    std::string out;
    writer.identifier(out, identifierCaption, trimmed(identifier));
    out += ":\r\n";
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const KeyView &key = keys[i];
        if (!isFilled(key))
            continue;
        out += "  ";
        out += key.key;
        if (key.rows) {
            out += ":\r\n";
            for (std::size_t row = 0; row < key.rows->size(); ++row)
                writer.listItem(out, core::Place::row(key.caption, row), (*key.rows)[row].text);
            continue;
        }
        out += ": ";
        writeKeyValue(writer, out, key.kind, key.caption, written[i]);
        out += "\r\n";
    }
    if (writer.refused()) {
        result.warning = writer.warning();
        return result;
    }
    result.text = std::move(out);
    return result;
}

} // namespace detail
} // namespace skill
