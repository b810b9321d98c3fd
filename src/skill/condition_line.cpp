// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/condition_line.h"

#include <vector>

#include "core/yaml_scalar.h"
#include "skill/condition_catalogue.h"
#include "skill/line_values.h"

namespace skill {
namespace {

constexpr std::string_view freeConditionField = "自定义条件";

// The words that may follow the condition: the action and its value.
std::string writeAction(const ConditionLine &line, std::string &written) {
    const ConditionAction &action = conditionActions[*line.action];
    const std::string field = "条件动作“" + std::string(action.key) + "”";
    if (action.value == ActionValue::None) {
        written = action.key;
        return {};
    }
    if (core::holdsUnwritableCharacter(line.actionValue))
        return field + "的值含有换行、制表符等控制字符或无效字符！";
    const std::string value = readField(line.actionValue);
    if (action.value == ActionValue::Multiplier) {
        if (!isDecimal(value))
            return field + "需要填写数字倍率，例如 0.5！";
    } else if (value.empty()) {
        return field + "需要填写技能名称！";
    } else if (value.find_first_of(" \"{}") != std::string::npos) {
        return field + "的技能名称不能含空格、双引号或花括号！";
    }
    written = std::string(action.key) + " " + value;
    return {};
}

ConditionLine freeLine(std::string_view text) {
    return ConditionLine{.freeCondition = std::string(text)};
}

bool isKeyCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == ':';
}

} // namespace

mob::RowOutcome composeConditionLine(const ConditionLine &line) {
    std::string text;
    if (line.condition) {
        if (*line.condition >= conditions.size())
            return mob::RowOutcome::nothing();
        const Condition &condition = conditions[*line.condition];
        std::string braces;
        bool outOfRange = false;
        const std::string warning =
            writeParameters(line.parameters, condition.parameters, "参数", braces, outOfRange);
        if (outOfRange)
            return mob::RowOutcome::nothing();
        if (!warning.empty())
            return mob::RowOutcome::warn(warning);
        text = std::string(condition.key) + braces;
    } else if (line.freeCondition.empty()) {
        return mob::RowOutcome::warn("请选择条件或填写自定义条件！");
    } else if (std::string warning = writeFreeText(line.freeCondition, freeConditionField, text);
               !warning.empty()) {
        return mob::RowOutcome::warn(warning);
    }

    if (line.action) {
        if (*line.action >= conditionActions.size())
            return mob::RowOutcome::nothing();
        std::string action;
        if (std::string warning = writeAction(line, action); !warning.empty())
            return mob::RowOutcome::warn(warning);
        text += " " + action;
    }
    return mob::RowOutcome::add(std::move(text));
}

ConditionLine parseConditionLine(std::string_view text) {
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);

    std::size_t keyEnd = 0;
    while (keyEnd < text.size() && isKeyCharacter(text[keyEnd]))
        ++keyEnd;
    const std::optional<std::size_t> row = conditionRow(text.substr(0, keyEnd));
    if (!row)
        return freeLine(text);
    const Condition &condition = conditions[*row];
    ConditionLine line{.condition = row};

    std::size_t restStart = keyEnd;
    const bool braced = keyEnd < text.size() && text[keyEnd] == '{';
    if (braced) {
        const std::size_t close = closingBrace(text, keyEnd);
        if (close == std::string_view::npos)
            return freeLine(text);
        const auto pairs = splitBraceArguments(text.substr(keyEnd + 1, close - keyEnd - 1));
        if (!pairs)
            return freeLine(text);
        for (const auto &[name, value] : *pairs) {
            const std::optional<std::size_t> index = parameterIndex(condition.parameters, name);
            if (!index || line.parameters.contains(*index))
                return freeLine(text);
            line.parameters[*index] = value;
        }
        restStart = close + 1;
    } else if (keyEnd < text.size() && text[keyEnd] != ' ') {
        return freeLine(text);
    }

    const std::vector<std::string_view> words = splitWords(text.substr(restStart));
    std::size_t next = 0;
    // The short form: "stance defensive", "targetwithin 15".
    if (!braced && next < words.size() && !conditionActionRow(words[next])) {
        if (condition.parameters.empty())
            return freeLine(text);
        line.parameters[0] = std::string(words[next++]);
    }
    if (next < words.size()) {
        line.action = conditionActionRow(words[next++]);
        if (!line.action)
            return freeLine(text);
        if (conditionActions[*line.action].value != ActionValue::None) {
            if (next == words.size())
                return freeLine(text);
            line.actionValue = std::string(words[next++]);
        }
    }
    if (next != words.size())
        return freeLine(text);
    // A value its field refuses ("health <50%") stays in the text it came in.
    if (!composeConditionLine(line).row)
        return freeLine(text);
    return line;
}

} // namespace skill
