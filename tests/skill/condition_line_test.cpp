// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "skill/condition_line.h"

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "skill/condition_catalogue.h"

namespace {

using mob::RowOutcome;
using skill::ConditionLine;

std::string lowered(std::string_view text) {
    std::string out(text);
    for (char &c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::size_t condition(std::string_view key) {
    const auto row = skill::conditionRow(key);
    EXPECT_TRUE(row) << key;
    return row.value_or(0);
}

std::size_t action(std::string_view key) {
    const auto row = skill::conditionActionRow(key);
    EXPECT_TRUE(row) << key;
    return row.value_or(0);
}

// The plugin matches conditions by key or alias, and parameters by name or alias, in any case:
// a spelling two rows share would make one of them unreachable.
TEST(ConditionCatalogue, SpellingsAreUniqueAndDefaultsAreAccepted) {
    std::set<std::string> conditionSpellings;
    std::set<std::string_view> captions;
    for (const skill::Condition &row : skill::conditions) {
        SCOPED_TRACE(row.key);
        EXPECT_TRUE(captions.insert(row.caption).second);
        EXPECT_TRUE(conditionSpellings.insert(lowered(row.key)).second);
        for (const std::string_view alias : skill::commaEntries(row.aliases))
            EXPECT_TRUE(conditionSpellings.insert(lowered(alias)).second) << alias;
        std::set<std::string> parameterSpellings;
        for (std::size_t i = 0; i < row.parameters.size(); ++i) {
            const skill::Parameter &p = row.parameters[i];
            EXPECT_TRUE(parameterSpellings.insert(lowered(p.name)).second) << p.name;
            for (const std::string_view alias : skill::commaEntries(p.aliases))
                EXPECT_TRUE(parameterSpellings.insert(lowered(alias)).second) << alias;
            if (p.defaultValue.empty())
                continue;
            // The documented default is a value the field itself accepts.
            const ConditionLine line{.condition = condition(row.key),
                                     .parameters = {{i, std::string(p.defaultValue)}}};
            EXPECT_EQ(skill::composeConditionLine(line).warning, "") << p.name;
        }
    }
    std::set<std::string> actionKeys;
    for (const skill::ConditionAction &a : skill::conditionActions)
        EXPECT_TRUE(actionKeys.insert(lowered(a.key)).second) << a.key;
}

TEST(ConditionCatalogue, FindsRowsByAliasAndFilterText) {
    EXPECT_EQ(skill::conditionRow("MOBTYPE"), skill::conditionRow("entitytype"));
    EXPECT_EQ(skill::conditionRow("pir"), skill::conditionRow("playersinradius"));
    EXPECT_EQ(skill::conditionRow("nosuchcondition"), std::nullopt);
    EXPECT_EQ(skill::conditionActionRow("ORELSECAST"), skill::conditionActionRow("orElseCast"));
    EXPECT_EQ(skill::matchingConditions("").size(), skill::conditions.size());
    const std::vector<std::size_t> health = skill::matchingConditions("生命");
    ASSERT_EQ(health.size(), 2u);
    EXPECT_EQ(skill::conditions[health[0]].key, "health");
    EXPECT_EQ(skill::conditions[health[1]].key, "healthpercent");
    EXPECT_TRUE(skill::takesRange(skill::conditions[condition("health")].parameters[0].kind));
    EXPECT_FALSE(skill::takesRange(skill::conditions[condition("stance")].parameters[0].kind));
}

struct RangeCase {
    const char *text;
    bool percent;
    bool accepted;
};

// The ranged values of the conditions page: #to# or #-#, "to" for negative bounds, < and >.
TEST(ConditionRange, AcceptsTheDocumentedForms) {
    const RangeCase cases[] = {
        {"10", false, true},      {"<50", false, true},   {">0.5", false, true},
        {"1-5", false, true},     {"1to10", false, true}, {"-5to5", false, true},
        {"-10to-2", false, true}, {">-3", false, true},   {"-2", false, true},
        {"5-1", false, false},    {"5to1", false, false}, {"-10to-20", false, false},
        {"-5-5", false, false},   {"1-", false, false},   {"to5", false, false},
        {"<", false, false},      {"=5", false, false},   {"ten", false, false},
        {"50%", false, false},    {"50%", true, true},    {"<50%", true, true},
        {"10%to20%", true, true}, {">0.1", true, true},   {"50%%", true, false},
        {"1e3", false, false},    {"", false, false},
    };
    for (const RangeCase &c : cases)
        EXPECT_EQ(skill::isConditionRange(c.text, c.percent), c.accepted)
            << c.text << (c.percent ? " with percent" : "");
}

struct ComposeCase {
    const char *what;
    ConditionLine line;
    std::string expected;
};

TEST(ConditionLineCompose, WritesTheDocumentedForms) {
    const std::vector<ComposeCase> cases = {
        {"range and default action left out",
         {.condition = condition("health"), .parameters = {{0, "<50"}}},
         "health{health=<50}"},
        {"percent range with true",
         {.condition = condition("healthpercent"),
          .parameters = {{0, "<50%"}},
          .action = action("true")},
         "healthpercent{percent=<50%} true"},
        {"parameters in catalogue order, blank ones left out",
         {.condition = condition("haspotioneffect"),
          .parameters = {{2, "0to100"}, {0, "POISON"}, {1, ""}},
          .action = action("required")},
         "haspotioneffect{type=POISON;duration=0to100} required"},
        {"power with a multiplier",
         {.condition = condition("stance"),
          .parameters = {{0, "defensive"}},
          .action = action("power"),
          .actionValue = "0.5"},
         "stance{stance=defensive} power 0.5"},
        {"castinstead a metaskill",
         {.condition = condition("distance"),
          .parameters = {{0, "0to3"}},
          .action = action("castinstead"),
          .actionValue = "distance_check_close"},
         "distance{distance=0to3} castinstead distance_check_close"},
        {"condition without parameters",
         {.condition = condition("incombat"), .action = action("false")},
         "incombat false"},
        {"full-width digits, yes in Chinese",
         {.condition = condition("playersinradius"), .parameters = {{0, "＞３"}, {2, "否"}}},
         "playersinradius{amount=>3;ignorespectator=false}"},
        {"text quoted where ; = or a blank would split it",
         {.condition = condition("stance"), .parameters = {{0, "angry fiery"}}},
         "stance{stance=\"angry fiery\"}"},
        {"list kept as typed",
         {.condition = condition("biome"), .parameters = {{0, "minecraft:plains,river"}}},
         "biome{biome=minecraft:plains,river}"},
        {"chance at one",
         {.condition = condition("chance"), .parameters = {{0, "1"}}},
         "chance{chance=1}"},
        {"free composite followed by an action",
         {.freeCondition = " ((night || raining) && onBlock{material=LIME_CONCRETE}) ",
          .action = action("true")},
         "((night || raining) && onBlock{material=LIME_CONCRETE}) true"},
    };
    for (const ComposeCase &c : cases)
        EXPECT_EQ(skill::composeConditionLine(c.line), RowOutcome::add(c.expected)) << c.what;
}

struct RefusalCase {
    const char *what;
    ConditionLine line;
    std::string warning;
};

TEST(ConditionLineCompose, RefusesWithAWarningNamingTheField) {
    const std::vector<RefusalCase> cases = {
        {"nothing chosen", {}, "请选择条件或填写自定义条件！"},
        {"range upside down",
         {.condition = condition("distance"), .parameters = {{0, "10to1"}}},
         "参数“distance”应是数字或范围，例如 5、<5、>5、1-5 或 -5to5！"},
        {"percentage where the plugin reads none",
         {.condition = condition("health"), .parameters = {{0, "<50%"}}},
         "参数“health”应是数字或范围，例如 5、<5、>5、1-5 或 -5to5！"},
        {"word for a percent range",
         {.condition = condition("healthpercent"), .parameters = {{0, "half"}}},
         "参数“percent”应是数字、百分比或范围，例如 50%、<50%、>0.1 或 1to5！"},
        {"chance above one",
         {.condition = condition("chance"), .parameters = {{0, "1.5"}}},
         "参数“chance”必须是0到1之间的数字！"},
        {"number",
         {.condition = condition("targetwithin"), .parameters = {{0, "far"}}},
         "参数“distance”必须是数字！"},
        {"yes/no",
         {.condition = condition("biome"), .parameters = {{1, "maybe"}}},
         "参数“exact”只能填 true 或 false！"},
        {"double quote in text",
         {.condition = condition("stance"), .parameters = {{0, "say \"hi\""}}},
         "参数“stance”不能含英文双引号，请用 <&dq> 代替！"},
        {"line break",
         {.condition = condition("stance"), .parameters = {{0, "a\nb"}}},
         "参数“stance”含有换行、制表符等控制字符或无效字符！"},
        {"power without a number",
         {.condition = condition("incombat"), .action = action("power"), .actionValue = "x"},
         "条件动作“power”需要填写数字倍率，例如 0.5！"},
        {"cast without a skill",
         {.condition = condition("incombat"), .action = action("cast")},
         "条件动作“cast”需要填写技能名称！"},
        {"cast a skill with a blank",
         {.condition = condition("incombat"), .action = action("cast"), .actionValue = "a b"},
         "条件动作“cast”的技能名称不能含空格、双引号或花括号！"},
        {"free text with an open brace",
         {.freeCondition = "onBlock{m=STONE"},
         "自定义条件的花括号不成对！"},
        {"free text of blanks", {.freeCondition = "   "}, "自定义条件不能为空！"},
    };
    for (const RefusalCase &c : cases)
        EXPECT_EQ(skill::composeConditionLine(c.line), RowOutcome::warn(c.warning)) << c.what;
    EXPECT_EQ(skill::composeConditionLine({.condition = skill::conditions.size()}),
              RowOutcome::nothing());
    EXPECT_EQ(
        skill::composeConditionLine({.condition = condition("incombat"), .parameters = {{0, "1"}}}),
        RowOutcome::nothing());
}

struct ParseCase {
    const char *text;
    ConditionLine expected;
};

TEST(ConditionLineParse, ReadsTheFormsTheWikiWrites) {
    const std::vector<ParseCase> cases = {
        {"health{h=<50} true",
         {.condition = condition("health"), .parameters = {{0, "<50"}}, .action = action("true")}},
        {"  HasPotionEffect{t=POISON;l=>0;duration=0to100} true ",
         {.condition = condition("haspotioneffect"),
          .parameters = {{0, "POISON"}, {1, ">0"}, {2, "0to100"}},
          .action = action("true")}},
        {"stance defensive power 0.5",
         {.condition = condition("stance"),
          .parameters = {{0, "defensive"}},
          .action = action("power"),
          .actionValue = "0.5"}},
        {"targetwithin 15", {.condition = condition("targetwithin"), .parameters = {{0, "15"}}}},
        {"day required", {.condition = condition("day"), .action = action("required")}},
        {"onground{} true", {.condition = condition("onground"), .action = action("true")}},
        {"stance{s=\"angry fiery\"}",
         {.condition = condition("stance"), .parameters = {{0, "angry fiery"}}}},
        {"distance{d=>7} castinstead distance_check_far",
         {.condition = condition("distance"),
          .parameters = {{0, ">7"}},
          .action = action("castinstead"),
          .actionValue = "distance_check_far"}},
        {"mobtype{t=ZOMBIE} orelsecast Other",
         {.condition = condition("entitytype"),
          .parameters = {{0, "ZOMBIE"}},
          .action = action("orElseCast"),
          .actionValue = "Other"}},
    };
    for (const ParseCase &c : cases)
        EXPECT_EQ(skill::parseConditionLine(c.text), c.expected) << c.text;
}

// What the catalogue cannot show field by field stays one line of text, and composing it
// gives the line back unchanged.
TEST(ConditionLineParse, KeepsWhatTheCatalogueLacksAsText) {
    const std::string kept[] = {
        "((night || raining) && onBlock{material=LIME_CONCRETE}) true",
        "globalscore{objective=Test;v=>10}",
        "health{nosuchparameter=1} true",
        "health{h=1;health=2}",
        "health{h=1",
        "incombat sometimes",
        "stance defensive power",
        "day required extra",
        "incombat true false",
        "health{h=1}x",
        "health <50%",
        "distance{d=10to1} true",
        "chance{c=2}",
    };
    for (const std::string &text : kept) {
        const ConditionLine line = skill::parseConditionLine(text);
        EXPECT_EQ(line, ConditionLine{.freeCondition = text}) << text;
        if (text != "health{h=1") {
            EXPECT_EQ(skill::composeConditionLine(line), RowOutcome::add(text)) << text;
        }
    }
}

// Every row composed with a sample value in each parameter and an action reads back into the
// same fields.
TEST(ConditionLineParse, ReadsBackEveryComposedRow) {
    const auto sample = [](const skill::Parameter &p) -> std::string {
        switch (p.kind) {
        case skill::ValueKind::Number:
        case skill::ValueKind::Integer:
            return "3";
        case skill::ValueKind::Fraction:
            return "0.25";
        case skill::ValueKind::Range:
            return "2to4";
        case skill::ValueKind::PercentRange:
            return "<30%";
        case skill::ValueKind::YesNo:
            return "false";
        case skill::ValueKind::Choice:
            return std::string(skill::commaEntries(p.choices).front());
        case skill::ValueKind::Text:
            return "Some Text";
        case skill::ValueKind::List:
            return "A,B";
        }
        return {};
    };
    for (std::size_t row = 0; row < skill::conditions.size(); ++row) {
        ConditionLine line{.condition = row, .action = action("cast"), .actionValue = "FollowUp"};
        for (std::size_t i = 0; i < skill::conditions[row].parameters.size(); ++i)
            line.parameters[i] = sample(skill::conditions[row].parameters[i]);
        const RowOutcome composed = skill::composeConditionLine(line);
        ASSERT_TRUE(composed.row) << skill::conditions[row].key << ": " << composed.warning;
        EXPECT_EQ(skill::parseConditionLine(composed.row->text), line) << composed.row->text;
    }
}

} // namespace
