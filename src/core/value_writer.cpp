// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/value_writer.h"

#include <array>
#include <cstdio>

#include "core/named_text.h"
#include "core/yaml11.h"
#include "core/yaml_scalar.h"

namespace core {
namespace {

// Nothing for an unwritable text, which has been refused.
void appendInForm(std::string &out, std::string_view typed, ScalarForm form) {
    if (form == ScalarForm::Plain)
        out += typed;
    else if (form == ScalarForm::Quoted)
        appendSingleQuoted(out, typed);
}

// The marker and a quote, and a quote and the line end, go in at once: a long list is mostly
// these short appends.
void appendListItemInForm(std::string &out, std::string_view typed, ScalarForm form) {
    if (form == ScalarForm::Plain) {
        out += "  - ";
        out += typed;
        out += "\r\n";
    } else if (form == ScalarForm::Quoted) {
        out += "  - '";
        appendDoubledSingleQuotes(out, typed);
        out += "'\r\n";
    }
}

} // namespace

std::string Place::text() const {
    return isRow_ ? rowPlace(name_, row_) : std::string(name_);
}

std::string visibleText(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const std::string_view rest = text.substr(i);
        // A character is shown as it is when it alone is writable.
        std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        length = std::min(length, rest.size());
        const std::string_view character = rest.substr(0, length);
        if (!holdsUnwritableCharacter(character)) {
            out += character;
            i += length - 1;
            continue;
        }
        static constexpr std::array<std::pair<char, const char *>, 4> named = {
            {{'\r', "\\r"}, {'\n', "\\n"}, {'\t', "\\t"}, {'\0', "\\0"}}};
        bool done = false;
        for (const auto &[c, escape] : named)
            if (text[i] == c) {
                out += escape;
                done = true;
            }
        if (!done) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", byte);
            out += escape;
        }
    }
    return out;
}

void ValueWriter::refuse(const Place &place, std::string_view typed, std::string_view why) {
    if (refused())
        return;
    warning_ = place.text() + "“" + visibleText(typed) + "”" + std::string(why);
}

void ValueWriter::refuseUnwritable(const Place &place, std::string_view typed) {
    refuse(place, typed, "含有换行符或控制字符，服务器无法原样读取，请修改后再生成配置！");
}

ScalarForm ValueWriter::form(const Place &place, std::string_view typed) {
    const ScalarForm form = scalarForm(typed);
    if (form == ScalarForm::Unwritable)
        refuseUnwritable(place, typed);
    return form;
}

void ValueWriter::text(std::string &out, const Place &place, std::string_view typed) {
    appendInForm(out, typed, form(place, typed));
}

void ValueWriter::composedText(std::string &out, std::size_t start, const Place &place) {
    const ScalarForm written = form(place, std::string_view(out).substr(start));
    if (written == ScalarForm::Plain)
        return;
    const std::string composed = out.substr(start);
    out.resize(start);
    appendInForm(out, composed, written);
}

void ValueWriter::quoted(std::string &out, const Place &place, std::string_view typed) {
    if (holdsUnwritableCharacter(typed))
        refuseUnwritable(place, typed);
    else
        appendSingleQuoted(out, typed);
}

void ValueWriter::listItem(std::string &out, const Place &place, std::string_view typed) {
    appendListItemInForm(out, typed, form(place, typed));
}

void ValueWriter::quotedListItem(std::string &out, const Place &place, std::string_view typed) {
    if (holdsUnwritableCharacter(typed))
        refuseUnwritable(place, typed);
    else
        appendListItemInForm(out, typed, ScalarForm::Quoted);
}

void ValueWriter::number(std::string &out, const Place &place, std::string_view typed) {
    // Most values here are numbers, so they are tried first; the check for unwritable
    // characters can wait, as no text that holds one folds into a number.
    if (appendDecimalNumber(out, typed))
        return;
    const ScalarForm written = form(place, typed);
    if (written == ScalarForm::Unwritable)
        return;
    // Quoting would keep such a text, but as a text where the key wants the number it looks
    // like: no writing gives the server what was meant.
    switch (resolvePlainScalar(typed)) {
    case PlainScalarKind::Int:
    case PlainScalarKind::Float:
    case PlainScalarKind::Bool:
    case PlainScalarKind::Timestamp:
        refuse(place, typed, "会被服务器读成别的数值、日期或是非值，请修改后再生成配置！");
        return;
    default:
        break;
    }
    appendInForm(out, typed, written);
}

void ValueWriter::decimal(std::string &out, const Place &place, std::string_view typed) {
    if (!appendDecimalNumber(out, typed))
        refuse(place, typed, "不是数字，请输入数字后再生成配置！");
}

void ValueWriter::optionValue(std::string &out, const Place &place, std::string_view typed) {
    // A boolean word holds no unwritable character; any other text meets that check as a
    // number.
    if (resolvesToBool(typed))
        out += typed;
    else
        number(out, place, typed);
}

void ValueWriter::identifier(std::string &out, const Place &place, std::string_view typed) {
    const ScalarForm written = form(place, typed);
    if (written == ScalarForm::Unwritable)
        return;
    if (typed.find_first_of(" .") != std::string_view::npos ||
        typed.find("\xE3\x80\x80") != std::string_view::npos ||
        resolvePlainScalar(typed) != PlainScalarKind::String) {
        refuse(place, typed,
               "不能含有空格或“.”，也不能是数字、true、false或null这样的词，请修改编号！");
        return;
    }
    appendInForm(out, typed, written);
}

} // namespace core
