// libFuzzer target for the form description reader. Every input must either parse or raise
// EReadError; any other exception, crash or sanitizer report is a bug. A description that
// parses is also written back out and read again, and both readings must agree.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Exceptions.h"
#include "platform/FormReader.h"

namespace {

// Wraps the text in apostrophes and doubles each one inside, so it's becomes 'it''s'. Other
// characters are copied as they are.
std::string Quote(const std::string& text) {
    std::string out = "'";
    for (char c : text) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out + "'";
}

// Set items are written bare between brackets, as in [a, b], while string list items are quoted,
// each on a line of its own.
std::string Write(const dfm::Value& value) {
    switch (value.kind) {
        case dfm::Value::Kind::Integer: return std::to_string(value.integer);
        case dfm::Value::Kind::String: return Quote(value.text);
        case dfm::Value::Kind::Ident: return value.text;
        case dfm::Value::Kind::Set: {
            std::string out = "[";
            for (std::size_t i = 0; i < value.items.size(); ++i) out += (i ? ", " : "") + value.items[i];
            return out + "]";
        }
        case dfm::Value::Kind::StringList: {
            std::string out = "(";
            for (const std::string& item : value.items) out += "\n" + Quote(item);
            return out + ")";
        }
    }
    // Reached only if kind holds none of the five values above; without the trap, control would
    // run off the end of a function that must return a string.
    __builtin_trap();
}

// Writes the properties first and then the children, recursing one level for each nested object.
// Both keep their order, because SameObject compares them by position.
std::string Write(const dfm::Object& object) {
    std::string out = "object " + object.name + ": " + object.className + "\n";
    for (const dfm::Property& property : object.properties) out += property.name + " = " + Write(property.value) + "\n";
    for (const dfm::Object& child : object.children) out += Write(child);
    return out + "end\n";
}

// Compares all four fields whatever the kind, so a field the kind has no use for must also match
// between the two readings.
bool SameValue(const dfm::Value& a, const dfm::Value& b) {
    return a.kind == b.kind && a.integer == b.integer && a.text == b.text && a.items == b.items;
}

// Comparing the sizes first keeps the index loops inside both objects. Line numbers are left out,
// since Write lays the text out anew.
bool SameObject(const dfm::Object& a, const dfm::Object& b) {
    if (a.name != b.name || a.className != b.className) return false;
    if (a.properties.size() != b.properties.size() || a.children.size() != b.children.size()) return false;
    for (std::size_t i = 0; i < a.properties.size(); ++i) {
        if (a.properties[i].name != b.properties[i].name) return false;
        if (!SameValue(a.properties[i].value, b.properties[i].value)) return false;
    }
    for (std::size_t i = 0; i < a.children.size(); ++i) {
        if (!SameObject(a.children[i], b.children[i])) return false;
    }
    return true;
}

bool LinesArePlausible(const dfm::Object& object) {
    if (object.line < 1) return false;
    for (const dfm::Property& property : object.properties) {
        if (property.line < object.line || property.value.line < property.line) return false;
    }
    for (const dfm::Object& child : object.children) {
        if (child.line < object.line || !LinesArePlausible(child)) return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    dfm::Object first;
    try {
        first = dfm::Parse(text, "fuzz");
    } catch (const EReadError&) {
        return 0;
    }
    if (!LinesArePlausible(first)) __builtin_trap();
    // The written form is valid by construction, so failing to read it back is a bug too.
    const dfm::Object second = dfm::Parse(Write(first), "rewritten");
    if (!SameObject(first, second)) __builtin_trap();
    return 0;
}
