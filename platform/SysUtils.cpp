#include "platform/SysUtils.h"

#include <cctype>
#include <climits>

#include "platform/Exceptions.h"

int StrToInt(const std::string& text) {
    auto fail = [&]() -> int { throw EConvertError("'" + text + "' is not a valid integer value"); };
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i >= text.size()) return fail();
    long long value = 0;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int digit;
        if (std::isdigit(c)) digit = c - '0';
        else if (base == 16 && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
        else return fail();
        value = value * base + digit;
        // Hexadecimal may spell the full 32 bits, as the original did ($FFFFFFFF is -1).
        if (value > (base == 16 ? 0xFFFFFFFFLL : (long long)INT_MAX + 1)) return fail();
    }
    if (base == 16) {
        const long long wrapped = value > INT_MAX ? value - 0x100000000LL : value;
        return int(negative ? -wrapped : wrapped);
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return fail();
    return int(value);
}

std::string IntToStr(long long value) { return std::to_string(value); }
