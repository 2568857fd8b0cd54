#pragma once
// Text and number conversions with the component library's behaviour.

#include <string>

// A whole number written in decimal (optionally signed, blanks before it allowed) or in
// hexadecimal with "$" or "0x"; anything else raises EConvertError.
int StrToInt(const std::string& text);
std::string IntToStr(long long value);

// The extension is everything from the last "." after the last "/": it is replaced, or
// `extension` is appended to a name that has none. A dot in a folder name is no extension.
std::string ChangeFileExt(const std::string& fileName, const std::string& extension);
// The extension with its dot, or "" when there is none.
std::string ExtractFileExt(const std::string& fileName);
// The folder part with its final "/", or "" when there is none.
std::string ExtractFilePath(const std::string& fileName);
std::string LowerCase(const std::string& text);

// Writes the bytes to the file by replacing it atomically: they go into a new file beside it,
// which is then renamed over it, so a failed save never leaves a damaged file where a good one
// stood. Raises EFCreateError naming the full path and the system's reason.
void WriteFileAtomically(const std::string& fileName, const void* data, size_t size);
