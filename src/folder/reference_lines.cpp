// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "folder/reference_lines.h"

#include <algorithm>
#include <array>

#include "folder/text_match.h"

namespace folder {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string_view trimmed(std::string_view text) {
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// A name as written in a config, with nothing the plugin would read as more than a name:
// no blanks, separators, quotes, braces, brackets or placeholders.
bool isPlainName(std::string_view name) {
    return !name.empty() && name.find_first_of(" \t<>[]{}()%,;=\"'`$@~|") == std::string_view::npos;
}

std::optional<std::string_view> plainName(std::string_view name) {
    if (isPlainName(name))
        return name;
    return std::nullopt;
}

// Where the brace opened at open closes, skipping what double quotes hold; npos when it
// does not.
std::size_t closingBrace(std::string_view text, std::size_t open) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = open; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return c == '}' ? i : std::string_view::npos;
        }
    }
    return std::string_view::npos;
}

// The value of the last attribute of "a=1;b=2" named one of the keys (in any case).
std::optional<std::string_view> attribute(std::string_view attributes,
                                          std::initializer_list<std::string_view> keys) {
    std::optional<std::string_view> found;
    int depth = 0;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= attributes.size(); ++i) {
        const char c = i < attributes.size() ? attributes[i] : ';';
        if (quoted) {
            quoted = c != '"';
            continue;
        }
        if (c == '"')
            quoted = true;
        else if (c == '{' || c == '[')
            ++depth;
        else if (c == '}' || c == ']')
            --depth;
        if (c != ';' || depth != 0)
            continue;
        const std::string_view pair = attributes.substr(start, i - start);
        start = i + 1;
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string_view key = trimmed(pair.substr(0, equals));
        if (std::any_of(keys.begin(), keys.end(),
                        [&](std::string_view k) { return equalIgnoringAsciiCase(key, k); }))
            found = trimmed(pair.substr(equals + 1));
    }
    return found;
}

std::string_view unquoted(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
        return value.substr(1, value.size() - 2);
    return value;
}

// Drop types of the plugin and of the add-ons its documentation names, in lower case: their
// first word is no item. "droptable" is not in the documentation, but guides write
// "droptable <name>".
// clang-format off
constexpr std::array<std::string_view, 23> dropTypes = {
    "exp", "money", "vault", "currency", "cmd", "command", "mythicmob", "mythicmobs", "mm",
    "champions-exp", "skillapi-exp", "heroesexp", "mcmmo-exp", "mcmmoexp", "mythicdrop",
    "phatloot", "mmoitems", "nothing", "vanillaloottable", "vanilladroptable", "itemvariable",
    "itemvar", "droptable"};
// clang-format on

bool isDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isWord(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
               c == '_';
    });
}

} // namespace

std::optional<std::string_view> calledMetaskill(std::string_view line) {
    line = trimmed(line);
    const std::size_t nameEnd = std::min(line.find_first_of("{: \t"), line.size());
    const std::string_view mechanic = line.substr(0, nameEnd);
    if (!equalIgnoringAsciiCase(mechanic, "skill") &&
        !equalIgnoringAsciiCase(mechanic, "metaskill") && !equalIgnoringAsciiCase(mechanic, "meta"))
        return std::nullopt;
    std::string_view rest = line.substr(nameEnd);
    if (rest.starts_with(':')) {
        rest.remove_prefix(1);
        return plainName(rest.substr(0, std::min(rest.find_first_of(" \t"), rest.size())));
    }
    const std::size_t open = rest.find_first_not_of(" \t");
    if (open == std::string_view::npos || rest[open] != '{')
        return std::nullopt;
    const std::size_t close = closingBrace(rest, open);
    if (close == std::string_view::npos)
        return std::nullopt;
    const std::optional<std::string_view> value =
        attribute(rest.substr(open + 1, close - open - 1), {"s", "skill"});
    if (!value)
        return std::nullopt;
    return plainName(unquoted(*value));
}

std::optional<DropName> droppedName(std::string_view line) {
    line = trimmed(line);
    int depth = 0;
    bool quoted = false;
    std::size_t end = 0;
    for (; end < line.size(); ++end) {
        const char c = line[end];
        if (quoted)
            quoted = c != '"';
        else if (c == '"')
            quoted = true;
        else if (c == '{')
            ++depth;
        else if (c == '}')
            --depth;
        else if (isBlank(c) && depth == 0)
            break;
    }
    const std::string_view word = line.substr(0, end);
    const std::size_t brace = word.find('{');
    DropName drop;
    drop.inlineOptions = brace != std::string_view::npos;
    std::string_view name = word.substr(0, brace);
    const std::string lower = asciiLower(name);
    if (std::find(dropTypes.begin(), dropTypes.end(), lower) != dropTypes.end())
        return std::nullopt;
    if (lower.starts_with("minecraft:")) {
        name.remove_prefix(10);
        drop.materialOnly = true;
    }
    // An old server's data value or slot: "wool:14", "KingHelmet:4", "Shield:OFFHAND".
    if (const std::size_t colon = name.rfind(':'); colon != std::string_view::npos) {
        if (!isWord(name.substr(colon + 1)))
            return std::nullopt;
        name = name.substr(0, colon);
    }
    if (name.find(':') != std::string_view::npos || isDigits(name) || !isPlainName(name))
        return std::nullopt;
    drop.name = name;
    return drop;
}

std::vector<std::string_view> spawnedMobs(std::string_view type) {
    std::vector<std::string_view> mobs;
    while (!type.empty()) {
        const std::size_t comma = std::min(type.find(','), type.size());
        if (const std::string_view name = trimmed(type.substr(0, comma)); isPlainName(name))
            mobs.push_back(name);
        type.remove_prefix(std::min(comma + 1, type.size()));
    }
    return mobs;
}

} // namespace folder
