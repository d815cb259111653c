#pragma once

#include <exception>
#include <string>

// The program's exception class. Its message is what the exception box shows.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}

    const std::string& Message() const { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Raised when a piece of work would need more memory than the machine can give.
class EOutOfMemory : public Exception {
public:
    using Exception::Exception;
};

// Raised to give up a piece of work silently, as when the user cancels it: the handler it leaves
// shows no box.
class EAbort : public Exception {
public:
    EAbort() : Exception("") {}
};
