// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The events of a YAML text, and the tree they compose, as the server's reader makes them: one
// pass, a stack of states instead of recursion, the same refusals.
#include <limits>
#include <map>
#include <optional>
#include <unordered_map>
#include <utility>

#include "core/yaml_scanner.h"
#include "core/yaml_tree.h"

namespace core::yaml {
namespace {

using detail::Failure;
using detail::Mark;
using detail::Scanner;
using detail::Token;
using detail::TokenKind;

enum class EventKind {
    StreamStart,
    StreamEnd,
    DocumentStart,
    DocumentEnd,
    Alias,
    Scalar,
    SequenceStart,
    SequenceEnd,
    MappingStart,
    MappingEnd,
    Comment,
};

struct Event {
    EventKind kind = EventKind::StreamStart;
    Mark start;              // the anchor or tag, else the content
    std::size_t content = 0; // where the content begins
    Mark end;
    std::size_t indicator = static_cast<std::size_t>(-1); // a block list item's "-"
    std::string anchor;                                   // an alias: the anchor it names
    Style style = Style::Plain;                           // a collection: Block or Flow
    detail::CommentKind comment = detail::CommentKind::Block;
    bool empty = false;
    std::uint32_t valueBegin = 0;
    std::uint32_t valueEnd = 0;
    bool decoded = false;
};

// What a message calls a token the parser did not expect.
std::string describe(const Token &token) {
    switch (token.kind) {
    case TokenKind::StreamEnd:
        return "文件结尾";
    case TokenKind::Directive:
        return "指令（%）";
    case TokenKind::DocumentStart:
        return "文档开始标记“---”";
    case TokenKind::DocumentEnd:
        return "文档结束标记“...”";
    case TokenKind::BlockSequenceStart:
    case TokenKind::BlockEntry:
        return "列表项“- ”";
    case TokenKind::BlockMappingStart:
        return "新的“键: 值”";
    case TokenKind::BlockEnd:
        return "缩进的结束";
    case TokenKind::FlowSequenceStart:
        return "“[”";
    case TokenKind::FlowMappingStart:
        return "“{”";
    case TokenKind::FlowSequenceEnd:
        return "“]”";
    case TokenKind::FlowMappingEnd:
        return "“}”";
    case TokenKind::FlowEntry:
        return "“,”";
    case TokenKind::Key:
        return "一个键";
    case TokenKind::Value:
        return "“:”";
    case TokenKind::Alias:
        return "别名“*" + token.name + "”";
    case TokenKind::Anchor:
        return "锚点“&" + token.name + "”";
    case TokenKind::Tag:
        return "标签";
    case TokenKind::Scalar:
        return "一个值";
    case TokenKind::Comment:
        return "注释";
    case TokenKind::StreamStart:
        break;
    }
    return "文件开头";
}

// The parser's states, as the server's reader has them; a state may carry the mark of the token
// it follows or whether it is at a collection's first entry.
enum class StateKind {
    StreamStart,
    ImplicitDocumentStart,
    DocumentStart,
    DocumentEnd,
    DocumentContent,
    BlockNode,
    BlockSequenceFirstEntry,
    BlockSequenceEntryKey,
    BlockSequenceEntryValue,
    IndentlessSequenceEntryKey,
    IndentlessSequenceEntryValue,
    BlockMappingFirstKey,
    BlockMappingKey,
    BlockMappingValue,
    BlockMappingValueComment,
    BlockMappingValueCommentList,
    FlowSequenceFirstEntry,
    FlowSequenceEntry,
    FlowEndComment,
    FlowSequenceEntryMappingKey,
    FlowSequenceEntryMappingValue,
    FlowSequenceEntryMappingEnd,
    FlowMappingFirstKey,
    FlowMappingKey,
    FlowMappingValue,
    FlowMappingEmptyValue,
    End,
};

struct State {
    State(StateKind kind = StateKind::StreamStart, Mark mark = {}, bool first = false)
        : kind(kind), mark(mark), first(first) {}

    StateKind kind;
    Mark mark;
    bool first;
};

class Parser {
  public:
    Parser(std::string_view text, std::vector<std::string> &decoded) : scanner_(text, decoded) {}

    Event next() {
        peek();
        return *std::exchange(peeked_, std::nullopt);
    }
    const Event &peek() {
        if (!peeked_) {
            peeked_ = produce();
            producedEnd_ = peeked_->end;
        }
        return *peeked_;
    }

  private:
    Event produce() {
        for (;;) {
            switch (state_.kind) {
            case StateKind::StreamStart: {
                const Token token = scanner_.next();
                state_ = {StateKind::ImplicitDocumentStart};
                return simpleEvent(EventKind::StreamStart, token.start, token.end);
            }
            case StateKind::ImplicitDocumentStart:
                if (scanner_.check(TokenKind::Comment))
                    return comment(scanner_.next());
                if (checkAny(
                        {TokenKind::Directive, TokenKind::DocumentStart, TokenKind::StreamEnd})) {
                    state_ = {StateKind::DocumentStart};
                    continue;
                }
                {
                    const Mark at = scanner_.peek().start;
                    states_.push_back({StateKind::DocumentEnd});
                    state_ = {StateKind::BlockNode};
                    return simpleEvent(EventKind::DocumentStart, at, at);
                }
            case StateKind::DocumentStart:
                return documentStart();
            case StateKind::DocumentEnd: {
                const Mark start = scanner_.peek().start;
                Mark end = start;
                if (scanner_.check(TokenKind::DocumentEnd))
                    end = scanner_.next().end;
                state_ = {StateKind::DocumentStart};
                return simpleEvent(EventKind::DocumentEnd, start, end);
            }
            case StateKind::DocumentContent:
                if (scanner_.check(TokenKind::Comment))
                    return comment(scanner_.next());
                if (checkAny({TokenKind::Directive, TokenKind::DocumentStart,
                              TokenKind::DocumentEnd, TokenKind::StreamEnd})) {
                    const Mark at = scanner_.peek().start;
                    state_ = pop();
                    return emptyScalar(at);
                }
                return node(true, false);
            case StateKind::BlockNode:
                return node(true, false);
            case StateKind::BlockSequenceFirstEntry:
                scanner_.next();
                state_ = {StateKind::BlockSequenceEntryKey};
                continue;
            case StateKind::BlockSequenceEntryKey:
                if (scanner_.check(TokenKind::Comment))
                    return comment(scanner_.next());
                if (scanner_.check(TokenKind::BlockEntry)) {
                    state_ = {StateKind::BlockSequenceEntryValue, scanner_.next().end};
                    continue;
                }
                if (!scanner_.check(TokenKind::BlockEnd))
                    throw Failure{scanner_.peek().start,
                                  "缩进不对：列表中这里应是下一个“- ”，却是" +
                                      describe(scanner_.peek())};
                return collectionEnd(EventKind::SequenceEnd);
            case StateKind::BlockSequenceEntryValue:
                if (scanner_.check(TokenKind::Comment))
                    return comment(scanner_.next());
                if (!checkAny({TokenKind::BlockEntry, TokenKind::BlockEnd})) {
                    const std::size_t dash = state_.mark.pos - 1;
                    states_.push_back({StateKind::BlockSequenceEntryKey});
                    return withIndicator(node(true, false), dash);
                }
                {
                    const Mark at = state_.mark;
                    state_ = {StateKind::BlockSequenceEntryKey};
                    return withIndicator(emptyScalar(at), at.pos - 1);
                }
            case StateKind::IndentlessSequenceEntryKey:
                if (scanner_.check(TokenKind::Comment))
                    return comment(scanner_.next());
                if (scanner_.check(TokenKind::BlockEntry)) {
                    state_ = {StateKind::IndentlessSequenceEntryValue, scanner_.next().end};
                    continue;
                }
                {
                    const Token &token = scanner_.peek();
                    Event event = simpleEvent(EventKind::SequenceEnd, token.start, token.start);
                    state_ = pop();
                    return event;
                }
            case StateKind::IndentlessSequenceEntryValue:
                if (scanner_.check(TokenKind::Comment))
                    return comment(scanner_.next());
                if (!checkAny({TokenKind::BlockEntry, TokenKind::Key, TokenKind::Value,
                               TokenKind::BlockEnd})) {
                    const std::size_t dash = state_.mark.pos - 1;
                    states_.push_back({StateKind::IndentlessSequenceEntryKey});
                    return withIndicator(node(true, false), dash);
                }
                {
                    const Mark at = state_.mark;
                    state_ = {StateKind::IndentlessSequenceEntryKey};
                    return withIndicator(emptyScalar(at), at.pos - 1);
                }
            case StateKind::BlockMappingFirstKey:
                scanner_.next();
                state_ = {StateKind::BlockMappingKey};
                continue;
            case StateKind::BlockMappingKey:
                if (scanner_.check(TokenKind::Comment))
                    return comment(scanner_.next());
                if (scanner_.check(TokenKind::Key)) {
                    const Token token = scanner_.next();
                    if (!checkAny({TokenKind::Key, TokenKind::Value, TokenKind::BlockEnd})) {
                        states_.push_back({StateKind::BlockMappingValue});
                        return node(true, true);
                    }
                    state_ = {StateKind::BlockMappingValue};
                    return emptyScalar(token.end);
                }
                if (!scanner_.check(TokenKind::BlockEnd))
                    throw Failure{scanner_.peek().start,
                                  "缩进不对：这里应与上面的键对齐，却是" +
                                      describe(scanner_.peek()) +
                                      "；值里有冒号加空格时要给整个值加上引号"};
                return collectionEnd(EventKind::MappingEnd);
            case StateKind::BlockMappingValue:
                if (scanner_.check(TokenKind::Value)) {
                    const Token token = scanner_.next();
                    if (scanner_.check(TokenKind::Comment)) {
                        pendingComments_.clear();
                        valueIndicatorEnd_ = token.end;
                        state_ = {StateKind::BlockMappingValueComment};
                        continue;
                    }
                    if (!checkAny({TokenKind::Key, TokenKind::Value, TokenKind::BlockEnd})) {
                        states_.push_back({StateKind::BlockMappingKey});
                        return node(true, true);
                    }
                    state_ = {StateKind::BlockMappingKey};
                    return emptyScalar(token.end);
                }
                if (scanner_.check(TokenKind::Scalar)) {
                    states_.push_back({StateKind::BlockMappingKey});
                    return node(true, true);
                }
                // A key after "?" without a value: kept right after the key, where the server's
                // mark (the next token) could stand under another entry.
                state_ = {StateKind::BlockMappingKey};
                return emptyScalar(producedEnd_);
            case StateKind::BlockMappingValueComment:
                // The comments after "key:" wait until the parser knows whether a value follows.
                while (scanner_.check(TokenKind::Comment))
                    pendingComments_.push_back(scanner_.next());
                if (checkAny({TokenKind::Key, TokenKind::Value, TokenKind::BlockEnd})) {
                    // The server marks this empty value where the next key starts; it is kept
                    // right after its ":", before the comment, where an edit gives it a value.
                    state_ = {StateKind::BlockMappingValueCommentList};
                    return emptyScalar(valueIndicatorEnd_);
                }
                if (!pendingComments_.empty())
                    return comment(takePending());
                states_.push_back({StateKind::BlockMappingKey});
                return node(true, true);
            case StateKind::BlockMappingValueCommentList:
                if (!pendingComments_.empty())
                    return comment(takePending());
                state_ = {StateKind::BlockMappingKey};
                continue;
            case StateKind::FlowSequenceFirstEntry:
                scanner_.next();
                state_ = {StateKind::FlowSequenceEntry, {}, true};
                continue;
            case StateKind::FlowSequenceEntry:
                return flowSequenceEntry();
            case StateKind::FlowEndComment: {
                Event event = comment(scanner_.next());
                if (!scanner_.check(TokenKind::Comment))
                    state_ = pop();
                return event;
            }
            case StateKind::FlowSequenceEntryMappingKey: {
                const Token token = scanner_.next();
                if (!checkAny(
                        {TokenKind::Value, TokenKind::FlowEntry, TokenKind::FlowSequenceEnd})) {
                    states_.push_back({StateKind::FlowSequenceEntryMappingValue});
                    return node(false, false);
                }
                state_ = {StateKind::FlowSequenceEntryMappingValue};
                return emptyScalar(token.end);
            }
            case StateKind::FlowSequenceEntryMappingValue:
                if (!scanner_.check(TokenKind::Value)) {
                    const Mark at = scanner_.peek().start;
                    state_ = {StateKind::FlowSequenceEntryMappingEnd};
                    return emptyScalar(at);
                }
                {
                    const Token token = scanner_.next();
                    if (!checkAny({TokenKind::FlowEntry, TokenKind::FlowSequenceEnd})) {
                        states_.push_back({StateKind::FlowSequenceEntryMappingEnd});
                        return node(false, false);
                    }
                    state_ = {StateKind::FlowSequenceEntryMappingEnd};
                    return emptyScalar(token.end);
                }
            case StateKind::FlowSequenceEntryMappingEnd: {
                state_ = {StateKind::FlowSequenceEntry, {}, false};
                const Token &token = scanner_.peek();
                return simpleEvent(EventKind::MappingEnd, token.start, token.start);
            }
            case StateKind::FlowMappingFirstKey:
                scanner_.next();
                state_ = {StateKind::FlowMappingKey, {}, true};
                continue;
            case StateKind::FlowMappingKey:
                return flowMappingKey();
            case StateKind::FlowMappingValue:
                if (!scanner_.check(TokenKind::Value)) {
                    state_ = {StateKind::FlowMappingKey, {}, false};
                    return emptyScalar(producedEnd_);
                }
                {
                    const Token token = scanner_.next();
                    if (!checkAny({TokenKind::FlowEntry, TokenKind::FlowMappingEnd})) {
                        states_.push_back({StateKind::FlowMappingKey, {}, false});
                        return node(false, false);
                    }
                    state_ = {StateKind::FlowMappingKey, {}, false};
                    return emptyScalar(token.end);
                }
            case StateKind::FlowMappingEmptyValue:
                // A key without ":" ("{Health, Type: ZOMBIE}"): the server marks its value where
                // the next token starts; it is kept right after the key, where ": value" would go.
                state_ = {StateKind::FlowMappingKey, {}, false};
                return emptyScalar(producedEnd_);
            case StateKind::End:
                break;
            }
            throw Failure{scanner_.peek().start, "文件已经读完"};
        }
    }

    State pop() {
        const State state = states_.back();
        states_.pop_back();
        return state;
    }

    Token takePending() {
        Token token = std::move(pendingComments_.front());
        pendingComments_.erase(pendingComments_.begin());
        return token;
    }

    bool checkAny(std::initializer_list<TokenKind> kinds) {
        const TokenKind next = scanner_.peek().kind;
        for (const TokenKind kind : kinds)
            if (next == kind)
                return true;
        return false;
    }

    static Event simpleEvent(EventKind kind, const Mark &start, const Mark &end) {
        Event event;
        event.kind = kind;
        event.start = start;
        event.content = start.pos;
        event.end = end;
        return event;
    }

    static Event comment(const Token &token) {
        Event event = simpleEvent(EventKind::Comment, token.start, token.end);
        event.comment = token.comment;
        return event;
    }

    // A block list's item, with the place of its "-".
    static Event withIndicator(Event event, std::size_t dash) {
        event.indicator = dash;
        return event;
    }

    static Event emptyScalar(const Mark &at) {
        Event event = simpleEvent(EventKind::Scalar, at, at);
        event.empty = true;
        event.valueBegin = event.valueEnd = static_cast<std::uint32_t>(at.pos);
        return event;
    }

    // The end of a block collection: a "block end" token, and the state it was entered from.
    Event collectionEnd(EventKind kind) {
        const Token token = scanner_.next();
        state_ = pop();
        return simpleEvent(kind, token.start, token.end);
    }

    // The end of a flow collection; comments right after it come before the next state.
    Event flowCollectionEnd(EventKind kind) {
        const Token token = scanner_.next();
        if (scanner_.check(TokenKind::Comment))
            state_ = {StateKind::FlowEndComment};
        else
            state_ = pop();
        return simpleEvent(kind, token.start, token.end);
    }

    Event documentStart() {
        while (scanner_.check(TokenKind::DocumentEnd))
            scanner_.next();
        if (!scanner_.check(TokenKind::StreamEnd)) {
            const Mark start = scanner_.peek().start;
            processDirectives();
            while (scanner_.check(TokenKind::Comment))
                scanner_.next();
            if (!scanner_.check(TokenKind::StreamEnd)) {
                if (!scanner_.check(TokenKind::DocumentStart))
                    throw Failure{scanner_.peek().start, "这里应是文档开始标记“---”，却是" +
                                                             describe(scanner_.peek()) +
                                                             "：整个文件的内容要写在同一个文档里"};
                const Token token = scanner_.next();
                states_.push_back({StateKind::DocumentEnd});
                state_ = {StateKind::DocumentContent};
                return simpleEvent(EventKind::DocumentStart, start, token.end);
            }
        }
        const Token token = scanner_.next();
        state_ = {StateKind::End};
        return simpleEvent(EventKind::StreamEnd, token.start, token.end);
    }

    void processDirectives() {
        bool versionSeen = false;
        for (const std::string &handle : {std::string("!"), std::string("!!")})
            tagHandles_.erase(handle);
        std::map<std::string, std::string> handles = tagHandles_;
        while (scanner_.check(TokenKind::Directive)) {
            const Token token = scanner_.next();
            if (token.name == "YAML") {
                if (versionSeen)
                    throw Failure{token.start, "%YAML 指令写了两次"};
                versionSeen = true;
                if (token.handle != "1")
                    throw Failure{token.start, "%YAML 指令的版本应是1.x，服务器读不了别的版本"};
            } else if (token.name == "TAG") {
                if (handles.contains(token.handle))
                    throw Failure{token.start, "%TAG 指令重复定义了“" + token.handle + "”"};
                handles[token.handle] = token.suffix;
            }
        }
        handles.try_emplace("!", "!");
        handles.try_emplace("!!", "tag:yaml.org,2002:");
        tagHandles_ = std::move(handles);
    }

    Event node(bool block, bool indentlessSequence) {
        if (scanner_.check(TokenKind::Alias)) {
            const Token token = scanner_.next();
            Event event = simpleEvent(EventKind::Alias, token.start, token.end);
            event.anchor = token.name;
            state_ = pop();
            return event;
        }
        std::optional<Mark> start;
        Mark end;
        // An anchor and a tag, each at most once, in either order.
        for (const TokenKind first : {TokenKind::Anchor, TokenKind::Tag}) {
            if (!scanner_.check(first))
                continue;
            const TokenKind second =
                first == TokenKind::Anchor ? TokenKind::Tag : TokenKind::Anchor;
            for (const TokenKind kind : {first, second}) {
                if (!scanner_.check(kind))
                    break;
                const Token token = scanner_.next();
                if (kind == TokenKind::Tag && !token.handle.empty() &&
                    !tagHandles_.contains(token.handle))
                    throw Failure{token.start, "标签前缀“" + token.handle + "”没有定义"};
                if (!start)
                    start = token.start;
                end = token.end;
            }
            break;
        }
        const bool hasProperties = start.has_value();
        const Token &next = scanner_.peek();
        if (!start)
            start = end = next.start;
        Event event = simpleEvent(EventKind::Scalar, *start, end);
        event.content = next.start.pos;
        if (indentlessSequence && next.kind == TokenKind::BlockEntry) {
            event.kind = EventKind::SequenceStart;
            event.style = Style::Block;
            event.end = next.end;
            state_ = {StateKind::IndentlessSequenceEntryKey};
            return event;
        }
        switch (next.kind) {
        case TokenKind::Scalar: {
            const Token token = scanner_.next();
            event.end = token.end;
            event.style = token.style;
            event.valueBegin = token.valueBegin;
            event.valueEnd = token.valueEnd;
            event.decoded = token.decoded;
            state_ = pop();
            return event;
        }
        case TokenKind::FlowSequenceStart:
        case TokenKind::FlowMappingStart:
            event.kind = next.kind == TokenKind::FlowSequenceStart ? EventKind::SequenceStart
                                                                   : EventKind::MappingStart;
            event.style = Style::Flow;
            event.end = next.end;
            state_ = {next.kind == TokenKind::FlowSequenceStart ? StateKind::FlowSequenceFirstEntry
                                                                : StateKind::FlowMappingFirstKey};
            return event;
        case TokenKind::BlockSequenceStart:
        case TokenKind::BlockMappingStart:
            if (!block)
                break;
            event.kind = next.kind == TokenKind::BlockSequenceStart ? EventKind::SequenceStart
                                                                    : EventKind::MappingStart;
            event.style = Style::Block;
            event.end = next.start;
            state_ = {next.kind == TokenKind::BlockSequenceStart
                          ? StateKind::BlockSequenceFirstEntry
                          : StateKind::BlockMappingFirstKey};
            return event;
        default:
            break;
        }
        if (hasProperties) {
            // An anchor or a tag without a value is a null.
            event.content = end.pos;
            event.empty = true;
            event.valueBegin = event.valueEnd = static_cast<std::uint32_t>(end.pos);
            state_ = pop();
            return event;
        }
        throw Failure{next.start, "这里缺少值，却是" + describe(next)};
    }

    Event flowSequenceEntry() {
        if (scanner_.check(TokenKind::Comment))
            return comment(scanner_.next());
        if (!scanner_.check(TokenKind::FlowSequenceEnd)) {
            if (!state_.first) {
                if (!scanner_.check(TokenKind::FlowEntry))
                    throw Failure{scanner_.peek().start,
                                  "方括号列表中这里应是“,”或“]”，却是" + describe(scanner_.peek())};
                scanner_.next();
                if (scanner_.check(TokenKind::Comment)) {
                    state_ = {StateKind::FlowSequenceEntry, {}, true};
                    return comment(scanner_.next());
                }
            }
            if (scanner_.check(TokenKind::Key)) {
                const Token &token = scanner_.peek();
                Event event = simpleEvent(EventKind::MappingStart, token.start, token.end);
                event.style = Style::Flow;
                state_ = {StateKind::FlowSequenceEntryMappingKey};
                return event;
            }
            if (!scanner_.check(TokenKind::FlowSequenceEnd)) {
                states_.push_back({StateKind::FlowSequenceEntry, {}, false});
                return node(false, false);
            }
        }
        return flowCollectionEnd(EventKind::SequenceEnd);
    }

    Event flowMappingKey() {
        if (scanner_.check(TokenKind::Comment))
            return comment(scanner_.next());
        if (!scanner_.check(TokenKind::FlowMappingEnd)) {
            if (!state_.first) {
                if (!scanner_.check(TokenKind::FlowEntry))
                    throw Failure{scanner_.peek().start,
                                  "花括号中这里应是“,”或“}”，却是" + describe(scanner_.peek())};
                scanner_.next();
                if (scanner_.check(TokenKind::Comment)) {
                    state_ = {StateKind::FlowMappingKey, {}, true};
                    return comment(scanner_.next());
                }
            }
            if (scanner_.check(TokenKind::Key)) {
                const Token token = scanner_.next();
                if (!checkAny(
                        {TokenKind::Value, TokenKind::FlowEntry, TokenKind::FlowMappingEnd})) {
                    states_.push_back({StateKind::FlowMappingValue});
                    return node(false, false);
                }
                state_ = {StateKind::FlowMappingValue};
                return emptyScalar(token.end);
            }
            if (!scanner_.check(TokenKind::FlowMappingEnd)) {
                states_.push_back({StateKind::FlowMappingEmptyValue});
                return node(false, false);
            }
        }
        return flowCollectionEnd(EventKind::MappingEnd);
    }

    Scanner scanner_;
    State state_;
    std::vector<State> states_;
    std::vector<Token> pendingComments_;
    Mark valueIndicatorEnd_; // of the ":" whose value the comments after it wait for
    Mark producedEnd_;       // of the event produced last
    std::map<std::string, std::string> tagHandles_ = {{"!", "!"}, {"!!", "tag:yaml.org,2002:"}};
    std::optional<Event> peeked_;
};

// Where the reader stops at a character it does not take at all, or nothing.
std::optional<ParseError> unprintableCharacter(std::string_view text) {
    std::size_t line = 0, column = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        char32_t c = byte;
        std::size_t length = 1;
        if (byte >= 0x80) {
            length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
            c = length == 1 || i + length > text.size() ? 0xFFFD : byte & (0x7F >> length);
            for (std::size_t k = 1; k < length && i + length <= text.size(); ++k)
                c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            if (length > 1 && i + length > text.size())
                length = 1;
        }
        if (!detail::isPrintable(c)) {
            static constexpr char digits[] = "0123456789ABCDEF";
            std::string code = "U+";
            for (int shift = 12; shift >= 0; shift -= 4)
                code += digits[(c >> shift) & 0xF];
            return ParseError{line + 1, column + 1,
                              "这里有服务器不接受的控制字符（" + code + "），请删除它"};
        }
        if (c == '\n' || (c == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n')) ||
            c == 0x85 || c == 0x2028 || c == 0x2029) {
            ++line;
            column = 0;
        } else if (c != 0xFEFF) {
            ++column;
        }
        i += length;
    }
    return std::nullopt;
}

// Builds the tree from the events the way the server's reader composes its nodes, comments
// included: the reader takes comment lines and blank lines before a value and comments at the
// end of a value's line, and stops at a comment anywhere else.
class Composer {
  public:
    Composer(std::string_view text, Tree &tree)
        : text_(text), tree_(tree), parser_(text, tree.mutableDecoded()) {}

    void compose() {
        parser_.next(); // the stream's start
        if (parser_.peek().kind != EventKind::StreamEnd)
            document();
        if (parser_.peek().kind != EventKind::StreamEnd)
            throw Failure{parser_.peek().start, "文件里有不止一个文档（“---”分开的部分），"
                                                "服务器只读取一个：请删除多余的“---”"};
    }

  private:
    struct Frame {
        NodeId id;
        NodeId last; // the last child so far
        bool mapping;
        bool expectValue; // a mapping whose key is composed and whose value is not yet
    };

    void document() {
        collect(false);
        if (parser_.peek().kind == EventKind::StreamEnd)
            return;     // comments only
        parser_.next(); // the document's start
        composeNode();
        collect(false);
        parser_.next(); // the document's end
    }

    // Takes the comment events of one kind that come next: comment lines and blank lines, or
    // comments at the end of a line.
    void collect(bool inLine) {
        for (;;) {
            const Event &event = parser_.peek();
            if (event.kind != EventKind::Comment ||
                (event.comment == detail::CommentKind::InLine) != inLine)
                return;
            parser_.next();
        }
    }

    void composeNode() {
        bool done = startNode();
        for (;;) {
            if (done) {
                if (frames_.empty())
                    return;
                Frame &frame = frames_.back();
                if (frame.mapping && frame.expectValue) {
                    frame.expectValue = false;
                    done = startNode();
                    continue;
                }
            }
            Frame &frame = frames_.back();
            const EventKind end = frame.mapping ? EventKind::MappingEnd : EventKind::SequenceEnd;
            if (parser_.peek().kind != end) {
                collect(false);
                if (parser_.peek().kind != end) {
                    frame.expectValue = frame.mapping;
                    done = startNode();
                    continue;
                }
            }
            close();
            done = true;
        }
    }

    // Starts a node: true when it is whole (a scalar or an alias), false when a collection was
    // opened.
    bool startNode() {
        collect(false);
        const Event &next = parser_.peek();
        if (next.kind == EventKind::Alias) {
            add(parser_.next());
            collect(true);
            return true;
        }
        if (next.kind != EventKind::Scalar && next.kind != EventKind::SequenceStart &&
            next.kind != EventKind::MappingStart)
            throw Failure{next.start, next.kind == EventKind::Comment
                                          ? "服务器读到这个注释时需要的是一个值，会拒绝整个文件："
                                            "请把注释移到单独的一行"
                                          : "文件的结构不对"};
        if (depth_ > static_cast<std::size_t>(maximumNesting))
            throw Failure{next.start,
                          "嵌套超过" + std::to_string(maximumNesting) + "层，服务器拒绝读取"};
        const Event event = parser_.next();
        const NodeId id = add(event);
        if (event.kind == EventKind::Scalar) {
            collect(true);
            return true;
        }
        ++depth_;
        frames_.push_back({id, id, event.kind == EventKind::MappingStart, false});
        return false;
    }

    void close() {
        const Frame frame = frames_.back();
        frames_.pop_back();
        std::vector<Node> &nodes = tree_.mutableNodes();
        const bool flow = nodes[frame.id].style == Style::Flow;
        if (flow)
            collect(true);
        const Event event = parser_.next();
        Node &node = nodes[frame.id];
        node.subtree = static_cast<std::uint32_t>(nodes.size() - frame.id);
        if (flow)
            node.end = static_cast<Offset>(event.end.pos);
        else
            node.end = node.children > 0 ? nodes[frame.last].end : node.begin;
        collect(true);
        --depth_;
    }

    NodeId add(const Event &event) {
        std::vector<Node> &nodes = tree_.mutableNodes();
        const auto id = static_cast<NodeId>(nodes.size());
        Node node;
        node.propsBegin = static_cast<Offset>(event.start.pos);
        node.begin = static_cast<Offset>(event.content);
        node.end = static_cast<Offset>(event.end.pos);
        node.style = event.style;
        node.empty = event.empty;
        node.indicator = event.indicator == static_cast<std::size_t>(-1)
                             ? node.propsBegin
                             : static_cast<Offset>(event.indicator);
        switch (event.kind) {
        case EventKind::Alias: {
            const auto anchor = anchors_.find(event.anchor);
            if (anchor == anchors_.end())
                throw Failure{event.start, "别名“*" + event.anchor + "”前面没有对应的锚点“&" +
                                               event.anchor + "”"};
            node.kind = NodeKind::Alias;
            node.propsBegin = node.begin;
            node.valueBegin = anchor->second;
            break;
        }
        case EventKind::Scalar:
            node.kind = NodeKind::Scalar;
            node.valueBegin = event.valueBegin;
            node.valueEnd = event.valueEnd;
            node.decoded = event.decoded;
            break;
        default:
            node.kind =
                event.kind == EventKind::SequenceStart ? NodeKind::Sequence : NodeKind::Mapping;
            break;
        }
        nodes.push_back(node);
        if (!frames_.empty()) {
            ++nodes[frames_.back().id].children;
            frames_.back().last = id;
        }
        if (event.kind != EventKind::Alias) {
            const std::string_view name = tree_.anchor(text_, id);
            if (!name.empty())
                anchors_[std::string(name)] = id;
        }
        return id;
    }

    std::string_view text_;
    Tree &tree_;
    Parser parser_;
    std::vector<Frame> frames_; // the collections not closed yet, outermost first
    std::size_t depth_ = 0;
    std::unordered_map<std::string, NodeId> anchors_;
};

} // namespace

std::variant<Tree, ParseError> parse(std::string_view text) {
    if (text.size() >= std::numeric_limits<Offset>::max())
        return ParseError{1, 1, "文件太大"};
    if (auto error = unprintableCharacter(text))
        return *error;
    Tree tree;
    try {
        Composer(text, tree).compose();
    } catch (const Failure &failure) {
        return ParseError{failure.mark.line + 1, failure.mark.column + 1, failure.message};
    }
    // Held while a file is open: no room to grow.
    tree.mutableNodes().shrink_to_fit();
    tree.mutableDecoded().shrink_to_fit();
    return tree;
}

} // namespace core::yaml
