// Exceptions of the platform layer: one type per layer, so that a guarded block catches exactly its own.
#pragma once
#include <exception>
#include <string>
#include <utility>

namespace quon::platform {

// What every exception of the layer is: a message, for the box that reports it. Not std::runtime_error,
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
