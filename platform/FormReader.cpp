/*
 * Parses the text of a form description into a tree of objects, each with its properties and
 * nested objects. Parse creates a Parser, which pulls tokens from its Lexer one at a time and
 * descends recursively: an object holds properties and further objects up to its "end", and a
 * property holds one value. Line numbers travel from the tokens into the tree, so that later
 * stages can still point at the source. There is no recovery: the first error throws EReadError
 * with the source name and line.
 */
#include "platform/FormReader.h"

#include <climits>
#include <cstddef>
#include <string>
#include <utility>

#include "platform/Exceptions.h"

namespace dfm {
namespace {

// Deeper nesting than this is certainly a damaged file, and refusing it keeps the recursive
// parser far away from the end of the stack.
constexpr int kMaxDepth = 64;

// Spellings quoted in messages are cut to this length so that a huge token cannot make a
// huge message.
constexpr std::size_t kMaxQuoted = 40;

// The words "object" and "end" have no types of their own; they arrive as Ident and the parser
// tells them apart.
enum class TokenType {
    Ident,
    Integer,
    String,
    Equals,
    Colon,
    Comma,
    Dot,
    Plus,
    LBracket,
    RBracket,
    LParen,
    RParen,
    EndOfText
};

// The type decides which field counts: text for Ident and String, integer for Integer. The others
// leave both at their defaults.
struct Token {
    TokenType type = TokenType::EndOfText;
    std::string text;  // identifier spelling, or the bytes of a string with quotes undone
    long long integer = 0;
    int line = 1;
};

// These tests cover ASCII alone and do not depend on the locale, so bytes of UTF-8 letters are not
// identifier characters.
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsIdentStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }

bool IsIdentChar(char c) { return IsIdentStart(c) || IsDigit(c); }

char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// The two reserved words, in any mix of upper and lower case. ExpectIdent refuses them as names.
bool IsKeywordSpelling(std::string_view s) { return EqualsNoCase(s, "object") || EqualsNoCase(s, "end"); }

// The length is counted in bytes: 40 pass unchanged, while 41 become the first 40 and "...".
std::string Shorten(std::string_view s) {
    if (s.size() <= kMaxQuoted) return std::string(s);
    return std::string(s.substr(0, kMaxQuoted)) + "...";
}

// The high four bits pick the first digit and the low four the second: byte 233 gives 14 and 9,
// hence "0xE9".
std::string HexByte(unsigned char c) {
    const char* digits = "0123456789ABCDEF";
    std::string out = "0x";
    out += digits[c >> 4];
    out += digits[c & 0x0F];
    return out;
}

[[noreturn]] void Fail(const std::string& source, int line, const std::string& what) {
    throw EReadError(source + "(" + std::to_string(line) + "): " + what);
}

// Splits the text into tokens, skipping whitespace and comments and counting lines.
class Lexer {
public:
    Lexer(std::string_view text, const std::string& source);
    Token Next();

private:
    bool AtEnd() const { return pos_ >= text_.size(); }
    char Peek(std::size_t ahead = 0) const;
    void CountNewLine();
    void SkipSpaceAndComments();
    Token Make(TokenType type, int line) const;
    Token Punctuation(TokenType type);
    Token ReadIdent();
    Token ReadNumber();
    Token ReadString();
    void ConsumeDigits(unsigned long long limit, unsigned long long& magnitude, bool& tooBig);
    [[noreturn]] void RejectNumber(std::size_t start, int line);
    [[noreturn]] void RejectCharacter();

    // A view of the caller's text, which must outlive the lexer, as must the source name below.
    // Tokens hold copies of their spelling.
    std::string_view text_;
    std::size_t pos_ = 0;
    int line_ = 1;
    const std::string& source_;
};

// Skipping the mark here matters because its bytes would otherwise be rejected as lying outside a
// string. A text shorter than three bytes simply does not match.
Lexer::Lexer(std::string_view text, const std::string& source) : text_(text), source_(source) {
    // Editors on some systems put a byte order mark at the start of UTF-8 files.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") pos_ = 3;
}

// Looks ahead without moving and gives NUL past the end. The subtraction cannot wrap, since pos_
// never passes the end. A real NUL in the text looks the same, so loops that must tell them apart
// ask AtEnd.
char Lexer::Peek(std::size_t ahead) const {
    return ahead < text_.size() - pos_ ? text_[pos_ + ahead] : '\0';
}

// Stops at the largest int, because overflowing a signed counter is undefined.
void Lexer::CountNewLine() {
    if (line_ < INT_MAX) ++line_;
}

// Only '\n' advances the line count, so a CR LF pair counts as one line. A comment stops in front
// of its line feed, which the next round then counts. A single '/' is left for Next, which rejects
// it.
void Lexer::SkipSpaceAndComments() {
    while (!AtEnd()) {
        const char c = text_[pos_];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++pos_;
        } else if (c == '\n') {
            ++pos_;
            CountNewLine();
        } else if (c == '/' && Peek(1) == '/') {
            while (!AtEnd() && text_[pos_] != '\n') {
                if (text_[pos_] == '\0') Fail(source_, line_, "NUL byte in comment");
                ++pos_;
            }
        } else {
            return;
        }
    }
}

Token Lexer::Make(TokenType type, int line) const {
    Token token;
    token.type = type;
    token.line = line;
    return token;
}

Token Lexer::Punctuation(TokenType type) {
    ++pos_;
    return Make(type, line_);
}

// The first character decides the kind of token. At the end of the text it returns EndOfText
// however often it is called, so the parser may keep looking ahead.
Token Lexer::Next() {
    SkipSpaceAndComments();
    if (AtEnd()) return Make(TokenType::EndOfText, line_);
    const char c = text_[pos_];
    if (IsIdentStart(c)) return ReadIdent();
    if (IsDigit(c) || c == '-') return ReadNumber();
    if (c == '\'') return ReadString();
    switch (c) {
        case '=': return Punctuation(TokenType::Equals);
        case ':': return Punctuation(TokenType::Colon);
        case ',': return Punctuation(TokenType::Comma);
        case '.': return Punctuation(TokenType::Dot);
        case '+': return Punctuation(TokenType::Plus);
        case '[': return Punctuation(TokenType::LBracket);
        case ']': return Punctuation(TokenType::RBracket);
        case '(': return Punctuation(TokenType::LParen);
        case ')': return Punctuation(TokenType::RParen);
        default: RejectCharacter();
    }
}

void Lexer::RejectCharacter() {
    // Plain char may be signed; without the conversion a byte such as 0xE9 could be negative and
    // miss the 0x80 test.
    const auto c = static_cast<unsigned char>(text_[pos_]);
    if (c == 0) Fail(source_, line_, "NUL byte outside a string");
    if (c >= 0x80) {
        Fail(source_, line_, "invalid byte " + HexByte(c) + " outside a string (text must be quoted)");
    }
    if (c < 0x20 || c == 0x7F) Fail(source_, line_, "invalid control byte " + HexByte(c));
    if (c == '"') Fail(source_, line_, "unexpected character '\"' (strings use single quotes)");
    Fail(source_, line_, std::string("unexpected character '") + static_cast<char>(c) + "'");
}

// Next has already checked the first character, so the result is never empty.
Token Lexer::ReadIdent() {
    Token token = Make(TokenType::Ident, line_);
    const std::size_t start = pos_;
    while (!AtEnd() && IsIdentChar(text_[pos_])) ++pos_;
    token.text = std::string(text_.substr(start, pos_ - start));
    return token;
}

void Lexer::ConsumeDigits(unsigned long long limit, unsigned long long& magnitude, bool& tooBig) {
    // The magnitude never exceeds limit * 10 + 9 before the check stops it, so it cannot wrap.
    while (!AtEnd() && IsDigit(text_[pos_])) {
        // Once the limit is passed the value stays as it is, but the digits are still consumed so
        // that the message can quote the whole number.
        if (!tooBig) {
            magnitude = magnitude * 10 + static_cast<unsigned long long>(text_[pos_] - '0');
            tooBig = magnitude > limit;
        }
        ++pos_;
    }
}

// Swallows the rest of the malformed word before failing, so that 12.5 or 3px is quoted whole and
// not just from its first digits.
void Lexer::RejectNumber(std::size_t start, int line) {
    while (!AtEnd() && (IsIdentChar(text_[pos_]) || text_[pos_] == '.')) ++pos_;
    Fail(source_, line,
         "invalid number '" + Shorten(text_.substr(start, pos_ - start)) + "' (only whole decimal numbers are allowed)");
}

Token Lexer::ReadNumber() {
    Token token = Make(TokenType::Integer, line_);
    const std::size_t start = pos_;
    const bool negative = text_[pos_] == '-';
    if (negative) {
        ++pos_;
        if (!IsDigit(Peek())) Fail(source_, line_, "expected digits after '-'");
    }
    // The negative range reaches one further, as in a 32-bit int: -2147483648 is accepted,
    // 2147483648 is not.
    const unsigned long long limit = negative ? 2147483648ULL : 2147483647ULL;
    unsigned long long magnitude = 0;
    bool tooBig = false;
    ConsumeDigits(limit, magnitude, tooBig);
    // Tested before the range, so a malformed number is reported as such even when it is also too
    // big. A dot without a digit behind it is left as a token of its own.
    if (IsIdentChar(Peek()) || (Peek() == '.' && IsDigit(Peek(1)))) RejectNumber(start, token.line);
    if (tooBig) {
        Fail(source_, token.line,
             "integer " + Shorten(text_.substr(start, pos_ - start)) + " is out of range (it must fit in 32 bits)");
    }
    // The magnitude is at most 2147483648 here, so both the conversion and the negation fit in
    // long long.
    const auto value = static_cast<long long>(magnitude);
    token.integer = negative ? -value : value;
    return token;
}

// Reads up to the closing quote and undoes doubled quotes: 'it''s' yields it's. There are no
// backslash escapes, and other bytes, UTF-8 included, are copied unchanged.
Token Lexer::ReadString() {
    Token token = Make(TokenType::String, line_);
    ++pos_;
    for (;;) {
        if (AtEnd()) Fail(source_, token.line, "unterminated string (the text ends before the closing quote)");
        const char c = text_[pos_];
        // A string must end on its own line; longer texts are joined with '+' in ParseStringValue.
        if (c == '\n' || c == '\r') {
            Fail(source_, token.line, "unterminated string (line break before the closing quote)");
        }
        if (c == '\0') Fail(source_, token.line, "NUL byte inside a string");
        ++pos_;
        // A quote followed by another stands for one quote character: the second is skipped and
        // one is appended. So '''' gives a single quote, and two list entries need a space between
        // them.
        if (c == '\'') {
            if (Peek() != '\'') return token;
            ++pos_;
        }
        token.text += c;
    }
}

// Builds the object tree from the tokens, with one token of lookahead.
class Parser {
public:
    Parser(std::string_view text, const std::string& source);
    Object ParseFile();

private:
    Token Take();
    bool IsKeyword(const char* keyword) const;
    std::string Describe(const Token& token) const;
    [[noreturn]] void FailHere(const std::string& what) const;
    std::string ExpectIdent(const std::string& what);
    Object ParseObject(int depth);
    void ParseObjectHeader(Object& object);
    Property ParseProperty();
    std::string ParseName();
    Value ParseValue(const std::string& property);
    Value ParseAtom(Value::Kind kind);
    Value ParseStringValue();
    Value ParseSet();
    Value ParseStringList();

    // Must stay declared before current_, whose initial value comes from lexer_.Next(): members
    // are initialised in the order of their declaration.
    Lexer lexer_;
    Token current_;
    const std::string& source_;
};

// Reads the first token at once, so a text that starts with a bad character throws from the
// constructor.
Parser::Parser(std::string_view text, const std::string& source)
    : lexer_(text, source), current_(lexer_.Next()), source_(source) {}

// Returns the current token and reads the next one. That read can throw, so a lexical error is
// reported before the parser has used the token it just took.
Token Parser::Take() {
    Token taken = std::move(current_);
    current_ = lexer_.Next();
    return taken;
}

bool Parser::IsKeyword(const char* keyword) const {
    return current_.type == TokenType::Ident && EqualsNoCase(current_.text, keyword);
}

// Words a token for an error message. Keywords are marked as such, which helps when a missing
// value or name makes the parser run into "end".
std::string Parser::Describe(const Token& token) const {
    switch (token.type) {
        case TokenType::Ident:
            if (IsKeywordSpelling(token.text)) return "keyword '" + token.text + "'";
            return "'" + Shorten(token.text) + "'";
        case TokenType::Integer: return "number " + std::to_string(token.integer);
        case TokenType::String: return "string '" + Shorten(token.text) + "'";
        case TokenType::Equals: return "'='";
        case TokenType::Colon: return "':'";
        case TokenType::Comma: return "','";
        case TokenType::Dot: return "'.'";
        case TokenType::Plus: return "'+'";
        case TokenType::LBracket: return "'['";
        case TokenType::RBracket: return "']'";
        case TokenType::LParen: return "'('";
        case TokenType::RParen: return "')'";
        case TokenType::EndOfText: break;
    }
    return "end of text";
}

// Reports the line of the token that did not fit, which may be further down than the construct it
// belongs to.
void Parser::FailHere(const std::string& what) const { Fail(source_, current_.line, what); }

// Takes the identifier and returns its spelling, with case preserved. The parameter completes the
// phrase "expected ..." in the message.
std::string Parser::ExpectIdent(const std::string& what) {
    if (current_.type != TokenType::Ident || IsKeywordSpelling(current_.text)) {
        FailHere("expected " + what + ", found " + Describe(current_));
    }
    return Take().text;
}

// Accepts exactly one root object. Space and comments may follow its "end", since the lexer drops
// them, but any further token is an error.
Object Parser::ParseFile() {
    if (!IsKeyword("object")) {
        FailHere("expected 'object' at the start of the description, found " + Describe(current_));
    }
    Object root = ParseObject(1);
    if (current_.type != TokenType::EndOfText) {
        FailHere("unexpected " + Describe(current_) + " after the final 'end'");
    }
    return root;
}

// Reads "object Name: TClass". The caller must have seen the keyword already, because the first
// Take does not check it; its line becomes the object's line.
void Parser::ParseObjectHeader(Object& object) {
    object.line = Take().line;
    object.name = ExpectIdent("an object name after 'object'");
    if (current_.type != TokenType::Colon) {
        FailHere("expected ':' after object name '" + Shorten(object.name) + "', found " + Describe(current_));
    }
    Take();
    object.className = ExpectIdent("a class name after '" + Shorten(object.name) + ":'");
}

// The root has depth 1, so 64 levels are accepted and the 65th is refused before its header is
// read.
Object Parser::ParseObject(int depth) {
    if (depth > kMaxDepth) {
        FailHere("objects are nested more than " + std::to_string(kMaxDepth) + " levels deep");
    }
    Object object;
    ParseObjectHeader(object);
    for (;;) {
        // Both keyword tests must come before the Ident case below, which would otherwise read
        // "end" or "object" as a property name.
        if (IsKeyword("end")) {
            Take();
            return object;
        }
        if (IsKeyword("object")) {
            // Children and properties may be mixed in the text. Each list keeps its own order, but
            // their order relative to one another is not recorded.
            object.children.push_back(ParseObject(depth + 1));
        } else if (current_.type == TokenType::Ident) {
            object.properties.push_back(ParseProperty());
        } else if (current_.type == TokenType::EndOfText) {
            FailHere("unexpected end of text: object '" + Shorten(object.name) + "' (line " + std::to_string(object.line) +
                     ") has no 'end'");
        } else {
            FailHere("expected a property name, 'object' or 'end' in object '" + Shorten(object.name) + "', found " +
                     Describe(current_));
        }
    }
}

// The property keeps the line of its name, and the value has its own, which differs when the value
// starts on a later line.
Property Parser::ParseProperty() {
    Property property;
    property.line = current_.line;
    property.name = ParseName();
    if (current_.type != TokenType::Equals) {
        FailHere("expected '=' after property name '" + Shorten(property.name) + "', found " + Describe(current_));
    }
    Take();
    property.value = ParseValue(property.name);
    return property;
}

// Joins a dotted name into one string, so Font . Name and Font.Name both give "Font.Name".
// ParseObject has made sure that the first token is an identifier and not a keyword.
std::string Parser::ParseName() {
    std::string name = Take().text;
    while (current_.type == TokenType::Dot) {
        Take();
        name += '.';
        name += ExpectIdent("an identifier after '" + Shorten(name) + "' in a property name");
    }
    return name;
}

// The first token settles the kind of value. A keyword is refused here, so a property with nothing
// after its '=' is reported at the "end" that follows.
Value Parser::ParseValue(const std::string& property) {
    switch (current_.type) {
        case TokenType::Integer: return ParseAtom(Value::Kind::Integer);
        case TokenType::String: return ParseStringValue();
        case TokenType::LBracket: return ParseSet();
        case TokenType::LParen: return ParseStringList();
        case TokenType::Ident:
            if (!IsKeywordSpelling(current_.text)) return ParseAtom(Value::Kind::Ident);
            break;
        default: break;
    }
    FailHere("expected a value for property '" + Shorten(property) + "', found " + Describe(current_));
}

// Copies both the number and the text; the one that does not belong to this kind is simply 0 or
// empty.
Value Parser::ParseAtom(Value::Kind kind) {
    Token token = Take();
    Value value;
    value.kind = kind;
    value.line = token.line;
    value.integer = token.integer;
    value.text = std::move(token.text);
    return value;
}

// Joins pieces separated by '+', which may stand on different lines: 'ab' + 'cd' gives abcd. The
// value keeps the line of the first piece.
Value Parser::ParseStringValue() {
    Value value = ParseAtom(Value::Kind::String);
    while (current_.type == TokenType::Plus) {
        Take();
        if (current_.type != TokenType::String) FailHere("expected a string after '+', found " + Describe(current_));
        value.text += Take().text;
    }
    return value;
}

// Reads identifiers separated by commas. [] is an empty set, but a comma before the bracket is
// refused, because an identifier must follow it. Repeated elements are kept as written.
Value Parser::ParseSet() {
    Value value;
    value.kind = Value::Kind::Set;
    value.line = Take().line;
    if (current_.type == TokenType::RBracket) {
        Take();
        return value;
    }
    for (;;) {
        // Also reached from the bottom of the loop when the text ends after an element, so that an
        // unclosed set is reported with the line of its '['.
        if (current_.type == TokenType::EndOfText) {
            FailHere("unterminated set: '[' on line " + std::to_string(value.line) + " has no ']'");
        }
        value.items.push_back(ExpectIdent("an identifier in a set"));
        if (current_.type == TokenType::RBracket) {
            Take();
            return value;
        }
        if (current_.type == TokenType::Comma) {
            Take();
        } else if (current_.type != TokenType::EndOfText) {
            FailHere("expected ',' or ']' in a set, found " + Describe(current_));
        }
    }
}

// Entries follow one another without commas, and '+' does not join them here. An empty pair of
// parentheses gives an empty list.
Value Parser::ParseStringList() {
    Value value;
    value.kind = Value::Kind::StringList;
    value.line = Take().line;
    while (current_.type == TokenType::String) value.items.push_back(Take().text);
    if (current_.type == TokenType::EndOfText) {
        FailHere("unterminated string list: '(' on line " + std::to_string(value.line) + " has no ')'");
    }
    if (current_.type != TokenType::RParen) {
        FailHere("expected a string or ')' in a string list, found " + Describe(current_));
    }
    Take();
    return value;
}

}  // namespace

// The parser refers to both arguments without copying them, which is enough because it does not
// outlive this call.
Object Parse(std::string_view text, const std::string& sourceName) {
    Parser parser(text, sourceName);
    return parser.ParseFile();
}

}  // namespace dfm
