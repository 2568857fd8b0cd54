#pragma once
// The exception classes that the windows and the platform raise. Their texts keep the
// component library's English wording, adapted to Linux paths and reasons.

#include <exception>
#include <string>

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    const std::string& Message() const { return message_; }

private:
    std::string message_;
};

// A text that is not a number where a number was expected.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A stored form description that cannot be read or does not fit its window class.
class EReadError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be created; the text names the full path and the system's reason.
class EFCreateError : public Exception {
public:
    using Exception::Exception;
};

// Reading or writing an open file failed.
class EInOutError : public Exception {
public:
    using Exception::Exception;
};

// A picture file that is damaged, truncated or of an unknown kind.
class EInvalidGraphic : public Exception {
public:
    using Exception::Exception;
};

// No memory or system resources for an operation (for example a bitmap of absurd size).
class EOutOfResources : public Exception {
public:
    using Exception::Exception;
};

// A null or freed object was used.
class EAccessViolation : public Exception {
public:
    using Exception::Exception;
};
