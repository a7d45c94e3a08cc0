#pragma once
// Run-time errors: a failed check raises one of these; the application's event
// handler reports it in a message box and the current operation stops.
#include <stdexcept>
#include <string>

namespace torva {

class ERunError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ERangeError : public ERunError {
public:
    ERangeError() : ERunError("Range check error") {}
    explicit ERangeError(const std::string& what) : ERunError(what) {}
};

class EIntOverflow : public ERunError {
public:
    EIntOverflow() : ERunError("Integer overflow") {}
};

class EInOutError : public ERunError {
public:
    explicit EInOutError(int code);
    EInOutError(int code, const std::string& what) : ERunError(what), ErrorCode(code) {}
    int ErrorCode;
};

class EConvertError : public ERunError {
public:
    using ERunError::ERunError;
};

class EOutOfMemory : public ERunError {
public:
    EOutOfMemory() : ERunError("Out of memory") {}
};

// Raised by TerminateProgram: the program ends with a non-zero status once the
// exception reaches the top; tests catch it.
class EProgramEnd : public std::runtime_error {
public:
    explicit EProgramEnd(const std::string& message, int status = 1)
        : std::runtime_error(message), Status(status) {}
    int Status;
};

} // namespace torva
