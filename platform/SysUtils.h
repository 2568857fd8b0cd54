#pragma once
// Text and number conversions with the component library's behaviour.

#include <string>

// A whole number written in decimal (optionally signed, blanks before it allowed) or in
// hexadecimal with "$" or "0x"; anything else raises EConvertError.
int StrToInt(const std::string& text);
std::string IntToStr(long long value);
