// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A Skills line back into the fields of the skills dialog.
#include <algorithm>
#include <optional>
#include <vector>

#include "mob/skill_catalogue.h"
#include "mob/skill_line.h"

namespace mob {
namespace {

bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

// Splits at each separator that stands outside braces and double quotes.
std::vector<std::string_view> splitOutside(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    int depth = 0;
    bool quoted = false;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '{')
            ++depth;
        else if (!quoted && c == '}')
            --depth;
        else if (!quoted && depth == 0 && c == separator) {
            parts.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    parts.push_back(text.substr(start));
    return parts;
}

// "key{a=1;b=2}" as its key and what its braces hold; nothing when the braces do not close it.
std::optional<std::pair<std::string_view, std::string_view>> keyAndBraces(std::string_view part) {
    const std::size_t open = part.find('{');
    if (open == std::string_view::npos)
        return std::pair(part, std::string_view());
    if (part.back() != '}')
        return std::nullopt;
    return std::pair(part.substr(0, open), part.substr(open + 1, part.size() - open - 2));
}

// The values of "a=1;b=\"x y\"" by the index of the argument each names; nothing when one
// names no argument.
template <typename ArgumentOf>
std::optional<std::map<std::size_t, std::string>>
readArguments(std::string_view braces, std::size_t count, ArgumentOf argumentOf) {
    std::map<std::size_t, std::string> values;
    if (braces.empty())
        return values;
    for (const std::string_view pair : splitOutside(braces, ';')) {
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return std::nullopt;
        const std::string_view name = pair.substr(0, equals);
        std::string_view value = pair.substr(equals + 1);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        std::size_t index = 0;
        while (index < count && !sameIgnoringAsciiCase(argumentOf(index).name, name))
            ++index;
        if (index == count || values.contains(index))
            return std::nullopt;
        values[index] = std::string(value);
    }
    return values;
}

template <typename Row>
std::optional<std::size_t> rowOf(std::span<const Row> rows, std::string_view key) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (sameIgnoringAsciiCase(rows[i].key, key))
            return i;
    return std::nullopt;
}

// The fields of a line in the form the dialog composes, or nothing.
std::optional<SkillLine> readComposedLine(std::string_view text) {
    const std::vector<std::string_view> parts = splitOutside(text, ' ');
    SkillLine line;
    const auto mechanicPart = keyAndBraces(parts.front());
    if (!mechanicPart)
        return std::nullopt;
    line.mechanic = rowOf(mechanics, mechanicPart->first);
    if (!line.mechanic)
        return std::nullopt;
    const Mechanic &mechanic = mechanics[*line.mechanic];
    const auto arguments = readArguments(
        mechanicPart->second, argumentCount(mechanic),
        [&](std::size_t i) -> const SkillArgument & { return argumentAt(mechanic, i); });
    if (!arguments)
        return std::nullopt;
    line.arguments = *arguments;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string_view part = parts[i];
        if (part.empty())
            return std::nullopt;
        if (part.front() == '@' && !line.targeter) {
            const auto targeterPart = keyAndBraces(part.substr(1));
            if (!targeterPart)
                return std::nullopt;
            line.targeter = rowOf(targeters, targeterPart->first);
            if (!line.targeter)
                return std::nullopt;
            const Targeter &targeter = targeters[*line.targeter];
            const auto options = readArguments(
                targeterPart->second, targeter.options.size(),
                [&](std::size_t o) -> const SkillArgument & { return targeter.options[o]; });
            if (!options)
                return std::nullopt;
            line.targeterOptions = *options;
        } else if (part.front() == '~' && !line.trigger) {
            const std::string_view trigger = part.substr(1);
            const std::size_t colon = trigger.find(':');
            line.trigger = rowOf(triggers, trigger.substr(0, colon));
            if (!line.trigger)
                return std::nullopt;
            if (colon != std::string_view::npos)
                line.triggerValue = std::string(trigger.substr(colon + 1));
        } else if (std::string_view("=<>").find(part.front()) != std::string_view::npos &&
                   line.healthModifier.empty() && line.chance.empty()) {
            line.healthModifier = std::string(part);
        } else if (line.chance.empty()) {
            line.chance = std::string(part);
        } else {
            return std::nullopt;
        }
    }
    return line;
}

} // namespace

SkillLine readSkillLine(std::string_view text) {
    // Fields only where they give the line back as it is: anything the dialog would write
    // otherwise (an alias, another order of arguments) stays the user's own text.
    if (const std::optional<SkillLine> line = readComposedLine(text)) {
        const RowOutcome composed = composeSkillLine(*line);
        if (composed.row && composed.row->text == text)
            return *line;
    }
    return {.freeMechanic = std::string(text)};
}

} // namespace mob
