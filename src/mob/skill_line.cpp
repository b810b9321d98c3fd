// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "mob/skill_line.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "core/yaml_scalar.h"
#include "mob/skill_catalogue.h"
#include "skill/line_values.h"

namespace mob {
namespace {

using skill::compareDecimals;
using skill::isUnsignedDecimal;
using skill::readField;

constexpr std::string_view unwritableWarning = "含有换行、制表符等控制字符或无效字符！";

bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

constexpr std::string_view freeMechanicField = "自定义技能";

std::string writeFreeMechanic(std::string_view typed, std::string &written) {
    if (core::holdsUnwritableCharacter(typed))
        return std::string(freeMechanicField) + std::string(unwritableWarning);
    const std::size_t start = typed.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return "请选择技能机制或填写自定义技能！";
    if (!isAsciiLetter(typed[start]))
        return std::string(freeMechanicField) + "应以技能机制名开头，例如 damage{amount=10}！";
    return skill::writeFreeText(typed, freeMechanicField, written);
}

// A whole number of ticks up to the largest Java int, which onTimer and delay read them as.
bool readTicks(std::string_view typed, std::string &written) {
    if (core::holdsUnwritableCharacter(typed))
        return false;
    std::string digits = readField(typed);
    if (!skill::isInteger(digits) || digits.front() == '-' || digits.front() == '+')
        return false;
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    constexpr std::string_view intMax = "2147483647";
    if (digits.size() > intMax.size() || (digits.size() == intMax.size() && digits > intMax))
        return false;
    written = digits;
    return true;
}

constexpr std::string_view ticksWarning = "定时触发的间隔必须是大于0的整数(tick)！";
constexpr std::string_view delayWarning = "延迟必须是不小于0的整数(tick)，例如 20！";

std::string writeSignal(std::string_view typed, std::string &written) {
    for (const char c : typed)
        if (!isAsciiLetter(c) && !(c >= '0' && c <= '9') && c != '_')
            return "信号名称只能含英文字母、数字和下划线！";
    written = typed;
    return {};
}

constexpr std::string_view healthFormatWarning =
    "血量条件格式不正确，应如 <50%、>500 或 =30%-50%！";

// One bound of a health modifier: a number of health points or a percentage up to 100.
struct HealthBound {
    std::string_view number;
    bool percent;
};

HealthBound splitBound(std::string_view text) {
    const bool percent = !text.empty() && text.back() == '%';
    if (percent)
        text.remove_suffix(1);
    return {text, percent};
}

std::string writeHealthModifier(std::string_view typed, std::string &written) {
    if (core::holdsUnwritableCharacter(typed))
        return "血量条件" + std::string(unwritableWarning);
    const std::string read = readField(typed);
    if (read.empty() || std::string_view("=<>").find(read.front()) == std::string_view::npos)
        return std::string(healthFormatWarning);
    const std::string_view body = std::string_view(read).substr(1);
    // Only "=" takes a range, two percentages joined by "-" as in =30%-50%.
    const std::size_t dash = read.front() == '=' ? body.find('-') : std::string_view::npos;
    std::vector<HealthBound> bounds = {splitBound(body.substr(0, dash))};
    if (dash != std::string_view::npos)
        bounds.push_back(splitBound(body.substr(dash + 1)));
    for (const HealthBound &bound : bounds) {
        if (!isUnsignedDecimal(bound.number))
            return std::string(healthFormatWarning);
        if (bound.percent && compareDecimals(bound.number, "100") > 0)
            return "血量百分比不能超过100%！";
    }
    if (bounds.size() == 2) {
        if (!bounds[0].percent || !bounds[1].percent)
            return std::string(healthFormatWarning);
        if (compareDecimals(bounds[0].number, bounds[1].number) > 0)
            return "血量范围应从小到大写，例如 =30%-50%！";
    }
    written = read;
    return {};
}

std::string writeChance(std::string_view typed, std::string &written) {
    if (core::holdsUnwritableCharacter(typed))
        return "触发几率" + std::string(unwritableWarning);
    const std::string read = readField(typed);
    if (!skill::isFraction(read))
        return "触发几率必须是0到1之间的数字！";
    written = read;
    return {};
}

// A part "key{name=value;…}" of a line: the key and the pairs between its braces; nothing when
// the braces do not close at the part's end or hold something else than pairs.
struct KeyedPart {
    std::string_view key;
    std::vector<std::pair<std::string, std::string>> pairs;
};

std::optional<KeyedPart> splitKeyedPart(std::string_view part) {
    const std::size_t open = part.find('{');
    if (open == std::string_view::npos)
        return KeyedPart{part, {}};
    if (skill::closingBrace(part, open) != part.size() - 1)
        return std::nullopt;
    auto pairs = skill::splitBraceArguments(part.substr(open + 1, part.size() - open - 2));
    if (!pairs)
        return std::nullopt;
    return KeyedPart{part.substr(0, open), std::move(*pairs)};
}

// The pairs as values of the parameters, by index; nothing for an unknown or repeated name.
std::optional<std::map<std::size_t, std::string>>
valuesOf(const std::vector<std::pair<std::string, std::string>> &pairs,
         std::span<const SkillArgument> parameters) {
    std::map<std::size_t, std::string> values;
    for (const auto &[name, value] : pairs) {
        const std::optional<std::size_t> index = skill::parameterIndex(parameters, name);
        if (!index || values.contains(*index))
            return std::nullopt;
        values[*index] = value;
    }
    return values;
}

// The mechanic part of a line into its fields, or into freeMechanic.
void readMechanic(std::string_view part, SkillLine &line) {
    const std::optional<KeyedPart> keyed = splitKeyedPart(part);
    if (keyed) {
        if (const std::optional<std::size_t> row = mechanicRow(keyed->key)) {
            const std::vector<SkillArgument> arguments = argumentsOf(mechanics[*row]);
            if (auto values = valuesOf(keyed->pairs, arguments)) {
                line.mechanic = row;
                line.arguments = std::move(*values);
                return;
            }
        }
        // skill:Name, the short form of skill{s=Name}.
        constexpr std::string_view shortSkill = "skill:";
        if (keyed->pairs.empty() && keyed->key.size() > shortSkill.size() &&
            skill::equalIgnoringAsciiCase(keyed->key.substr(0, shortSkill.size()), shortSkill) &&
            part.find('{') == std::string_view::npos) {
            line.mechanic = mechanicRow("skill");
            line.arguments[0] = std::string(keyed->key.substr(shortSkill.size()));
            return;
        }
    }
    line.freeMechanic = std::string(part);
}

// The targeter part "@key{…}" into its fields; false when the catalogue cannot show it.
bool readTargeter(std::string_view part, SkillLine &line) {
    const std::optional<KeyedPart> keyed = splitKeyedPart(part.substr(1));
    if (!keyed)
        return false;
    const std::optional<std::size_t> row = targeterRow(keyed->key);
    if (!row)
        return false;
    auto values = valuesOf(keyed->pairs, targeters[*row].options);
    if (!values)
        return false;
    line.targeter = row;
    line.targeterOptions = std::move(*values);
    return true;
}

// The trigger part "~onTimer:100" into its fields; false when the catalogue cannot show it.
bool readTrigger(std::string_view part, SkillLine &line) {
    part.remove_prefix(1);
    const std::size_t colon = part.find(':');
    const std::optional<std::size_t> row = triggerRow(part.substr(0, colon));
    if (!row)
        return false;
    const bool valued = colon != std::string_view::npos;
    if (valued && triggers[*row].value == TriggerValue::None)
        return false;
    line.trigger = row;
    if (valued)
        line.triggerValue = std::string(part.substr(colon + 1));
    return true;
}

SkillLine freeLine(std::string_view text) {
    return {.freeMechanic = std::string(text)};
}

} // namespace

RowOutcome composeSkillLine(const SkillLine &line, SkillHolder holder) {
    if (line.delayTicks) {
        if (holder != SkillHolder::Metaskill)
            return RowOutcome::warn(
                "延迟只能用在技能(Skills 文件)中，怪物的技能行请用参数 delay！");
        std::string ticks;
        if (!readTicks(*line.delayTicks, ticks))
            return RowOutcome::warn(delayWarning);
        return RowOutcome::add("delay " + ticks);
    }

    std::string text;
    bool outOfRange = false;
    if (line.mechanic) {
        if (*line.mechanic >= mechanics.size())
            return RowOutcome::nothing();
        const Mechanic &mechanic = mechanics[*line.mechanic];
        std::string braces;
        const std::string warning = skill::writeParameters(line.arguments, argumentsOf(mechanic),
                                                           "参数", braces, outOfRange);
        if (outOfRange)
            return RowOutcome::nothing();
        if (!warning.empty())
            return RowOutcome::warn(warning);
        text = std::string(mechanic.key) + braces;
    } else if (std::string warning = writeFreeMechanic(line.freeMechanic, text); !warning.empty()) {
        return RowOutcome::warn(warning);
    }

    if (line.targeter) {
        if (*line.targeter >= targeters.size())
            return RowOutcome::nothing();
        const Targeter &targeter = targeters[*line.targeter];
        std::string braces;
        const std::string warning = skill::writeParameters(line.targeterOptions, targeter.options,
                                                           "目标选项", braces, outOfRange);
        if (outOfRange)
            return RowOutcome::nothing();
        if (!warning.empty())
            return RowOutcome::warn(warning);
        text += " @" + std::string(targeter.key) + braces;
    }

    if (line.trigger) {
        if (*line.trigger >= triggers.size())
            return RowOutcome::nothing();
        if (holder == SkillHolder::Metaskill)
            return RowOutcome::warn("技能(Skills 文件)中的行没有触发条件，请去掉触发条件！");
        const Trigger &trigger = triggers[*line.trigger];
        std::string value;
        std::string warning;
        if (trigger.value == TriggerValue::Ticks) {
            if (!readTicks(line.triggerValue, value) || value == "0")
                warning = ticksWarning;
        } else if (trigger.value == TriggerValue::Signal) {
            warning = writeSignal(line.triggerValue, value);
        }
        if (!warning.empty())
            return RowOutcome::warn(warning);
        text += " ~" + std::string(trigger.key) + (value.empty() ? "" : ":" + value);
    }

    if (!line.healthModifier.empty()) {
        std::string modifier;
        if (std::string warning = writeHealthModifier(line.healthModifier, modifier);
            !warning.empty())
            return RowOutcome::warn(warning);
        text += " " + modifier;
    }
    if (!line.chance.empty()) {
        std::string chance;
        if (std::string warning = writeChance(line.chance, chance); !warning.empty())
            return RowOutcome::warn(warning);
        text += " " + chance;
    }
    return RowOutcome::add(std::move(text));
}

SkillLine parseSkillLine(std::string_view text, SkillHolder holder) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    const std::vector<std::string_view> words = skill::splitWords(text);
    if (words.empty())
        return freeLine(text);

    if (holder == SkillHolder::Metaskill && words.size() == 2 &&
        skill::equalIgnoringAsciiCase(words[0], "delay")) {
        std::string ticks;
        if (readTicks(words[1], ticks))
            return {.delayTicks = std::string(words[1])};
    }

    SkillLine line;
    readMechanic(words[0], line);
    std::size_t next = 1;
    if (next < words.size() && words[next].starts_with('@') && !readTargeter(words[next++], line))
        return freeLine(text);
    if (next < words.size() && words[next].starts_with('~') &&
        (holder == SkillHolder::Metaskill || !readTrigger(words[next++], line)))
        return freeLine(text);
    if (next < words.size() &&
        std::string_view("=<>").find(words[next].front()) != std::string_view::npos)
        line.healthModifier = std::string(words[next++]);
    if (next < words.size())
        line.chance = std::string(words[next++]);
    if (next != words.size() || !composeSkillLine(line, holder).row)
        return freeLine(text);
    return line;
}

std::vector<std::string> castMetaskills(const SkillLine &line) {
    std::vector<std::string> names;
    if (!line.mechanic || *line.mechanic >= mechanics.size())
        return names;
    const std::string_view key = mechanics[*line.mechanic].key;
    if (key != "skill" && key != "sudoskill" && key != "randomskill")
        return names;
    // The first argument of each is the metaskill, or the list of them.
    const auto found = line.arguments.find(0);
    if (found == line.arguments.end())
        return names;
    for (const std::string_view entry : skill::commaEntries(found->second)) {
        const std::string name = readField(entry);
        if (!name.empty() && name.find_first_of("<>") == std::string::npos)
            names.push_back(name);
    }
    return names;
}

} // namespace mob
