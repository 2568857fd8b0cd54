#pragma once
// Reader for the stored form descriptions in resources/forms/: a text format that lists one
// window's objects, their class names and their property values.

#include <string>
#include <string_view>
#include <vector>

namespace dfm {

struct Value {
    enum class Kind { Integer, String, Ident, Set, StringList };
    Kind kind = Kind::Integer;
    long long integer = 0;           // Integer
    std::string text;                // String (UTF-8 bytes as written) or Ident
    std::vector<std::string> items;  // Set: identifiers; StringList: strings
    int line = 0;
};

struct Property {
    std::string name;  // may be dotted, e.g. "Font.Height"
    Value value;
    int line = 0;
};

struct Object {
    std::string name, className;
    std::vector<Property> properties;
    std::vector<Object> children;
    int line = 0;
};

// Parses one description: exactly one top-level object. Throws EReadError on any fault, with a
// message of the form "<source>(<line>): <what is wrong>" where <source> is sourceName.
Object Parse(std::string_view text, const std::string& sourceName = "form");

}  // namespace dfm
