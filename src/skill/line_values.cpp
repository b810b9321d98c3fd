// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/line_values.h"

#include <algorithm>

#include "core/yaml_scalar.h"

namespace skill {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

char lowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string_view trimSpaces(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// Full-width forms U+FF01..U+FF5E become their ASCII characters and the ideographic space a
// space; every other character stays.
std::string foldFullWidth(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        if (i + 2 < text.size() && (b0 == 0xE3 || b0 == 0xEF)) {
            const unsigned cp = ((b0 & 0x0Fu) << 12) |
                                ((static_cast<unsigned char>(text[i + 1]) & 0x3Fu) << 6) |
                                (static_cast<unsigned char>(text[i + 2]) & 0x3Fu);
            if (cp == 0x3000 || (cp >= 0xFF01 && cp <= 0xFF5E)) {
                out += cp == 0x3000 ? ' ' : static_cast<char>(cp - 0xFEE0);
                i += 3;
                continue;
            }
        }
        out += text[i];
        ++i;
    }
    return out;
}

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

std::string_view withoutSign(std::string_view text) {
    if (!text.empty() && (text.front() == '+' || text.front() == '-'))
        text.remove_prefix(1);
    return text;
}

std::string_view withoutPercent(std::string_view text, bool percentAllowed) {
    if (percentAllowed && !text.empty() && text.back() == '%')
        text.remove_suffix(1);
    return text;
}

// The value of a text field: the plugin reads it up to the next ";" or "}" unless it is in
// double quotes, and has no escape inside them, so a double quote must be typed as <&dq>.
// Braces only work when they nest, as in target=@NearestPlayer{r=30}.
bool needsQuotes(std::string_view text) {
    return text.find_first_of(";= '") != std::string_view::npos ||
           text.find("\u3000") != std::string_view::npos;
}

bool bracesBalanced(std::string_view text) {
    int depth = 0;
    for (const char c : text) {
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

std::string outsideBraces(std::string_view text) {
    std::string outside;
    int depth = 0;
    for (const char c : text) {
        if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
        else if (depth == 0)
            outside += c;
    }
    return outside;
}

std::string writeText(std::string_view typed, std::string_view field, std::string &written) {
    if (typed.find('"') != std::string_view::npos)
        return std::string(field) + "不能含英文双引号，请用 <&dq> 代替！";
    if (typed.find_first_of("{}") != std::string_view::npos) {
        if (!bracesBalanced(typed) || needsQuotes(outsideBraces(typed)))
            return std::string(field) + "的花括号无法写入，请用 <&lc> 和 <&rc> 代替！";
        written = typed;
        return {};
    }
    written = needsQuotes(typed) ? "\"" + std::string(typed) + "\"" : std::string(typed);
    return {};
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

// A bound of a range: a signed decimal, or an unsigned one where only "-" joins the bounds.
bool isBound(std::string_view text, bool percentAllowed, bool signAllowed) {
    text = withoutPercent(text, percentAllowed);
    return signAllowed ? isDecimal(text) : isUnsignedDecimal(text);
}

// Whether lower is not above upper; both are bounds as isBound accepts them.
bool ascending(std::string_view lower, std::string_view upper) {
    lower = withoutPercent(lower, true);
    upper = withoutPercent(upper, true);
    const bool lowerNegative = lower.starts_with('-');
    const bool upperNegative = upper.starts_with('-');
    if (lowerNegative != upperNegative)
        return lowerNegative;
    const int c = compareDecimals(withoutSign(lower), withoutSign(upper));
    return lowerNegative ? c >= 0 : c <= 0;
}

} // namespace

std::vector<std::string_view> commaEntries(std::string_view list) {
    std::vector<std::string_view> entries;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        entries.push_back(list.substr(0, comma));
        if (comma == std::string_view::npos)
            break;
        list.remove_prefix(comma + 1);
    }
    return entries;
}

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return lowerAscii(x) == lowerAscii(y);
           });
}

bool namesMatch(std::string_view text, std::string_view name, std::string_view aliases) {
    if (equalIgnoringAsciiCase(text, name))
        return true;
    const auto entries = commaEntries(aliases);
    return std::ranges::any_of(
        entries, [&](std::string_view alias) { return equalIgnoringAsciiCase(text, alias); });
}

std::string readField(std::string_view typed) {
    return std::string(trimSpaces(foldFullWidth(typed)));
}

bool isUnsignedDecimal(std::string_view text) {
    const std::size_t integerEnd = skipDigits(text, 0);
    if (integerEnd == text.size())
        return integerEnd > 0;
    if (text[integerEnd] != '.')
        return false;
    const std::size_t fractionEnd = skipDigits(text, integerEnd + 1);
    return fractionEnd == text.size() && fractionEnd > 1;
}

bool isDecimal(std::string_view text) {
    return isUnsignedDecimal(withoutSign(text));
}

bool isInteger(std::string_view text) {
    const std::string_view digits = withoutSign(text);
    return !digits.empty() && skipDigits(digits, 0) == digits.size();
}

int compareDecimals(std::string_view a, std::string_view b) {
    const auto split = [](std::string_view text) {
        const std::size_t point = std::min(text.find('.'), text.size());
        std::string_view integer = text.substr(0, point);
        while (!integer.empty() && integer.front() == '0')
            integer.remove_prefix(1);
        return std::pair(integer, text.substr(std::min(point + 1, text.size())));
    };
    const auto [aInteger, aFraction] = split(a);
    const auto [bInteger, bFraction] = split(b);
    if (aInteger.size() != bInteger.size())
        return aInteger.size() < bInteger.size() ? -1 : 1;
    if (const int c = aInteger.compare(bInteger); c != 0)
        return c < 0 ? -1 : 1;
    for (std::size_t i = 0; i < std::max(aFraction.size(), bFraction.size()); ++i) {
        const char x = i < aFraction.size() ? aFraction[i] : '0';
        const char y = i < bFraction.size() ? bFraction[i] : '0';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool isFraction(std::string_view text) {
    return isUnsignedDecimal(text) && compareDecimals(text, "1") <= 0;
}

bool isConditionRange(std::string_view text, bool percentAllowed) {
    if (text.empty())
        return false;
    if (text.front() == '<' || text.front() == '>')
        return isBound(text.substr(1), percentAllowed, true);
    // "to" joins any two numbers; "-" only two without sign, so "-5" alone is a number.
    if (const std::size_t to = text.find("to"); to != std::string_view::npos) {
        const std::string_view lower = text.substr(0, to);
        const std::string_view upper = text.substr(to + 2);
        return isBound(lower, percentAllowed, true) && isBound(upper, percentAllowed, true) &&
               ascending(lower, upper);
    }
    if (const std::size_t dash = text.find('-', 1); dash != std::string_view::npos) {
        const std::string_view lower = text.substr(0, dash);
        const std::string_view upper = text.substr(dash + 1);
        return isBound(lower, percentAllowed, false) && isBound(upper, percentAllowed, false) &&
               ascending(lower, upper);
    }
    return isBound(text, percentAllowed, true);
}

std::string writeParameterValue(const Parameter &parameter, std::string_view typed,
                                std::string_view field, std::string &written) {
    if (core::holdsUnwritableCharacter(typed))
        return std::string(field) + "含有换行、制表符等控制字符或无效字符！";
    const std::string read = readField(typed);
    switch (parameter.kind) {
    case ValueKind::Number:
        if (!isDecimal(read))
            return std::string(field) + "必须是数字！";
        break;
    case ValueKind::Integer:
        if (!isInteger(read))
            return std::string(field) + "必须是整数！";
        break;
    case ValueKind::Fraction:
        if (!isFraction(read))
            return std::string(field) + "必须是0到1之间的数字！";
        break;
    case ValueKind::Range:
        if (!isConditionRange(read, false))
            return std::string(field) + "应是数字或范围，例如 5、<5、>5、1-5 或 -5to5！";
        break;
    case ValueKind::PercentRange:
        if (!isConditionRange(read, true))
            return std::string(field) + "应是数字、百分比或范围，例如 50%、<50%、>0.1 或 1to5！";
        break;
    case ValueKind::YesNo:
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
        return std::string(field) + "只能填 true 或 false！";
    case ValueKind::Choice:
        for (const std::string_view choice : commaEntries(parameter.choices))
            if (equalIgnoringAsciiCase(read, choice)) {
                written = choice;
                return {};
            }
        return std::string(field) + "只能是以下之一：" + joinedChoices(parameter.choices) + "！";
    case ValueKind::Text:
    case ValueKind::List:
        return writeText(typed, field, written);
    }
    written = read;
    return {};
}

std::string writeParameters(const std::map<std::size_t, std::string> &filled,
                            std::span<const Parameter> parameters, std::string_view fieldKind,
                            std::string &braces, bool &outOfRange) {
    std::string joined;
    for (const auto &[index, typed] : filled) {
        if (index >= parameters.size()) {
            outOfRange = true;
            return {};
        }
        if (typed.empty())
            continue;
        const Parameter &parameter = parameters[index];
        const std::string field = std::string(fieldKind) + "“" + std::string(parameter.name) + "”";
        std::string written;
        if (std::string warning = writeParameterValue(parameter, typed, field, written);
            !warning.empty())
            return warning;
        if (!joined.empty())
            joined += ';';
        joined += std::string(parameter.name) + "=" + written;
    }
    braces = joined.empty() ? std::string() : "{" + joined + "}";
    return {};
}

std::optional<std::size_t> parameterIndex(std::span<const Parameter> parameters,
                                          std::string_view spelled) {
    for (std::size_t i = 0; i < parameters.size(); ++i)
        if (namesMatch(spelled, parameters[i].name, parameters[i].aliases))
            return i;
    return std::nullopt;
}

std::size_t closingBrace(std::string_view text, std::size_t open) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '{')
            ++depth;
        else if (c == '}' && --depth == 0)
            return i;
    }
    return std::string_view::npos;
}

std::optional<std::vector<std::pair<std::string, std::string>>>
splitBraceArguments(std::string_view inside) {
    std::vector<std::pair<std::string, std::string>> pairs;
    if (trimSpaces(inside).empty())
        return pairs;
    std::size_t start = 0;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= inside.size(); ++i) {
        const char c = i < inside.size() ? inside[i] : ';';
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
        else if (c == ';' && depth == 0) {
            const std::string_view part = trimSpaces(inside.substr(start, i - start));
            start = i + 1;
            if (part.empty() && i == inside.size() && !pairs.empty())
                break; // a trailing ";"
            const std::size_t equals = part.find('=');
            if (equals == std::string_view::npos || equals == 0)
                return std::nullopt;
            std::string_view value = part.substr(equals + 1);
            if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
                value = value.substr(1, value.size() - 2);
            pairs.emplace_back(std::string(trimSpaces(part.substr(0, equals))), std::string(value));
        }
    }
    if (quoted || depth != 0)
        return std::nullopt;
    return pairs;
}

std::vector<std::string_view> splitWords(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t start = std::string_view::npos;
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        const char c = i < text.size() ? text[i] : ' ';
        if (c == ' ' && depth == 0 && !quoted) {
            if (start != std::string_view::npos)
                words.push_back(text.substr(start, i - start));
            start = std::string_view::npos;
            continue;
        }
        if (start == std::string_view::npos)
            start = i;
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '{')
            ++depth;
        else if (!quoted && c == '}')
            --depth;
    }
    return words;
}

std::string writeFreeText(std::string_view typed, std::string_view field, std::string &written) {
    if (core::holdsUnwritableCharacter(typed))
        return std::string(field) + "含有换行、制表符等控制字符或无效字符！";
    const std::string_view text = trimSpaces(typed);
    if (text.empty())
        return std::string(field) + "不能为空！";
    std::size_t quotes = 0;
    std::string unquoted;
    for (const char c : text) {
        if (c == '"')
            ++quotes;
        else if (quotes % 2 == 0)
            unquoted += c;
    }
    if (quotes % 2 != 0)
        return std::string(field) + "的双引号不成对！";
    if (!bracesBalanced(unquoted))
        return std::string(field) + "的花括号不成对！";
    written = text;
    return {};
}

} // namespace skill
