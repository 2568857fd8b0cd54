/*
 * Feeds form descriptions to dfm::Parse and checks the resulting tree of objects, properties and
 * values, or the EReadError raised for malformed text. Good input is compared field by field,
 * including the line numbers kept in the nodes. Bad input goes through ErrorOf, which turns the
 * exception into its message so that the source name, the line and the reason can be compared as
 * text. The tests work on strings alone and need no window. Two tables, one of values and one of
 * malformed texts, hold most of the grammar; the later tests cover limits, layout and single
 * bytes.
 */
#include "platform/FormReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"

namespace {

using dfm::Object;
using dfm::Parse;
using dfm::Property;
using dfm::Value;

// Returns the message of the EReadError that parsing raises, or a marker when none is raised.
std::string ErrorOf(const std::string& text, const std::string& source = "form") {
    // Only EReadError is caught. An exception of another type passes through and fails the calling
    // test.
    try {
        Parse(text, source);
    } catch (const EReadError& error) {
        return error.what();
    }
    // This marker does not begin with the source name and a line number, so text that is wrongly
    // accepted also fails the prefix checks of the callers.
    return "<no error>";
}

std::string WithProperty(const std::string& value) { return "object a: TA\n  P = " + value + "\nend\n"; }

// The reference points into the given object, which must outlive its use. Since EXPECT does not
// stop the function, at(0) is used so that an object without properties throws instead of being
// read out of bounds.
const Value& OnlyValue(const Object& object) {
    EXPECT_EQ(object.properties.size(), 1u);
    return object.properties.at(0).value;
}

TEST(FormReaderTest, ReadsTheMainWindowExample) {
    const std::string text =
        "object mainfrm: Tmainfrm\n"
        "  Left = 600\n"
        "  Caption = 'mainfrm'\n"
        "  BorderIcons = [biSystemMenu, biMinimize]\n"
        "  Font.Height = -11\n"
        "  Font.Name = 'MS Sans Serif'\n"
        "  object Panel2: TPanel\n"
        "    Hint = '画笔颜色'\n"
        "    Items.Strings = (\n"
        "      '小号'\n"
        "      '中号')\n"
        "    OnClick = Panel2Click\n"
        "  end\n"
        "end\n";
    const Object root = Parse(text);

    EXPECT_EQ(root.name, "mainfrm");
    EXPECT_EQ(root.className, "Tmainfrm");
    EXPECT_EQ(root.line, 1);
    // The size has to be asserted, not just expected, because the lines below index the vector
    // without a bounds check.
    ASSERT_EQ(root.properties.size(), 5u);

    EXPECT_EQ(root.properties[0].name, "Left");
    EXPECT_EQ(root.properties[0].line, 2);
    EXPECT_EQ(root.properties[0].value.kind, Value::Kind::Integer);
    EXPECT_EQ(root.properties[0].value.integer, 600);

    EXPECT_EQ(root.properties[1].name, "Caption");
    EXPECT_EQ(root.properties[1].value.kind, Value::Kind::String);
    EXPECT_EQ(root.properties[1].value.text, "mainfrm");

    EXPECT_EQ(root.properties[2].name, "BorderIcons");
    EXPECT_EQ(root.properties[2].value.kind, Value::Kind::Set);
    EXPECT_EQ(root.properties[2].value.items, (std::vector<std::string>{"biSystemMenu", "biMinimize"}));

    // A dotted name stays one string in the tree. Splitting "Font.Height" into a font and its
    // height is left to whoever reads the property.
    EXPECT_EQ(root.properties[3].name, "Font.Height");
    EXPECT_EQ(root.properties[3].value.integer, -11);
    EXPECT_EQ(root.properties[4].name, "Font.Name");
    EXPECT_EQ(root.properties[4].value.text, "MS Sans Serif");

    ASSERT_EQ(root.children.size(), 1u);
    const Object& panel = root.children[0];
    EXPECT_EQ(panel.name, "Panel2");
    EXPECT_EQ(panel.className, "TPanel");
    EXPECT_EQ(panel.line, 7);
    EXPECT_TRUE(panel.children.empty());
    ASSERT_EQ(panel.properties.size(), 3u);
    EXPECT_EQ(panel.properties[0].value.text, "画笔颜色");
    EXPECT_EQ(panel.properties[1].name, "Items.Strings");
    EXPECT_EQ(panel.properties[1].line, 9);
    EXPECT_EQ(panel.properties[1].value.kind, Value::Kind::StringList);
    EXPECT_EQ(panel.properties[1].value.items, (std::vector<std::string>{"小号", "中号"}));
    EXPECT_EQ(panel.properties[2].name, "OnClick");
    EXPECT_EQ(panel.properties[2].line, 12);
    EXPECT_EQ(panel.properties[2].value.kind, Value::Kind::Ident);
    EXPECT_EQ(panel.properties[2].value.text, "Panel2Click");
}

// Members that a kind does not use are 0 or empty in the table, and the test compares all of them.
// A value that leaves stray text or items behind for another kind therefore fails.
struct ValueCase {
    const char* written;
    Value::Kind kind;
    long long integer;
    std::string text;
    std::vector<std::string> items;
};

TEST(FormReaderTest, ReadsEveryKindOfValue) {
    // Quotes inside a string are doubled: of the six in '''''' the outer two delimit and the inner
    // four give two characters. Leading zeros do not count towards the 32-bit limit, which applies
    // to the number and not to its length. Words such as Ending and objects only begin like
    // keywords and remain identifiers. An empty list and a list with one empty string are
    // different values.
    const std::vector<ValueCase> cases = {
        {"0", Value::Kind::Integer, 0, "", {}},
        {"600", Value::Kind::Integer, 600, "", {}},
        {"-11", Value::Kind::Integer, -11, "", {}},
        {"-0", Value::Kind::Integer, 0, "", {}},
        {"007", Value::Kind::Integer, 7, "", {}},
        {"2147483647", Value::Kind::Integer, 2147483647LL, "", {}},
        {"-2147483648", Value::Kind::Integer, -2147483648LL, "", {}},
        {"00000000000000000000002147483647", Value::Kind::Integer, 2147483647LL, "", {}},
        {"'mainfrm'", Value::Kind::String, 0, "mainfrm", {}},
        {"''", Value::Kind::String, 0, "", {}},
        {"'It''s'", Value::Kind::String, 0, "It's", {}},
        {"''''", Value::Kind::String, 0, "'", {}},
        {"''''''", Value::Kind::String, 0, "''", {}},
        {"'a' + 'b'", Value::Kind::String, 0, "ab", {}},
        {"'a'+'b'+'c'", Value::Kind::String, 0, "abc", {}},
        {"'first line' +\n    'second'", Value::Kind::String, 0, "first linesecond", {}},
        {"'画笔颜色'", Value::Kind::String, 0, "画笔颜色", {}},
        {"'a // not a comment'", Value::Kind::String, 0, "a // not a comment", {}},
        {"'tab\there'", Value::Kind::String, 0, "tab\there", {}},
        {"'[x], (y) = z'", Value::Kind::String, 0, "[x], (y) = z", {}},
        {"True", Value::Kind::Ident, 0, "True", {}},
        {"clRed", Value::Kind::Ident, 0, "clRed", {}},
        {"_private9", Value::Kind::Ident, 0, "_private9", {}},
        {"Ending", Value::Kind::Ident, 0, "Ending", {}},
        {"objects", Value::Kind::Ident, 0, "objects", {}},
        {"[]", Value::Kind::Set, 0, "", {}},
        {"[ ]", Value::Kind::Set, 0, "", {}},
        {"[biSystemMenu]", Value::Kind::Set, 0, "", {"biSystemMenu"}},
        {"[biSystemMenu, biMinimize]", Value::Kind::Set, 0, "", {"biSystemMenu", "biMinimize"}},
        {"[ a ,b,\n c ]", Value::Kind::Set, 0, "", {"a", "b", "c"}},
        {"()", Value::Kind::StringList, 0, "", {}},
        {"('')", Value::Kind::StringList, 0, "", {""}},
        {"('小号' '中号')", Value::Kind::StringList, 0, "", {"小号", "中号"}},
        {"(\n  'a'\n  'b''c'\n  )", Value::Kind::StringList, 0, "", {"a", "b'c"}},
        {"('a''b')", Value::Kind::StringList, 0, "", {"a'b"}},
    };
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.written);
        // The parsed object needs a name here, because value refers into it through the rest of
        // the loop body.
        const Object object = Parse(WithProperty(c.written));
        const Value& value = OnlyValue(object);
        EXPECT_EQ(value.kind, c.kind);
        EXPECT_EQ(value.integer, c.integer);
        EXPECT_EQ(value.text, c.text);
        EXPECT_EQ(value.items, c.items);
        EXPECT_EQ(value.line, 2);
    }
}

// The line is where the reader meets the offending token or the end of the text, which may be
// later than the start of the property. The text is a std::string so that it can contain NUL
// bytes.
struct MalformedCase {
    std::string text;
    int line;
    const char* fragment;
};

TEST(FormReaderTest, RejectsMalformedDescriptionsWithLineAndReason) {
    const std::string head = "object a: TA\n";
    const std::vector<MalformedCase> cases = {
        // The frame of the description.
        {"", 1, "expected 'object' at the start of the description, found end of text"},
        {"  // only a comment\n", 2, "expected 'object' at the start"},
        {"end", 1, "expected 'object' at the start of the description, found keyword 'end'"},
        {"Left = 1", 1, "expected 'object' at the start of the description, found 'Left'"},
        {"object", 1, "expected an object name after 'object', found end of text"},
        {"object end: TA\nend", 1, "expected an object name after 'object', found keyword 'end'"},
        {"object 5: TA\nend", 1, "expected an object name after 'object', found number 5"},
        {"object a", 1, "expected ':' after object name 'a', found end of text"},
        {"object a TA\nend", 1, "expected ':' after object name 'a', found 'TA'"},
        {"object a.b: TA\nend", 1, "expected ':' after object name 'a', found '.'"},
        {"object a:", 1, "expected a class name after 'a:', found end of text"},
        {"object a: object\nend", 1, "expected a class name after 'a:', found keyword 'object'"},
        {"object a: TA", 1, "unexpected end of text: object 'a' (line 1) has no 'end'"},
        {head + "  Left = 1\n", 3, "object 'a' (line 1) has no 'end'"},
        {head + "  object b: TB\n    Left = 1\nend\n", 5, "object 'a' (line 1) has no 'end'"},
        {head + "  object b: TB\n    Left = 1\n", 4, "object 'b' (line 2) has no 'end'"},
        {head + "end\nx", 3, "unexpected 'x' after the final 'end'"},
        {head + "end\nobject b: TB\nend\n", 3, "unexpected keyword 'object' after the final 'end'"},
        {head + "end end", 2, "unexpected keyword 'end' after the final 'end'"},
        {head + "end\n'tail'", 3, "unexpected string 'tail' after the final 'end'"},
        // Properties.
        {head + "  Left 600\nend", 2, "expected '=' after property name 'Left', found number 600"},
        {head + "  Font.Height\nend", 3, "expected '=' after property name 'Font.Height', found keyword 'end'"},
        {head + "  Font. = 1\nend", 2, "expected an identifier after 'Font.' in a property name, found '='"},
        {head + "  Font.end = 1\nend", 2, "expected an identifier after 'Font.' in a property name"},
        {head + "  = 5\nend", 2, "expected a property name, 'object' or 'end' in object 'a', found '='"},
        {head + "  .Left = 5\nend", 2, "expected a property name, 'object' or 'end' in object 'a', found '.'"},
        {head + "  'Left' = 5\nend", 2, "in object 'a', found string 'Left'"},
        {head + "  Left =\nend", 3, "expected a value for property 'Left', found keyword 'end'"},
        {head + "  Left = object\nend", 2, "expected a value for property 'Left', found keyword 'object'"},
        {head + "  Left = = 1\nend", 2, "expected a value for property 'Left', found '='"},
        {head + "  Left = )\nend", 2, "expected a value for property 'Left', found ')'"},
        {head + "  Left = 1 2\nend", 2, "in object 'a', found number 2"},
        {head + "  Caption = 'a' 'b'\nend", 2, "in object 'a', found string 'b'"},
        {head + "  Tag = Foo.Bar\nend", 2, "in object 'a', found '.'"},
        // Integers.
        {head + "  Left = 2147483648\nend", 2, "integer 2147483648 is out of range (it must fit in 32 bits)"},
        {head + "  Left = -2147483649\nend", 2, "integer -2147483649 is out of range"},
        {head + "  Left = 99999999999999999999999999999\nend", 2, "is out of range"},
        {head + "  Left = - 5\nend", 2, "expected digits after '-'"},
        {head + "  Left = -\nend", 2, "expected digits after '-'"},
        {head + "  Left = --5\nend", 2, "expected digits after '-'"},
        {head + "  Left = 12abc\nend", 2, "invalid number '12abc'"},
        {head + "  Left = 1.5\nend", 2, "invalid number '1.5'"},
        {head + "  Left = 0x1F\nend", 2, "invalid number '0x1F'"},
        {head + "  Left = $1F\nend", 2, "unexpected character '$'"},
        // Strings.
        {head + "  Caption = 'abc\nend", 2, "unterminated string (line break before the closing quote)"},
        {head + "  Caption = 'abc\r\nend", 2, "unterminated string (line break before the closing quote)"},
        {head + "  Caption = 'abc", 2, "unterminated string (the text ends before the closing quote)"},
        {head + "  Caption = 'it''", 2, "unterminated string (the text ends"},
        {head + "  Caption = \"abc\"\nend", 2, "unexpected character '\"' (strings use single quotes)"},
        {head + "  Caption = 'a' +\nend", 3, "expected a string after '+', found keyword 'end'"},
        {head + "  Caption = 'a' + 5\nend", 2, "expected a string after '+', found number 5"},
        {head + "  Caption = 'a' + + 'b'\nend", 2, "expected a string after '+', found '+'"},
        {head + "  Caption = 5 + 'b'\nend", 2, "in object 'a', found '+'"},
        // Sets.
        {head + "  Icons = [a, b", 2, "unterminated set: '[' on line 2 has no ']'"},
        {head + "  Icons = [a,\n", 3, "unterminated set: '[' on line 2 has no ']'"},
        {head + "  Icons = [", 2, "unterminated set"},
        {head + "  Icons = [a,]\nend", 2, "expected an identifier in a set, found ']'"},
        {head + "  Icons = [,a]\nend", 2, "expected an identifier in a set, found ','"},
        {head + "  Icons = [a b]\nend", 2, "expected ',' or ']' in a set, found 'b'"},
        {head + "  Icons = [1]\nend", 2, "expected an identifier in a set, found number 1"},
        {head + "  Icons = ['a']\nend", 2, "expected an identifier in a set, found string 'a'"},
        {head + "  Icons = [end]\nend", 2, "expected an identifier in a set, found keyword 'end'"},
        {head + "  Icons = [a]]\nend", 2, "in object 'a', found ']'"},
        {head + "  Icons = [a;b]\nend", 2, "unexpected character ';'"},
        // String lists.
        {head + "  Items = ('a' 'b'", 2, "unterminated string list: '(' on line 2 has no ')'"},
        {head + "  Items = (\n    'a'\n", 4, "unterminated string list: '(' on line 2 has no ')'"},
        {head + "  Items = ('a', 'b')\nend", 2, "expected a string or ')' in a string list, found ','"},
        {head + "  Items = (a)\nend", 2, "expected a string or ')' in a string list, found 'a'"},
        {head + "  Items = ('a' + 'b')\nend", 2, "expected a string or ')' in a string list, found '+'"},
        {head + "  Items = (1)\nend", 2, "expected a string or ')' in a string list, found number 1"},
        {head + "  Items = (('a'))\nend", 2, "expected a string or ')' in a string list, found '('"},
        // Bytes that may not appear.
        {head + std::string("  Left = 1\0\nend", 15), 2, "NUL byte outside a string"},
        {head + std::string("  Caption = 'a\0b'\nend", 21), 2, "NUL byte inside a string"},
        {head + std::string("  // a\0b\nend", 12), 2, "NUL byte in comment"},
        {head + "  画 = 1\nend", 2, "invalid byte 0xE7 outside a string (text must be quoted)"},
        {head + "  Left = 1\x7F\nend", 2, "invalid control byte 0x7F"},
        {head + "  Left = 1\f\nend", 2, "invalid control byte 0x0C"},
        {head + "  Left = 1 / 2\nend", 2, "unexpected character '/'"},
        {head + "  Left = 1 # note\nend", 2, "unexpected character '#'"},
        {"\xEF\xBB\xBF\xEF\xBB\xBFobject a: TA\nend", 1, "invalid byte 0xEF"},
    };
    for (const MalformedCase& c : cases) {
        SCOPED_TRACE(c.text);
        const std::string message = ErrorOf(c.text);
        const std::string prefix = "form(" + std::to_string(c.line) + "): ";
        EXPECT_EQ(message.substr(0, prefix.size()), prefix) << message;
        EXPECT_NE(message.find(c.fragment), std::string::npos) << message;
    }
}

TEST(FormReaderTest, ThrowsEReadErrorNamingTheSource) {
    EXPECT_THROW(Parse("object a: TA"), EReadError);
    // Comparing the whole message fixes its form: the source as it was passed in, the line in
    // brackets, then the reason.
    EXPECT_EQ(ErrorOf("object a: TA\n  Left x\nend", "resources/forms/mainfrm.dfm"),
              "resources/forms/mainfrm.dfm(2): expected '=' after property name 'Left', found 'x'");
}

TEST(FormReaderTest, ShortensHugeTokensInMessages) {
    const std::string longName(100000, 'x');
    const std::string message = ErrorOf("object a: TA\n  " + longName + " 1\nend");
    // The message must still show the beginning of the name, so that the place can be recognised,
    // while the 100000 characters are cut to keep it below 1000 bytes.
    EXPECT_NE(message.find("expected '=' after property name 'xxx"), std::string::npos);
    EXPECT_LT(message.size(), 1000u);
}

// Builds objects nested `depth` levels deep, counting the top-level object as one level.
std::string Nested(int depth) {
    std::string text;
    // Each header has its own line and names count from o0, so level n stands on line n and is
    // called o(n-1). The depth tests derive their expected names and lines from this.
    for (int i = 0; i < depth; ++i) text += "object o" + std::to_string(i) + ": T\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
}

TEST(FormReaderTest, AcceptsSixtyFourNestedObjects) {
    const Object root = Parse(Nested(64));
    const Object* object = &root;
    int depth = 1;
    while (!object->children.empty()) {
        ASSERT_EQ(object->children.size(), 1u);
        object = &object->children[0];
        ++depth;
    }
    EXPECT_EQ(depth, 64);
    EXPECT_EQ(object->name, "o63");
    EXPECT_EQ(object->line, 64);
}

TEST(FormReaderTest, RejectsDeeperNestingWithoutExhaustingTheStack) {
    const std::string message = ErrorOf(Nested(65));
    EXPECT_EQ(message, "form(65): objects are nested more than 64 levels deep");
    // The limit has to act on the way down. A recursive reader that first followed all 100000
    // levels could run out of stack before it had anything to report.
    EXPECT_NE(ErrorOf(Nested(100000)).find("nested more than 64 levels"), std::string::npos);
}

TEST(FormReaderTest, KeywordsIgnoreCase) {
    // 'End' may follow a class name on the same line, and the final 'EnD' needs no line break
    // after it.
    const Object root = Parse("OBJECT a: TA\n  Object b: TB\n  END\n  oBjEcT c: TC End\nEnD");
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "b");
    EXPECT_EQ(root.children[1].name, "c");
}

TEST(FormReaderTest, KeepsTheOrderOfPropertiesAndChildren) {
    const Object root = Parse(
        "object a: TA\n"
        "  One = 1\n"
        "  object b: TB end\n"
        "  Two = 2\n"
        "  object c: TC Three = 3 end\n"
        "  Four = 4\n"
        "end");
    // Properties and children are kept in separate lists, each in the order of the text. That Two
    // was written between b and c can only be told from the line numbers. Three belongs to c and
    // must not show up among the properties of a.
    ASSERT_EQ(root.properties.size(), 3u);
    EXPECT_EQ(root.properties[0].name, "One");
    EXPECT_EQ(root.properties[1].name, "Two");
    EXPECT_EQ(root.properties[2].name, "Four");
    EXPECT_EQ(root.properties[2].line, 6);
    ASSERT_EQ(root.children.size(), 2u);
    EXPECT_EQ(root.children[0].name, "b");
    EXPECT_TRUE(root.children[0].properties.empty());
    EXPECT_EQ(root.children[1].name, "c");
    ASSERT_EQ(root.children[1].properties.size(), 1u);
    EXPECT_EQ(root.children[1].properties[0].name, "Three");
    EXPECT_EQ(root.children[1].properties[0].value.integer, 3);
    EXPECT_EQ(root.children[1].line, 5);
}

TEST(FormReaderTest, AllowsCommentsWhereverWhitespaceIs) {
    const Object root = Parse(
        "// The main window.\n"
        "object a: TA // trailing\n"
        "  Left = // before the value\n"
        "    5 // after the value\n"
        "  Caption = 'x' // before the plus\n"
        "    + 'y'\n"
        "  Icons = [ // opening\n"
        "    a, // first\n"
        "    b]\n"
        "  Items = ( // opening\n"
        "    'p' // first\n"
        "  )\n"
        "  // 注释 may hold any UTF-8 text\n"
        "end // last");
    ASSERT_EQ(root.properties.size(), 4u);
    EXPECT_EQ(root.properties[0].value.integer, 5);
    EXPECT_EQ(root.properties[0].value.line, 4);
    EXPECT_EQ(root.properties[1].value.text, "xy");
    EXPECT_EQ(root.properties[2].value.items, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(root.properties[3].value.items, (std::vector<std::string>{"p"}));
    EXPECT_EQ(root.line, 2);
}

TEST(FormReaderTest, AcceptsCrLfLineEndsAndCountsLinesOnce) {
    const Object root = Parse("object a: TA\r\n  Left = 1\r\n  Top = 2\r\nend\r\n");
    ASSERT_EQ(root.properties.size(), 2u);
    EXPECT_EQ(root.properties[1].line, 3);
    // The first nine characters are exactly "form(3): ", so an error must use the same line count
    // as the parsed tree.
    EXPECT_EQ(ErrorOf("object a: TA\r\n  Left = 1\r\n  Top 2\r\nend\r\n").substr(0, 9), "form(3): ");
}

TEST(FormReaderTest, AcceptsALeadingByteOrderMark) {
    // The three bytes of the mark become part of neither the name nor the line count. Only one
    // leading mark is accepted; the malformed table has a second one rejected as an invalid byte.
    // The hex escape ends at the 'o' only because that is not a hex digit, so a letter from a to f
    // there would be read into it.
    const Object root = Parse("\xEF\xBB\xBFobject a: TA\nend");
    EXPECT_EQ(root.name, "a");
    EXPECT_EQ(root.line, 1);
}

TEST(FormReaderTest, AcceptsWhitespaceBetweenTheTokensOfAHeader) {
    const Object root = Parse("object\n\ta\t:\n\tTA\n\tFont . Height\n=\n-11 end");
    EXPECT_EQ(root.name, "a");
    EXPECT_EQ(root.className, "TA");
    ASSERT_EQ(root.properties.size(), 1u);
    EXPECT_EQ(root.properties[0].name, "Font.Height");
    EXPECT_EQ(root.properties[0].line, 4);
    EXPECT_EQ(root.properties[0].value.line, 6);
}

TEST(FormReaderTest, KeepsAnyByteOtherThanLineBreaksNulAndQuoteInStrings) {
    // The counter is an int because an unsigned char would wrap around before reaching 256 and the
    // loop would not end. It starts at 1 since NUL is an error even inside a string.
    for (int byte = 1; byte < 256; ++byte) {
        if (byte == '\n' || byte == '\r' || byte == '\'') continue;
        SCOPED_TRACE(byte);
        // The angle brackets keep the tested byte away from both ends, so a blank or control byte
        // must survive in the middle of the text. Bytes from 128 up stand alone here, which is not
        // valid UTF-8, and are still kept unchanged.
        const std::string inner = "<" + std::string(1, static_cast<char>(byte)) + ">";
        EXPECT_EQ(OnlyValue(Parse(WithProperty("'" + inner + "'"))).text, inner);
    }
}

TEST(FormReaderTest, RejectsEveryByteThatCannotStartAToken) {
    const std::string allowed = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789-'=:,.+[]()";
    for (int byte = 0; byte < 256; ++byte) {
        const char c = static_cast<char>(byte);
        // Byte 0 does get tested: find looks only at the characters of the string and not at its
        // terminator, so NUL does not count as allowed.
        if (allowed.find(c) != std::string::npos || c == ' ' || c == '\t' || c == '\r' || c == '\n') continue;
        SCOPED_TRACE(byte);
        // The blank after the 1 separates the byte from the number. Without it some bytes would be
        // reported as part of an invalid number instead of being judged as the start of a token.
        const std::string message = ErrorOf("object a: TA\n  Left = 1 " + std::string(1, c) + "\nend");
        EXPECT_EQ(message.substr(0, 9), "form(2): ") << message;
    }
}

TEST(FormReaderTest, KeepsDuplicateNamesForTheCallerToJudge) {
    const Object root = Parse("object a: TA\n  Left = 1\n  Left = 2\n  object b: T end\n  object b: T end\nend");
    // Both Left entries stay in the list in written order, with 2 as the second, and neither
    // replaces the other. The same holds for the two children called b.
    ASSERT_EQ(root.properties.size(), 2u);
    EXPECT_EQ(root.properties[1].value.integer, 2);
    EXPECT_EQ(root.children.size(), 2u);
}

}  // namespace
