// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "vocabulary/json.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testsupport::json {
namespace {

class Parser {
  public:
    explicit Parser(std::string_view text) : text_(text) {}

    Value document() {
        Value value = next();
        skipBlanks();
        if (at_ != text_.size())
            fail("text after the value");
        return value;
    }

  private:
    [[noreturn]] void fail(const char *what) const {
        throw std::runtime_error(std::string("JSON: ") + what + " at offset " +
                                 std::to_string(at_));
    }

    void skipBlanks() {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\t' ||
                                      text_[at_] == '\n' || text_[at_] == '\r'))
            ++at_;
    }

    char peek() {
        skipBlanks();
        if (at_ == text_.size())
            fail("end of text");
        return text_[at_];
    }

    void expect(char c) {
        if (peek() != c)
            fail("unexpected character");
        ++at_;
    }

    bool literal(std::string_view word) {
        if (text_.substr(at_, word.size()) != word)
            return false;
        at_ += word.size();
        return true;
    }

    Value next() {
        const char c = peek();
        if (c == '{')
            return {object()};
        if (c == '[')
            return {array()};
        if (c == '"')
            return {string()};
        if (literal("true"))
            return {true};
        if (literal("false"))
            return {false};
        if (literal("null"))
            return {nullptr};
        return {number()};
    }

    Value::Object object() {
        expect('{');
        Value::Object members;
        if (peek() == '}') {
            ++at_;
            return members;
        }
        for (;;) {
            if (peek() != '"')
                fail("a member name must be a string");
            std::string name = string();
            expect(':');
            members.emplace_back(std::move(name), next());
            if (peek() == '}') {
                ++at_;
                return members;
            }
            expect(',');
        }
    }

    Value::Array array() {
        expect('[');
        Value::Array items;
        if (peek() == ']') {
            ++at_;
            return items;
        }
        for (;;) {
            items.push_back(next());
            if (peek() == ']') {
                ++at_;
                return items;
            }
            expect(',');
        }
    }

    double number() {
        double value = 0;
        const char *first = text_.data() + at_;
        const auto [end, error] = std::from_chars(first, text_.data() + text_.size(), value);
        if (error != std::errc())
            fail("no value");
        at_ += static_cast<std::size_t>(end - first);
        return value;
    }

    unsigned hex4() {
        if (at_ + 4 > text_.size())
            fail("short \\u escape");
        unsigned code = 0;
        const auto [end, error] =
            std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
        if (error != std::errc() || end != text_.data() + at_ + 4)
            fail("bad \\u escape");
        at_ += 4;
        return code;
    }

    static void appendUtf8(std::string &out, unsigned code) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string string() {
        expect('"');
        std::string out;
        for (;;) {
            if (at_ == text_.size())
                fail("unterminated string");
            const char c = text_[at_++];
            if (c == '"')
                return out;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at_ == text_.size())
                fail("unterminated escape");
            const char escaped = text_[at_++];
            switch (escaped) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                unsigned code = hex4();
                if (code >= 0xD800 && code < 0xDC00 && literal("\\u")) {
                    const unsigned low = hex4();
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                }
                appendUtf8(out, code);
                break;
            }
            default:
                out += escaped; // \" \\ \/
            }
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

} // namespace

const Value *Value::member(std::string_view name) const {
    if (const Object *members = object())
        for (const auto &[key, value] : *members)
            if (key == name)
                return &value;
    return nullptr;
}

Value parse(std::string_view text) {
    return Parser(text).document();
}

Value readFile(const std::string &path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path);
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    return parse(text);
}

} // namespace testsupport::json
