// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/yaml_scanner.h"

#include <algorithm>

namespace core::yaml::detail {
namespace {

constexpr char32_t byteOrderMark = 0xFEFF;

bool isBreak(char32_t c) {
    return c == '\n' || c == '\r' || c == 0x85 || c == 0x2028 || c == 0x2029;
}
// The classes the reader tests against; the end of the text reads as 0.
bool isNullOrBreak(char32_t c) {
    return c == 0 || isBreak(c);
}
bool isNullBlankOrBreak(char32_t c) {
    return c == ' ' || isNullOrBreak(c);
}
bool isNullBlankTabOrBreak(char32_t c) {
    return c == '\t' || isNullBlankOrBreak(c);
}
bool isOneOf(char32_t c, std::string_view set) {
    return c < 0x80 && c != 0 && set.find(static_cast<char>(c)) != std::string_view::npos;
}
bool isAlpha(char32_t c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' ||
           c == '_';
}
bool isDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool isHex(char32_t c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}
bool isUriChar(char32_t c) {
    return isAlpha(c) || isOneOf(c, "-;/?:@&=+$,_.!~*'()[]%");
}

void appendUtf8(std::string &out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// How a message shows a character: a visible one as itself, an invisible one as U+XXXX.
std::string shown(char32_t c) {
    if (c == 0)
        return "文件结尾";
    if (c == '\t')
        return "制表符(Tab)";
    if (c < 0x20 || c == 0x7F || isBreak(c)) {
        static constexpr char digits[] = "0123456789ABCDEF";
        std::string out = "U+";
        for (int shift = 12; shift >= 0; shift -= 4)
            out += digits[(c >> shift) & 0xF];
        return out;
    }
    std::string out = "“";
    appendUtf8(out, c);
    return out + "”";
}

} // namespace

bool isPrintable(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0x7E) || c == 0x85 ||
           (c >= 0xA0 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// A scalar's value is a slice of the text for as long as what is appended continues it.
class Scanner::Value {
  public:
    explicit Value(std::string_view text) : text_(text) {}

    void appendSlice(std::size_t begin, std::size_t end) {
        if (begin == end)
            return;
        if (!owned_) {
            if (!started_) {
                started_ = true;
                begin_ = begin;
                end_ = end;
                return;
            }
            if (begin == end_) {
                end_ = end;
                return;
            }
            own();
        }
        owned_text_.append(text_.substr(begin, end - begin));
    }
    void append(std::string_view other) {
        if (other.empty())
            return;
        own();
        owned_text_ += other;
    }
    void append(char32_t c) {
        own();
        appendUtf8(owned_text_, c);
    }
    // An empty value still has a place: where the scalar's inside starts.
    void startAt(std::size_t pos) {
        if (!started_ && !owned_) {
            started_ = true;
            begin_ = end_ = pos;
        }
    }
    bool owned() const { return owned_; }
    std::size_t begin() const { return begin_; }
    std::size_t end() const { return end_; }
    std::string take() { return std::move(owned_text_); }

  private:
    void own() {
        if (owned_)
            return;
        owned_ = true;
        if (started_)
            owned_text_.assign(text_.substr(begin_, end_ - begin_));
    }

    std::string_view text_;
    bool started_ = false;
    bool owned_ = false;
    std::size_t begin_ = 0;
    std::size_t end_ = 0;
    std::string owned_text_;
};

Scanner::Scanner(std::string_view text, std::vector<std::string> &decoded)
    : text_(text), decoded_(decoded) {
    Token start;
    start.kind = TokenKind::StreamStart;
    start.start = start.end = mark_;
    addToken(std::move(start));
}

// Reader.

char32_t Scanner::at(std::size_t pos, std::size_t *length) const {
    std::size_t size = 1;
    char32_t c = 0;
    if (pos < text_.size()) {
        const auto byte = static_cast<unsigned char>(text_[pos]);
        if (byte < 0x80) {
            c = byte;
        } else {
            std::size_t count = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 0;
            c = 0xFFFD;
            if (count > 0 && pos + count <= text_.size()) {
                char32_t decoded = byte & (0x7F >> count);
                bool valid = true;
                for (std::size_t i = 1; i < count; ++i) {
                    const auto next = static_cast<unsigned char>(text_[pos + i]);
                    valid = valid && (next & 0xC0) == 0x80;
                    decoded = (decoded << 6) | (next & 0x3F);
                }
                if (valid) {
                    c = decoded;
                    size = count;
                }
            }
        }
    }
    if (length)
        *length = size;
    return c;
}

char32_t Scanner::peekChar(std::size_t ahead) const {
    std::size_t pos = mark_.pos;
    for (std::size_t i = 0; i < ahead && pos < text_.size(); ++i) {
        std::size_t length = 0;
        at(pos, &length);
        pos += length;
    }
    return at(pos);
}

std::size_t Scanner::bytesAhead(std::size_t ahead) const {
    std::size_t pos = mark_.pos;
    for (std::size_t i = 0; i < ahead && pos < text_.size(); ++i) {
        std::size_t length = 0;
        at(pos, &length);
        pos += length;
    }
    return pos - mark_.pos;
}

void Scanner::forward(std::size_t count) {
    for (std::size_t i = 0; i < count && mark_.pos < text_.size(); ++i) {
        std::size_t length = 0;
        const char32_t c = at(mark_.pos, &length);
        mark_.pos += length;
        ++mark_.index;
        if (c == '\n' || c == 0x85 || c == 0x2028 || c == 0x2029 ||
            (c == '\r' && at(mark_.pos) != '\n')) {
            ++mark_.line;
            mark_.column = 0;
        } else if (c != byteOrderMark) {
            ++mark_.column;
        }
    }
}

void Scanner::fail(const Mark &mark, std::string message) const {
    throw Failure{mark, std::move(message)};
}

// Tokens.

const Token &Scanner::peek() {
    while (needMoreTokens())
        fetchMoreTokens();
    return tokens_.front();
}

Token Scanner::next() {
    peek();
    ++tokensTaken_;
    Token token = std::move(tokens_.front());
    tokens_.pop_front();
    return token;
}

void Scanner::addToken(Token token) {
    lastToken_ = token.kind;
    tokens_.push_back(std::move(token));
}

void Scanner::insertToken(std::size_t number, Token token) {
    const std::size_t index = number - tokensTaken_;
    if (index == tokens_.size())
        lastToken_ = token.kind;
    tokens_.insert(tokens_.begin() + static_cast<std::ptrdiff_t>(index), std::move(token));
}

Token Scanner::simpleToken(TokenKind kind, std::size_t length) {
    Token token;
    token.kind = kind;
    token.start = mark_;
    forward(length);
    token.end = mark_;
    return token;
}

bool Scanner::needMoreTokens() {
    if (done_)
        return false;
    if (tokens_.empty())
        return true;
    stalePossibleSimpleKeys();
    return nextPossibleSimpleKey() == tokensTaken_;
}

void Scanner::fetchMoreTokens() {
    scanToNextToken();
    stalePossibleSimpleKeys();
    unwindIndent(mark_.column);
    const char32_t c = peekChar();
    switch (c) {
    case 0:
        fetchStreamEnd();
        return;
    case '%':
        if (mark_.column == 0) {
            fetchDirective();
            return;
        }
        break;
    case '-':
        if (checkDocumentIndicator('-')) {
            fetchDocumentIndicator(TokenKind::DocumentStart);
            return;
        }
        if (isNullBlankTabOrBreak(peekChar(1))) {
            fetchBlockEntry();
            return;
        }
        break;
    case '.':
        if (checkDocumentIndicator('.')) {
            fetchDocumentIndicator(TokenKind::DocumentEnd);
            return;
        }
        break;
    case '[':
        fetchFlowCollectionStart(TokenKind::FlowSequenceStart);
        return;
    case '{':
        fetchFlowCollectionStart(TokenKind::FlowMappingStart);
        return;
    case ']':
        fetchFlowCollectionEnd(TokenKind::FlowSequenceEnd);
        return;
    case '}':
        fetchFlowCollectionEnd(TokenKind::FlowMappingEnd);
        return;
    case ',':
        fetchFlowEntry();
        return;
    case '?':
        if (flowLevel_ != 0 || isNullBlankTabOrBreak(peekChar(1))) {
            fetchKey();
            return;
        }
        break;
    case ':':
        if (flowLevel_ != 0 || isNullBlankTabOrBreak(peekChar(1))) {
            fetchValue();
            return;
        }
        break;
    case '*':
        fetchAnchor(TokenKind::Alias);
        return;
    case '&':
        fetchAnchor(TokenKind::Anchor);
        return;
    case '!':
        fetchTag();
        return;
    case '|':
        if (flowLevel_ == 0) {
            fetchBlockScalar(false);
            return;
        }
        break;
    case '>':
        if (flowLevel_ == 0) {
            fetchBlockScalar(true);
            return;
        }
        break;
    case '\'':
        fetchFlowScalar(false);
        return;
    case '"':
        fetchFlowScalar(true);
        return;
    default:
        break;
    }
    if (checkPlain()) {
        fetchPlain();
        return;
    }
    if (c == '\t')
        fail(mark_, "这里有制表符(Tab)：服务器只认空格，请把它换成空格");
    fail(mark_, shown(c) + "不能作为一个值的开头：请给这个值加上引号");
}

// Simple keys: a key written without "?" is only known to be one when its ":" comes.

std::size_t Scanner::nextPossibleSimpleKey() const {
    std::size_t least = static_cast<std::size_t>(-1);
    for (const SimpleKey &key : simpleKeys_)
        if (key.possible)
            least = std::min(least, key.tokenNumber);
    return least;
}

void Scanner::stalePossibleSimpleKeys() {
    for (SimpleKey &key : simpleKeys_) {
        if (!key.possible)
            continue;
        if (key.mark.line != mark_.line || mark_.index - key.mark.index > 1024) {
            if (key.required)
                fail(key.mark, "找不到这个键后面的“:”：键和值之间要有冒号和空格");
            key.possible = false;
        }
    }
}

void Scanner::savePossibleSimpleKey() {
    const bool required = flowLevel_ == 0 && indent_ == static_cast<long>(mark_.column);
    if (!allowSimpleKey_ && required)
        fail(mark_, "缩进不对：这里应是新的一行");
    if (!allowSimpleKey_)
        return;
    removePossibleSimpleKey();
    if (simpleKeys_.size() <= flowLevel_)
        simpleKeys_.resize(flowLevel_ + 1);
    simpleKeys_[flowLevel_] = {tokensTaken_ + tokens_.size(), required, true, mark_};
}

void Scanner::removePossibleSimpleKey() {
    if (flowLevel_ >= simpleKeys_.size())
        return;
    SimpleKey &key = simpleKeys_[flowLevel_];
    if (key.possible && key.required)
        fail(key.mark, "找不到这个键后面的“:”：键和值之间要有冒号和空格");
    key.possible = false;
}

// Indentation.

void Scanner::unwindIndent(std::size_t column, bool toStart) {
    if (flowLevel_ != 0)
        return;
    while (indent_ > (toStart ? -1L : static_cast<long>(column))) {
        indent_ = indents_.back();
        indents_.pop_back();
        Token end;
        end.kind = TokenKind::BlockEnd;
        end.start = end.end = mark_;
        addToken(std::move(end));
    }
}

bool Scanner::addIndent(std::size_t column) {
    if (indent_ < static_cast<long>(column)) {
        indents_.push_back(indent_);
        indent_ = static_cast<long>(column);
        return true;
    }
    return false;
}

// Fetchers.

void Scanner::fetchStreamEnd() {
    unwindIndent(0, true);
    removePossibleSimpleKey();
    allowSimpleKey_ = false;
    simpleKeys_.clear();
    Token end;
    end.kind = TokenKind::StreamEnd;
    end.start = end.end = mark_;
    addToken(std::move(end));
    done_ = true;
}

void Scanner::fetchDirective() {
    unwindIndent(0, true);
    removePossibleSimpleKey();
    allowSimpleKey_ = false;
    scanDirective();
}

bool Scanner::checkDocumentIndicator(char indicator) const {
    if (mark_.column != 0 || mark_.pos + 3 > text_.size())
        return false;
    const std::string_view prefix = text_.substr(mark_.pos, 3);
    return prefix == std::string(3, indicator) && isNullBlankTabOrBreak(at(mark_.pos + 3));
}

void Scanner::fetchDocumentIndicator(TokenKind kind) {
    unwindIndent(0, true);
    removePossibleSimpleKey();
    allowSimpleKey_ = false;
    addToken(simpleToken(kind, 3));
}

void Scanner::fetchFlowCollectionStart(TokenKind kind) {
    savePossibleSimpleKey();
    ++flowLevel_;
    allowSimpleKey_ = true;
    addToken(simpleToken(kind, 1));
}

void Scanner::fetchFlowCollectionEnd(TokenKind kind) {
    removePossibleSimpleKey();
    // A closing bracket without an opening one is the parser's to refuse.
    if (flowLevel_ > 0)
        --flowLevel_;
    allowSimpleKey_ = false;
    addToken(simpleToken(kind, 1));
}

void Scanner::fetchFlowEntry() {
    allowSimpleKey_ = true;
    removePossibleSimpleKey();
    addToken(simpleToken(TokenKind::FlowEntry, 1));
}

void Scanner::fetchBlockEntry() {
    if (flowLevel_ == 0) {
        if (!allowSimpleKey_)
            fail(mark_, "这里不能开始列表项“- ”：请检查缩进，或给值加上引号");
        if (addIndent(mark_.column)) {
            Token start;
            start.kind = TokenKind::BlockSequenceStart;
            start.start = start.end = mark_;
            addToken(std::move(start));
        }
    }
    allowSimpleKey_ = true;
    removePossibleSimpleKey();
    addToken(simpleToken(TokenKind::BlockEntry, 1));
}

void Scanner::fetchKey() {
    if (flowLevel_ == 0) {
        if (!allowSimpleKey_)
            fail(mark_, "这里不能出现“? ”：请检查缩进，或给值加上引号");
        if (addIndent(mark_.column)) {
            Token start;
            start.kind = TokenKind::BlockMappingStart;
            start.start = start.end = mark_;
            addToken(std::move(start));
        }
    }
    allowSimpleKey_ = flowLevel_ == 0;
    removePossibleSimpleKey();
    addToken(simpleToken(TokenKind::Key, 1));
}

void Scanner::fetchValue() {
    SimpleKey *key = flowLevel_ < simpleKeys_.size() && simpleKeys_[flowLevel_].possible
                         ? &simpleKeys_[flowLevel_]
                         : nullptr;
    if (key) {
        const SimpleKey found = *key;
        key->possible = false;
        Token keyToken;
        keyToken.kind = TokenKind::Key;
        keyToken.start = keyToken.end = found.mark;
        insertToken(found.tokenNumber, std::move(keyToken));
        if (flowLevel_ == 0 && addIndent(found.mark.column)) {
            Token start;
            start.kind = TokenKind::BlockMappingStart;
            start.start = start.end = found.mark;
            insertToken(found.tokenNumber, std::move(start));
        }
        allowSimpleKey_ = false;
    } else {
        if (flowLevel_ == 0) {
            if (!allowSimpleKey_)
                fail(mark_, "这里不能出现“: ”：值里有冒号加空格时要给整个值加上引号，或检查缩进");
            if (addIndent(mark_.column)) {
                Token start;
                start.kind = TokenKind::BlockMappingStart;
                start.start = start.end = mark_;
                addToken(std::move(start));
            }
        }
        allowSimpleKey_ = flowLevel_ == 0;
        removePossibleSimpleKey();
    }
    addToken(simpleToken(TokenKind::Value, 1));
}

void Scanner::fetchAnchor(TokenKind kind) {
    savePossibleSimpleKey();
    allowSimpleKey_ = false;
    addToken(scanAnchor(kind));
}

void Scanner::fetchTag() {
    savePossibleSimpleKey();
    allowSimpleKey_ = false;
    addToken(scanTag());
}

void Scanner::fetchBlockScalar(bool folded) {
    allowSimpleKey_ = true;
    removePossibleSimpleKey();
    scanBlockScalar(folded);
}

void Scanner::fetchFlowScalar(bool doubleQuoted) {
    savePossibleSimpleKey();
    allowSimpleKey_ = false;
    addToken(scanFlowScalar(doubleQuoted));
}

void Scanner::fetchPlain() {
    savePossibleSimpleKey();
    allowSimpleKey_ = false;
    addToken(scanPlain());
}

bool Scanner::checkPlain() const {
    const char32_t c = peekChar();
    if (!isNullBlankTabOrBreak(c) && !isOneOf(c, "-?:,[]{}#&*!|>'\"%@`"))
        return true;
    return !isNullBlankTabOrBreak(peekChar(1)) &&
           (c == '-' || (flowLevel_ == 0 && (c == '?' || c == ':')));
}

// Scanners.

void Scanner::scanToNextToken() {
    if (mark_.index == 0 && peekChar() == byteOrderMark)
        forward();
    // A comment after a token on its line is an inline one, and so are the comments below it
    // that start in the same column; a line with nothing on it is a blank line.
    std::size_t inlineColumn = static_cast<std::size_t>(-1);
    for (;;) {
        const Mark lineStart = mark_;
        const std::size_t columnBefore = mark_.column;
        bool commentSeen = false;
        while (peekChar() == ' ')
            forward();
        if (peekChar() == '#') {
            commentSeen = true;
            CommentKind kind = CommentKind::Block;
            if (columnBefore != 0 && lastToken_ != TokenKind::BlockEntry) {
                kind = CommentKind::InLine;
                inlineColumn = mark_.column;
            } else if (inlineColumn == mark_.column) {
                kind = CommentKind::InLine;
            } else {
                inlineColumn = static_cast<std::size_t>(-1);
            }
            scanComment(kind);
        }
        if (!scanLineBreak())
            return;
        if (!commentSeen && columnBefore == 0) {
            Token blank;
            blank.kind = TokenKind::Comment;
            blank.comment = CommentKind::BlankLine;
            blank.start = lineStart;
            blank.end = mark_;
            addToken(std::move(blank));
        }
        if (flowLevel_ == 0)
            allowSimpleKey_ = true;
    }
}

void Scanner::scanComment(CommentKind kind) {
    Token comment;
    comment.kind = TokenKind::Comment;
    comment.comment = kind;
    comment.start = mark_;
    while (!isNullOrBreak(peekChar()))
        forward();
    comment.end = mark_;
    addToken(std::move(comment));
}

bool Scanner::scanLineBreak(std::string *out) {
    const char32_t c = peekChar();
    if (c == '\r' || c == '\n' || c == 0x85) {
        forward(c == '\r' && peekChar(1) == '\n' ? 2 : 1);
        if (out)
            *out += '\n';
        return true;
    }
    if (c == 0x2028 || c == 0x2029) {
        forward();
        if (out)
            appendUtf8(*out, c);
        return true;
    }
    return false;
}

void Scanner::scanDirective() {
    Token token;
    token.kind = TokenKind::Directive;
    token.start = mark_;
    forward();
    token.name = scanDirectiveName(token.start);
    if (token.name == "YAML") {
        token.handle = scanYamlDirectiveValue(token.start);
    } else if (token.name == "TAG") {
        while (peekChar() == ' ')
            forward();
        token.handle = scanTagHandle("指令", token.start);
        if (peekChar() != ' ')
            fail(mark_, "%TAG 指令的写法不对：标签前缀后面应有空格");
        while (peekChar() == ' ')
            forward();
        token.suffix = scanTagUri("指令", token.start);
        if (!isNullBlankOrBreak(peekChar()))
            fail(mark_, "%TAG 指令的写法不对");
    } else {
        while (!isNullOrBreak(peekChar()))
            forward();
    }
    token.end = mark_;
    std::vector<Token> comments;
    scanIgnoredLine(token.start, "指令", &comments);
    addToken(std::move(token));
    for (Token &comment : comments)
        addToken(std::move(comment));
}

std::string Scanner::scanDirectiveName(const Mark &) {
    const std::size_t begin = mark_.pos;
    while (isAlpha(peekChar()))
        forward();
    if (mark_.pos == begin || !isNullBlankOrBreak(peekChar()))
        fail(mark_, "指令（%）的名称写错了：应是字母或数字");
    return std::string(text_.substr(begin, mark_.pos - begin));
}

std::string Scanner::scanYamlDirectiveValue(const Mark &) {
    while (peekChar() == ' ')
        forward();
    const auto number = [this] {
        if (!isDigit(peekChar()))
            fail(mark_, "%YAML 指令的版本号写错了");
        const std::size_t begin = mark_.pos;
        while (isDigit(peekChar()))
            forward();
        return std::string(text_.substr(begin, mark_.pos - begin));
    };
    std::string major = number();
    // As the reader reads the number: leading zeros do not count.
    major.erase(0, std::min(major.find_first_not_of('0'), major.size() - 1));
    if (peekChar() != '.')
        fail(mark_, "%YAML 指令的版本号写错了：应是“1.1”这样的数字");
    forward();
    number();
    if (!isNullBlankOrBreak(peekChar()))
        fail(mark_, "%YAML 指令的版本号写错了");
    return major;
}

void Scanner::scanIgnoredLine(const Mark &, const char *what, std::vector<Token> *comments) {
    while (peekChar() == ' ')
        forward();
    if (peekChar() == '#') {
        Token comment;
        comment.kind = TokenKind::Comment;
        comment.comment = CommentKind::InLine;
        comment.start = mark_;
        while (!isNullOrBreak(peekChar()))
            forward();
        comment.end = mark_;
        comments->push_back(std::move(comment));
    }
    const char32_t c = peekChar();
    if (!scanLineBreak() && c != 0)
        fail(mark_, std::string(what) + "后面只能有注释：这里多了" + shown(c));
}

std::string Scanner::scanTagHandle(const char *what, const Mark &) {
    if (peekChar() != '!')
        fail(mark_, std::string(what) + "的标签写错了：应以“!”开头");
    std::size_t length = 1;
    char32_t c = peekChar(1);
    if (c != ' ') {
        while (isAlpha(c))
            c = peekChar(++length);
        if (c != '!') {
            forward(length);
            fail(mark_, std::string(what) + "的标签写错了：缺少结束的“!”");
        }
        ++length;
    }
    const std::size_t begin = mark_.pos;
    forward(length);
    return std::string(text_.substr(begin, mark_.pos - begin));
}

std::string Scanner::scanTagUri(const char *what, const Mark &) {
    std::string out;
    for (char32_t c = peekChar(); isUriChar(c); c = peekChar()) {
        if (c != '%') {
            appendUtf8(out, c);
            forward();
            continue;
        }
        forward();
        if (!isHex(peekChar()) || !isHex(peekChar(1)))
            fail(mark_, std::string(what) + "的标签里“%”后面应是两位十六进制数");
        const std::string_view hex = text_.substr(mark_.pos, 2);
        out += static_cast<char>(std::stoi(std::string(hex), nullptr, 16));
        forward(2);
    }
    if (out.empty())
        fail(mark_, std::string(what) + "的标签写错了：缺少标签名");
    return out;
}

Token Scanner::scanAnchor(TokenKind kind) {
    Token token;
    token.kind = kind;
    token.start = mark_;
    forward();
    const std::size_t begin = mark_.pos;
    while (!isNullBlankTabOrBreak(peekChar()) && !isOneOf(peekChar(), ":,[]{}/.*&"))
        forward();
    const char *what = kind == TokenKind::Anchor ? "锚点（&）" : "别名（*）";
    if (mark_.pos == begin)
        fail(mark_, std::string(what) + "缺少名字，或名字里有" + shown(peekChar()));
    token.name = std::string(text_.substr(begin, mark_.pos - begin));
    const char32_t c = peekChar();
    if (!isNullBlankTabOrBreak(c) && !isOneOf(c, "?:,]}%@`"))
        fail(mark_, std::string(what) + "的名字里不能有" + shown(c));
    token.end = mark_;
    return token;
}

Token Scanner::scanTag() {
    Token token;
    token.kind = TokenKind::Tag;
    token.start = mark_;
    char32_t c = peekChar(1);
    if (c == '<') {
        forward(2);
        token.suffix = scanTagUri("", token.start);
        if (peekChar() != '>')
            fail(mark_, "标签写错了：缺少结束的“>”");
        forward();
    } else if (isNullBlankTabOrBreak(c)) {
        token.suffix = "!";
        forward();
    } else {
        std::size_t length = 1;
        bool useHandle = false;
        while (!isNullBlankOrBreak(c)) {
            if (c == '!') {
                useHandle = true;
                break;
            }
            c = peekChar(++length);
        }
        if (useHandle) {
            token.handle = scanTagHandle("", token.start);
        } else {
            token.handle = "!";
            forward();
        }
        token.suffix = scanTagUri("", token.start);
    }
    if (!isNullBlankOrBreak(peekChar()))
        fail(mark_, "标签后面应有空格：这里是" + shown(peekChar()));
    token.end = mark_;
    return token;
}

Token Scanner::scalarToken(const Mark &start, const Mark &end, Style style, Value &value) {
    Token token;
    token.kind = TokenKind::Scalar;
    token.start = start;
    token.end = end;
    token.style = style;
    if (value.owned()) {
        token.decoded = true;
        token.valueBegin = static_cast<std::uint32_t>(decoded_.size());
        decoded_.push_back(value.take());
    } else {
        token.valueBegin = static_cast<std::uint32_t>(value.begin());
        token.valueEnd = static_cast<std::uint32_t>(value.end());
    }
    return token;
}

void Scanner::scanBlockScalar(bool folded) {
    const Mark start = mark_;
    forward();
    // The header: chomping (+ keep, - strip) and an indentation from 1 to 9, in either order.
    int chomping = 0; // -1 strip, 0 clip, 1 keep
    long increment = -1;
    const auto readChomping = [&] {
        if (peekChar() == '+' || peekChar() == '-') {
            chomping = peekChar() == '+' ? 1 : -1;
            forward();
            return true;
        }
        return false;
    };
    const auto readIncrement = [&] {
        if (!isDigit(peekChar()))
            return;
        increment = static_cast<long>(peekChar() - '0');
        if (increment == 0)
            fail(mark_, "块文本（| 或 >）的缩进数字应在1到9之间");
        forward();
    };
    if (readChomping())
        readIncrement();
    else if (isDigit(peekChar())) {
        readIncrement();
        readChomping();
    }
    if (!isNullBlankOrBreak(peekChar()))
        fail(mark_, "块文本（| 或 >）的标记后面只能有“+”“-”或一位数字，这里是" + shown(peekChar()));
    const std::size_t headerEnd = mark_.pos;
    // A comment after the header comes before the scalar, as the reader queues them.
    std::vector<Token> comments;
    scanIgnoredLine(start, "块文本（| 或 >）的标记", &comments);

    long minIndent = std::max(indent_ + 1, 1L);
    std::string breaks;
    Mark end = mark_;
    long indent = 0;
    // Blank lines before the first line of text, up to the indentation of the text.
    const auto scanBreaks = [&](long upTo) {
        breaks.clear();
        end = mark_;
        while (static_cast<long>(mark_.column) < upTo && peekChar() == ' ')
            forward();
        while (scanLineBreak(&breaks)) {
            end = mark_;
            while (static_cast<long>(mark_.column) < upTo && peekChar() == ' ')
                forward();
        }
    };
    if (increment == -1) {
        long maxIndent = 0;
        for (char32_t c = peekChar(); c == ' ' || isBreak(c); c = peekChar()) {
            if (c != ' ') {
                scanLineBreak(&breaks);
                end = mark_;
            } else {
                forward();
                maxIndent = std::max(maxIndent, static_cast<long>(mark_.column));
            }
        }
        indent = std::max(minIndent, maxIndent);
    } else {
        indent = minIndent + increment - 1;
        scanBreaks(indent);
    }

    // Block scalars are always copied out: their value never equals the text they stand in.
    std::string chunks;
    std::string lineBreak;
    std::size_t contentEnd = headerEnd;
    while (static_cast<long>(mark_.column) == indent && peekChar() != 0) {
        chunks += breaks;
        const bool leadingNonSpace = peekChar() != ' ' && peekChar() != '\t';
        const std::size_t lineBegin = mark_.pos;
        while (!isNullOrBreak(peekChar()))
            forward();
        chunks.append(text_.substr(lineBegin, mark_.pos - lineBegin));
        contentEnd = mark_.pos;
        lineBreak.clear();
        scanLineBreak(&lineBreak);
        scanBreaks(indent);
        if (static_cast<long>(mark_.column) != indent || peekChar() == 0)
            break;
        if (folded && lineBreak == "\n" && leadingNonSpace && peekChar() != ' ' &&
            peekChar() != '\t') {
            if (breaks.empty())
                chunks += ' ';
        } else {
            chunks += lineBreak;
        }
    }
    if (chomping >= 0)
        chunks += lineBreak;
    if (chomping > 0)
        chunks += breaks;
    Token token;
    token.kind = TokenKind::Scalar;
    token.start = start;
    // The node ends with its last line of text: the blank lines after it are the file's.
    token.end = end;
    token.end.pos = contentEnd;
    token.style = folded ? Style::Folded : Style::Literal;
    token.decoded = true;
    token.valueBegin = static_cast<std::uint32_t>(decoded_.size());
    decoded_.push_back(std::move(chunks));
    for (Token &comment : comments)
        addToken(std::move(comment));
    addToken(std::move(token));
}

Token Scanner::scanFlowScalar(bool doubleQuoted) {
    const Mark start = mark_;
    const char32_t quote = peekChar();
    forward();
    Value value(text_);
    value.startAt(mark_.pos);

    // Line breaks inside quotes: folded into a space, or kept when lines are left blank. Only
    // document separators stop them; indentation does not count inside quotes.
    const auto scanBreaks = [&](std::string &out) {
        for (;;) {
            if (mark_.column == 0 && mark_.pos + 3 <= text_.size()) {
                const std::string_view prefix = text_.substr(mark_.pos, 3);
                if ((prefix == "---" || prefix == "...") &&
                    isNullBlankTabOrBreak(at(mark_.pos + 3)))
                    fail(mark_, "引号里的内容遇到了文档分隔符（--- 或 ...）：引号没有结束");
            }
            while (peekChar() == ' ' || peekChar() == '\t')
                forward();
            if (!scanLineBreak(&out))
                return;
        }
    };

    for (;;) {
        // Characters other than blanks, breaks, quotes and backslashes.
        for (;;) {
            const std::size_t begin = mark_.pos;
            for (char32_t c = peekChar(); !isNullBlankTabOrBreak(c) && !isOneOf(c, "'\"\\");
                 c = peekChar())
                forward();
            value.appendSlice(begin, mark_.pos);
            const char32_t c = peekChar();
            if (!doubleQuoted && c == '\'' && peekChar(1) == '\'') {
                value.append(std::string_view("'"));
                forward(2);
            } else if ((doubleQuoted && c == '\'') || (!doubleQuoted && (c == '"' || c == '\\'))) {
                value.appendSlice(mark_.pos, mark_.pos + 1);
                forward();
            } else if (doubleQuoted && c == '\\') {
                forward();
                const char32_t escaped = peekChar();
                static constexpr std::pair<char, char32_t> replacements[] = {
                    {'0', 0},    {'a', 7},    {'b', 8},      {'t', 9},
                    {'n', 10},   {'v', 11},   {'f', 12},     {'r', 13},
                    {'e', 27},   {' ', 32},   {'"', '"'},    {'\\', '\\'},
                    {'N', 0x85}, {'_', 0xA0}, {'L', 0x2028}, {'P', 0x2029},
                };
                const auto replacement =
                    std::ranges::find_if(replacements, [escaped](const auto &pair) {
                        return static_cast<char32_t>(static_cast<unsigned char>(pair.first)) ==
                               escaped;
                    });
                if (replacement != std::end(replacements)) {
                    value.append(replacement->second);
                    forward();
                } else if (escaped == 'x' || escaped == 'u' || escaped == 'U') {
                    const std::size_t length = escaped == 'x' ? 2 : escaped == 'u' ? 4 : 8;
                    forward();
                    char32_t code = 0;
                    for (std::size_t i = 0; i < length; ++i) {
                        const char32_t digit = peekChar(i);
                        if (!isHex(digit))
                            fail(mark_, "双引号里的转义“\\" + std::string(1, char(escaped)) +
                                            "”后面应有" + std::to_string(length) + "位十六进制数");
                        code =
                            code * 16 + (isDigit(digit) ? digit - '0' : (digit | 0x20) - 'a' + 10);
                    }
                    if (code > 0x10FFFF)
                        fail(mark_, "双引号里的转义不是有效的字符");
                    value.append(code);
                    forward(length);
                } else if (scanLineBreak()) {
                    std::string breaks;
                    scanBreaks(breaks);
                    value.append(breaks);
                } else {
                    fail(mark_, "双引号里的转义“\\" + shown(escaped) +
                                    "”服务器不认识：要写反斜杠本身请写“\\\\”，或改用单引号");
                }
            } else {
                break;
            }
        }
        if (peekChar() == quote)
            break;
        // Blanks and breaks between the runs of characters.
        const std::size_t begin = mark_.pos;
        while (peekChar() == ' ' || peekChar() == '\t')
            forward();
        const std::size_t blanksEnd = mark_.pos;
        if (peekChar() == 0)
            fail(start,
                 "引号没有结束：缺少结束的" + std::string(doubleQuoted ? "双引号" : "单引号"));
        std::string lineBreak;
        if (scanLineBreak(&lineBreak)) {
            std::string breaks;
            scanBreaks(breaks);
            if (lineBreak != "\n")
                value.append(lineBreak);
            else if (breaks.empty())
                value.append(std::string_view(" "));
            value.append(breaks);
        } else {
            value.appendSlice(begin, blanksEnd);
        }
    }
    forward();
    return scalarToken(start, mark_, doubleQuoted ? Style::DoubleQuoted : Style::SingleQuoted,
                       value);
}

bool Scanner::atEndOfPlain() const {
    // Looks past the blanks and breaks after a line of a plain scalar: a comment, the end of
    // the text, less indentation or a "key:" ends the scalar there.
    std::size_t ahead = 0;
    long column = static_cast<long>(mark_.column);
    for (char32_t c = peekChar(ahead); c != 0 && isNullBlankTabOrBreak(c); c = peekChar(ahead)) {
        ++ahead;
        if (!isBreak(c) && (c != '\r' || peekChar(ahead + 1) != '\n') && c != byteOrderMark)
            ++column;
        else
            column = 0;
    }
    if (peekChar(ahead) == '#' || peekChar(ahead + 1) == 0 || (flowLevel_ == 0 && column < indent_))
        return true;
    if (flowLevel_ == 0) {
        for (std::size_t extra = 1;; ++extra) {
            const char32_t c = peekChar(ahead + extra);
            if (c == 0 || isNullBlankTabOrBreak(c))
                break;
            if (c == ':' && isNullBlankTabOrBreak(peekChar(ahead + extra + 1)))
                return true;
        }
    }
    return false;
}

Token Scanner::scanPlain() {
    const Mark start = mark_;
    Mark end = start;
    const long indent = indent_ + 1;
    Value value(text_);
    // What separates the runs: blanks as in the text, or a fold.
    std::size_t blanksBegin = 0, blanksEnd = 0;
    std::string folded;
    bool foldedBreaks = false;
    for (;;) {
        if (peekChar() == '#')
            break;
        const std::size_t begin = mark_.pos;
        for (char32_t c = peekChar();; c = peekChar()) {
            if (isNullBlankTabOrBreak(c) ||
                (c == ':' && (isNullBlankTabOrBreak(peekChar(1)) ||
                              (flowLevel_ != 0 && isOneOf(peekChar(1), ",[]{}")))) ||
                (flowLevel_ != 0 && isOneOf(c, ",?[]{}")))
                break;
            forward();
        }
        if (mark_.pos == begin)
            break;
        allowSimpleKey_ = false;
        if (foldedBreaks)
            value.append(folded);
        else
            value.appendSlice(blanksBegin, blanksEnd);
        value.appendSlice(begin, mark_.pos);
        end = mark_;

        // The blanks and breaks after the run.
        blanksBegin = mark_.pos;
        while (peekChar() == ' ' || peekChar() == '\t')
            forward();
        blanksEnd = mark_.pos;
        foldedBreaks = false;
        std::string lineBreak;
        bool ends = blanksEnd == blanksBegin;
        if (scanLineBreak(&lineBreak)) {
            allowSimpleKey_ = true;
            ends = false;
            const auto separator = [this] {
                if (mark_.pos + 3 > text_.size())
                    return false;
                const std::string_view prefix = text_.substr(mark_.pos, 3);
                return prefix == "---" ||
                       (prefix == "..." && isNullBlankTabOrBreak(at(mark_.pos + 3)));
            };
            if (separator() || atEndOfPlain()) {
                ends = true;
            } else {
                std::string breaks;
                for (;;) {
                    if (peekChar() == ' ') {
                        forward();
                    } else if (scanLineBreak(&breaks)) {
                        if (separator()) {
                            ends = true;
                            break;
                        }
                    } else {
                        break;
                    }
                }
                foldedBreaks = true;
                if (lineBreak != "\n")
                    folded = lineBreak + breaks;
                else if (breaks.empty())
                    folded = " ";
                else
                    folded = breaks;
            }
        }
        if (ends || peekChar() == '#' ||
            (flowLevel_ == 0 && static_cast<long>(mark_.column) < indent))
            break;
    }
    value.startAt(start.pos);
    return scalarToken(start, end, Style::Plain, value);
}

} // namespace core::yaml::detail
