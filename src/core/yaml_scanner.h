// SPDX-FileCopyrightText: 2026 Veltrane developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/yaml_tree.h"

// The tokens of a YAML text, cut as the server's reader cuts them: the same simple keys, the
// same indentation, the same places where a tab or a stray character stops it. Used by the
// parser only.
namespace core::yaml::detail {

struct Mark {
    std::size_t pos = 0;    // byte offset
    std::size_t index = 0;  // characters read
    std::size_t line = 0;   // from 0
    std::size_t column = 0; // characters since the line began
};

// Why the text cannot be read, thrown by the scanner and the parser and caught by parse().
struct Failure {
    Mark mark;
    std::string message;
};

enum class TokenKind : std::uint8_t {
    StreamStart,
    StreamEnd,
    Directive,
    DocumentStart,
    DocumentEnd,
    BlockSequenceStart,
    BlockMappingStart,
    BlockEnd,
    FlowSequenceStart,
    FlowMappingStart,
    FlowSequenceEnd,
    FlowMappingEnd,
    BlockEntry,
    FlowEntry,
    Key,
    Value,
    Alias,
    Anchor,
    Tag,
    Scalar,
    Comment,
};

// The reader keeps comments and blank lines as tokens, and where they stand decides whether some
// files load at all.
enum class CommentKind : std::uint8_t { Block, InLine, BlankLine };

struct Token {
    TokenKind kind = TokenKind::StreamStart;
    Mark start;
    Mark end;
    Style style = Style::Plain;
    CommentKind comment = CommentKind::Block;
    // A scalar's value, as Node holds it.
    std::uint32_t valueBegin = 0;
    std::uint32_t valueEnd = 0;
    bool decoded = false;
    // A directive's name and, for %TAG, its handle and prefix; a tag's handle and suffix; an
    // anchor's or alias's name.
    std::string name;
    std::string handle;
    std::string suffix;
};

class Scanner {
  public:
    // Decoded scalar values go into decoded; a token refers to them by index.
    Scanner(std::string_view text, std::vector<std::string> &decoded);

    const Token &peek();
    Token next();
    bool check(TokenKind kind) { return peek().kind == kind; }

  private:
    struct SimpleKey {
        std::size_t tokenNumber = 0;
        bool required = false;
        bool possible = false;
        Mark mark;
    };

    // The reader: characters, not bytes.
    char32_t at(std::size_t pos, std::size_t *length = nullptr) const;
    char32_t peekChar(std::size_t ahead = 0) const;
    std::size_t bytesAhead(std::size_t ahead) const;
    void forward(std::size_t count = 1);
    Mark mark() const { return mark_; }
    [[noreturn]] void fail(const Mark &mark, std::string message) const;

    bool needMoreTokens();
    void fetchMoreTokens();
    std::size_t nextPossibleSimpleKey() const;
    void stalePossibleSimpleKeys();
    void savePossibleSimpleKey();
    void removePossibleSimpleKey();
    void unwindIndent(std::size_t column, bool toStart = false);
    bool addIndent(std::size_t column);
    void addToken(Token token);
    void insertToken(std::size_t number, Token token);
    Token simpleToken(TokenKind kind, std::size_t length);

    void fetchStreamEnd();
    void fetchDirective();
    void fetchDocumentIndicator(TokenKind kind);
    void fetchFlowCollectionStart(TokenKind kind);
    void fetchFlowCollectionEnd(TokenKind kind);
    void fetchFlowEntry();
    void fetchBlockEntry();
    void fetchKey();
    void fetchValue();
    void fetchAnchor(TokenKind kind);
    void fetchTag();
    void fetchBlockScalar(bool folded);
    void fetchFlowScalar(bool doubleQuoted);
    void fetchPlain();

    bool checkDocumentIndicator(char indicator) const;
    bool checkPlain() const;

    void scanToNextToken();
    void scanComment(CommentKind kind);
    bool scanLineBreak(std::string *out = nullptr);
    void scanDirective();
    std::string scanDirectiveName(const Mark &start);
    std::string scanYamlDirectiveValue(const Mark &start); // the major version
    std::string scanTagHandle(const char *what, const Mark &start);
    std::string scanTagUri(const char *what, const Mark &start);
    // The rest of a line after a directive or a block scalar's header: blanks and a comment.
    void scanIgnoredLine(const Mark &start, const char *what, std::vector<Token> *comments);
    Token scanAnchor(TokenKind kind);
    Token scanTag();
    void scanBlockScalar(bool folded);
    Token scanFlowScalar(bool doubleQuoted);
    Token scanPlain();
    bool atEndOfPlain() const;

    // A scalar's value: kept as a slice of the text while it is one, else copied out.
    class Value;
    Token scalarToken(const Mark &start, const Mark &end, Style style, Value &value);

    std::string_view text_;
    std::vector<std::string> &decoded_;
    Mark mark_;
    bool done_ = false;
    std::size_t flowLevel_ = 0;
    std::deque<Token> tokens_;
    std::size_t tokensTaken_ = 0;
    TokenKind lastToken_ = TokenKind::StreamStart;
    long indent_ = -1;
    std::vector<long> indents_;
    bool allowSimpleKey_ = true;
    std::vector<SimpleKey> simpleKeys_; // by flow level
};

// Whether the character is one the reader takes at all; any other stops it.
bool isPrintable(char32_t c);

} // namespace core::yaml::detail
