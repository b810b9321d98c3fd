// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "item/potion_effects.h"

#include <charconv>
#include <cstdint>
#include <variant>

#include "item/config_words.h"
#include "item/typed_decimal.h"
#include "vocabulary/names.h"
#include "vocabulary/vocabulary.h"

namespace item {

namespace {

// The longest effect a row may ask for, so that the ticks fit Bukkit's int duration.
constexpr std::int64_t longestSeconds = 107374182;
constexpr int highestLevel = 255;

// An effect of a row or a line, its type as the row holds it, a name no list knows included.
struct PotionEffect {
    std::string type;
    std::int32_t ticks;
    int fileLevel;
};

// Rows hold the names of the newest release, which read on every server since 1.20.5.
const vocabulary::Profile &rowNames() {
    static const vocabulary::Profile newest(core::TargetServer::Mm5);
    return newest;
}

const vocabulary::Term *termOf(std::string_view type, const vocabulary::Profile &profile) {
    return vocabulary::find(vocabulary::List::PotionEffects, type, profile);
}

bool allZeros(std::string_view digits) {
    return digits.find_first_not_of('0') == std::string_view::npos;
}

// The typed seconds in whole ticks, or the warning that refuses them.
std::variant<std::int64_t, std::string_view> secondsToTicks(std::string_view text) {
    if (text.empty())
        return potionSecondsEmptyWarning;
    const std::optional<TypedDecimal> seconds = readTypedDecimal(text);
    if (!seconds)
        return potionSecondsNotNumberWarning;
    if (seconds->negative && !(seconds->wholeDigits.empty() && allZeros(seconds->fractionDigits)))
        return potionSecondsNegativeWarning;
    // Nine digits hold the longest duration; more cannot be a duration a row may ask for.
    if (seconds->wholeDigits.size() > 9)
        return potionSecondsTooLongWarning;
    std::int64_t whole = 0;
    for (char digit : seconds->wholeDigits)
        whole = whole * 10 + (digit - '0');
    // Every half-tick boundary (2k + 1) / 40 s has three decimals, so the first three
    // fraction digits decide the rounding exactly.
    std::string thousandths = seconds->fractionDigits.substr(0, 3);
    thousandths.resize(3, '0');
    const std::int64_t fraction = std::stoll(thousandths);
    const std::int64_t ticks = whole * ticksPerSecond + (fraction * ticksPerSecond + 500) / 1000;
    if (ticks < 1)
        return potionSecondsTooShortWarning;
    if (ticks > longestSeconds * ticksPerSecond)
        return potionSecondsTooLongWarning;
    return ticks;
}

// The level as the game shows it, or the warning that refuses it.
std::variant<int, std::string_view> readLevel(std::string_view text) {
    if (text.empty())
        return potionLevelEmptyWarning;
    const std::optional<TypedDecimal> level = readTypedDecimal(text);
    if (!level || !allZeros(level->fractionDigits))
        return potionLevelNotWholeWarning;
    if (level->wholeDigits.empty() || level->negative || level->wholeDigits.size() > 3)
        return potionLevelRangeWarning;
    const int value = std::stoi(level->wholeDigits);
    if (value > highestLevel)
        return potionLevelRangeWarning;
    return value;
}

// A file's number: ASCII digits only, as the plugin writes and reads them.
template <typename Int> std::optional<Int> readPlainInteger(std::string_view word) {
    if (word.empty() || word.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    Int value{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// An effect line; its type in the spelling of the newest release when a list knows it.
std::optional<PotionEffect> readEffectLine(std::string_view line,
                                           const vocabulary::Profile &profile) {
    const std::vector<std::string_view> words = splitWords(line);
    if (words.size() != 3)
        return std::nullopt;
    const vocabulary::Term *type = termOf(words[0], profile);
    const std::optional<std::int32_t> ticks = readPlainInteger<std::int32_t>(words[1]);
    const std::optional<int> fileLevel = readPlainInteger<int>(words[2]);
    if (!ticks || *ticks < 1 || !fileLevel || *fileLevel > highestLevel - 1)
        return std::nullopt;
    return PotionEffect{type ? std::string(vocabulary::keyFor(*type, rowNames()))
                             : std::string(words[0]),
                        *ticks, *fileLevel};
}

std::string effectLine(const PotionEffect &effect, const vocabulary::Profile &profile) {
    const vocabulary::Term *type = termOf(effect.type, rowNames());
    std::string line = type && vocabulary::row(*type, profile).available
                           ? std::string(vocabulary::keyFor(*type, profile))
                           : effect.type;
    line += ' ';
    line += std::to_string(effect.ticks);
    line += ' ';
    line += std::to_string(effect.fileLevel);
    return line;
}

// Ticks are twentieths of a second, so two decimals always show them exactly.
std::string secondsCaption(std::int32_t ticks) {
    std::string text = std::to_string(ticks / ticksPerSecond);
    const int hundredths = ticks % ticksPerSecond * (100 / ticksPerSecond);
    if (hundredths != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0)
            text += static_cast<char>('0' + hundredths % 10);
    }
    return text;
}

} // namespace

bool takesPotionEffects(std::string_view itemId) {
    const std::string name = materialName(itemId);
    return name == "potion" || name == "splash_potion" || name == "lingering_potion" ||
           name == "tipped_arrow";
}

mob::RowOutcome potionEffectRow(std::string_view type, std::string_view secondsText,
                                std::string_view levelText, const vocabulary::Profile &profile) {
    if (type.empty())
        return mob::RowOutcome::nothing();
    if (!vocabulary::isPlainName(type))
        return mob::RowOutcome::warn("药水效果“" + std::string(type) +
                                     "”只能由英文字母、数字和下划线组成！");
    const auto ticks = secondsToTicks(secondsText);
    if (const auto *warning = std::get_if<std::string_view>(&ticks))
        return mob::RowOutcome::warn(*warning);
    const auto level = readLevel(levelText);
    if (const auto *warning = std::get_if<std::string_view>(&level))
        return mob::RowOutcome::warn(*warning);
    const vocabulary::Term *term = termOf(type, profile);
    const PotionEffect effect{
        term ? std::string(vocabulary::keyFor(*term, rowNames())) : std::string(type),
        static_cast<std::int32_t>(std::get<std::int64_t>(ticks)), std::get<int>(level) - 1};
    return mob::RowOutcome::add(effectLine(effect, rowNames()));
}

std::optional<std::int32_t> potionEffectTicks(std::string_view secondsText) {
    const auto ticks = secondsToTicks(secondsText);
    if (const auto *whole = std::get_if<std::int64_t>(&ticks))
        return static_cast<std::int32_t>(*whole);
    return std::nullopt;
}

std::optional<core::ListEntry> potionEffectRowFromLine(std::string_view line,
                                                       const vocabulary::Profile &profile) {
    const std::optional<PotionEffect> effect = readEffectLine(line, profile);
    if (!effect || !termOf(effect->type, rowNames()))
        return std::nullopt;
    return core::ListEntry{effectLine(*effect, rowNames()), 0};
}

std::string potionEffectListText(const core::ListEntry &row) {
    const std::optional<PotionEffect> effect = readEffectLine(row.text, rowNames());
    if (!effect)
        return row.text;
    const vocabulary::Term *type = termOf(effect->type, rowNames());
    std::string text = type ? std::string(type->caption) : effect->type;
    text += ' ';
    text += secondsCaption(effect->ticks);
    text += "秒 等级";
    text += std::to_string(effect->fileLevel + 1);
    return text;
}

std::optional<PotionEffectFields> potionEffectFields(const core::ListEntry &row) {
    const std::optional<PotionEffect> effect = readEffectLine(row.text, rowNames());
    if (!effect)
        return std::nullopt;
    return PotionEffectFields{effect->type, secondsCaption(effect->ticks),
                              std::to_string(effect->fileLevel + 1)};
}

std::optional<std::string> potionEffectLine(const core::ListEntry &row,
                                            const vocabulary::Profile &profile) {
    const std::optional<PotionEffect> effect = readEffectLine(row.text, rowNames());
    if (!effect)
        return std::nullopt;
    return effectLine(*effect, profile);
}

std::string buildPotionEffectBlock(const std::vector<core::ListEntry> &rows,
                                   const vocabulary::Profile &profile) {
    std::string entries;
    for (const core::ListEntry &row : rows) {
        const std::optional<std::string> line = potionEffectLine(row, profile);
        if (!line)
            continue;
        entries += "  - ";
        entries += *line;
        entries += "\r\n";
    }
    return entries.empty() ? std::string() : "  PotionEffects:\r\n" + entries;
}

} // namespace item
