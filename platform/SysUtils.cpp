/*
 * Converts numbers to and from text, takes file names apart and saves files by way of a temporary
 * one. The two extension functions share one search for the dot, so they agree on where a name
 * splits. A save makes its path absolute, then creates, fills and closes the temporary before
 * renaming it; a failure after its creation deletes it before throwing.
 */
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
    // Catches text that ends after the blanks, the sign or the prefix, such as "-" or "$".
    if (i >= text.size()) return fail();
    long long value = 0;
    for (; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        int digit;
        if (std::isdigit(c)) digit = c - '0';
        else if (base == 16 && std::isxdigit(c)) digit = std::tolower(c) - 'a' + 10;
        else return fail();
        // The limit is tested after every digit, so value cannot overflow however long the text
        // is. For decimals it is one above INT_MAX, to let -2147483648 through.
        value = value * base + digit;
        // Hexadecimal may spell the full 32 bits, as the original did ($FFFFFFFF is -1).
        if (value > (base == 16 ? 0xFFFFFFFFLL : (long long)INT_MAX + 1)) return fail();
    }
    if (base == 16) {
        // The upper half of the 32-bit range turns negative: $80000000 is 2147483648, and less
        // 4294967296 that gives -2147483648.
        const long long wrapped = value > INT_MAX ? value - 0x100000000LL : value;
        return int(negative ? -wrapped : wrapped);
    }
    if (negative) value = -value;
    if (value > INT_MAX || value < INT_MIN) return fail();
    return int(value);
}

std::string IntToStr(long long value) { return std::to_string(value); }

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A dot that opens the name counts too: "dir/.rc" gives 4, so ".rc" is all extension.
size_t ExtensionStart(const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    const size_t dot = fileName.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return std::string::npos;
    return dot;
}

// Does not resolve ".." or links. If the current folder cannot be read, the relative name is used
// as it stands.
std::string FullPath(const std::string& fileName) {
    if (!fileName.empty() && fileName[0] == '/') return fileName;
    char cwd[4096];
    if (!getcwd(cwd, sizeof cwd)) return fileName;
    return std::string(cwd) + "/" + fileName;
}

}  // namespace

std::string ChangeFileExt(const std::string& fileName, const std::string& extension) {
    const size_t dot = ExtensionStart(fileName);
    return (dot == std::string::npos ? fileName : fileName.substr(0, dot)) + extension;
}

std::string ExtractFileExt(const std::string& fileName) {
    const size_t dot = ExtensionStart(fileName);
    return dot == std::string::npos ? std::string() : fileName.substr(dot);
}

std::string ExtractFilePath(const std::string& fileName) {
    const size_t slash = fileName.rfind('/');
    return slash == std::string::npos ? std::string() : fileName.substr(0, slash + 1);
}

// Changes ASCII letters only, whatever the locale, so the bytes of UTF-8 characters stay intact.
std::string LowerCase(const std::string& text) {
    std::string lower = text;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    return lower;
}

void WriteFileAtomically(const std::string& fileName, const void* data, size_t size) {
    const std::string path = FullPath(fileName);
    auto fail = [&](int error) {
        throw EFCreateError("Cannot create file \"" + path + "\". " + std::strerror(error));
    };
    std::string temp = path + ".XXXXXX";
    // mkstemp writes the name it chose into temp, which the later unlink and rename rely on.
    const int fd = mkstemp(temp.data());
    if (fd < 0) fail(errno);
    // A new file gets the usual permissions, as one created in place would.
    const mode_t mask = umask(0);
    // The mask can only be read by setting it, so it is put back at once.
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        // One write may take only part of the data; the loop goes on from where it stopped.
        const ssize_t n = write(fd, bytes + done, size - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Kept now because close and unlink may overwrite errno.
            const int error = errno;
            close(fd);
            unlink(temp.c_str());
            fail(error);
        }
        done += size_t(n);
    }
    // Some file systems report a failed write only on closing, so this must succeed before the old
    // file is replaced.
    if (close(fd) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        fail(error);
    }
    if (rename(temp.c_str(), path.c_str()) != 0) {
        const int error = errno;
        unlink(temp.c_str());
        fail(error);
    }
}
