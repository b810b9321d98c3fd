// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The values inside one line of a MythicMobs list (a condition, a drop): how a typed value is
// checked and written between the plugin's {…} braces, and how such braces are read back.
// Shared by the condition, drop and metaskill builders.
namespace skill {

// How a parameter reads what the user typed and how the line writes it.
enum class ValueKind {
    Number,       // a decimal number, written with ASCII digits
    Integer,      // a whole number, written with ASCII digits
    Fraction,     // a decimal number from 0 to 1, as a chance
    Range,        // a number or range as the plugin's conditions read it: 5  <5  >5  1-5  -5to5
    PercentRange, // the same, each number optionally a percentage: 50%  <50%  >0.1
    Text,         // written as typed, in the plugin's quotes when it holds ; = blanks or '
    List,         // like Text; entries are separated by commas, as "ZOMBIE,SKELETON"
    YesNo,        // written as true or false
    Choice,       // one of the listed values, written as listed
};

// One parameter of a condition or a drop, as the plugin's documentation lists it. The name
// is what a composed line writes; aliases and choices are comma-separated lists.
struct Parameter {
    std::string_view name;
    std::string_view aliases;
    ValueKind kind;
    std::string_view defaultValue; // as the documentation gives it; empty when it gives none
    std::string_view choices = {}; // the values of a Choice parameter, in their order
};

// The entries of a comma-separated list such as Parameter::aliases or ::choices.
std::vector<std::string_view> commaEntries(std::string_view list);

bool equalIgnoringAsciiCase(std::string_view a, std::string_view b);
// Whether the text equals the name or one of the comma-separated aliases, in any ASCII case.
bool namesMatch(std::string_view text, std::string_view name, std::string_view aliases);

// What the user typed in a field that is read rather than copied: full-width forms folded to
// ASCII (as core::parseNumber reads them), surrounding blanks dropped.
std::string readField(std::string_view typed);

// Digits with an optional fraction and sign: "5", "-0.25", ".5". No exponent, no comma.
bool isDecimal(std::string_view text);
bool isUnsignedDecimal(std::string_view text);
bool isInteger(std::string_view text);
// Compares two unsigned decimals digit by digit, without rounding: negative, zero or
// positive as a is below, equal to or above b.
int compareDecimals(std::string_view a, std::string_view b);
// Whether the unsigned decimal (or signed, when allowed) lies from 0 to 1.
bool isFraction(std::string_view text);

// Whether the text is a value of the conditions' range syntax; percentages only when asked.
bool isConditionRange(std::string_view text, bool percentAllowed);

// Checks one typed value of the parameter and sets the text the line writes after "name=",
// or returns the warning, which begins with the field's name.
std::string writeParameterValue(const Parameter &parameter, std::string_view typed,
                                std::string_view field, std::string &written);

// "{name=value;…}" of the filled values in parameter order, empty when none is filled, or
// the warning of the first refused value. An index past the parameters sets outOfRange.
// fieldKind names a field in a warning, as in 参数“amount”.
std::string writeParameters(const std::map<std::size_t, std::string> &filled,
                            std::span<const Parameter> parameters, std::string_view fieldKind,
                            std::string &braces, bool &outOfRange);

// The index of the parameter the name or one of its aliases spells, in any ASCII case.
std::optional<std::size_t> parameterIndex(std::span<const Parameter> parameters,
                                          std::string_view spelled);

// The name=value pairs between a line's braces (without the braces), each value without the
// plugin's double quotes; nothing when the text is not of that shape.
std::optional<std::vector<std::pair<std::string, std::string>>>
splitBraceArguments(std::string_view inside);

// The position of the "}" that closes the "{" at open, skipping double-quoted stretches and
// nested braces; npos when it does not close.
std::size_t closingBrace(std::string_view text, std::size_t open);

// The text split at runs of blanks outside double quotes and braces.
std::vector<std::string_view> splitWords(std::string_view text);

// Checks a text typed for what a catalogue lacks, standing for a whole part of a line: it
// must hold only characters one line can carry, have its quotes and braces paired, and not
// be empty. Sets it without surrounding blanks; the warning names the field.
std::string writeFreeText(std::string_view typed, std::string_view field, std::string &written);

} // namespace skill
