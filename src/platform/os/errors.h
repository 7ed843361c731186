// Exceptions of the platform layer: one type per area of Windows (registry, files, COM), so that a guarded
// block around one area catches exactly its own, and their base, Error, which a block around several areas
// catches. Nothing else is caught as an expected failure: a programming error (std::logic_error, a bad
// index) is never turned into a message or a false result. Lack of memory (std::bad_alloc) is caught where
// a large allocation is made and at the program entry.
#pragma once
#include <exception>
#include <string>
#include <utility>

namespace quon::platform {

// What Windows refused, with a message for the box that reports it. Not std::runtime_error,
// whose copy-on-write string would bring a second string implementation into the program.
class Error : public std::exception {
public:
    explicit Error(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

struct RegistryError : Error {
    using Error::Error;
};

struct FileError : Error {
    using Error::Error;
};

struct ComError : Error {
    using Error::Error;
};

// An error that carries no message and is never shown; it only ends an operation.
struct SilentAbort : Error {
    SilentAbort() : Error(std::string()) {}
};

}  // namespace quon::platform
