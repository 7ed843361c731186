// Exceptions of the platform layer: one type per area of Windows (registry, files, COM), so that a guarded
// block around one area catches exactly its own, and their base, Error, which a block around several areas
// catches. Nothing else is caught as an expected failure: a programming error (std::logic_error, a bad
// index) is never turned into a message or a false result. Lack of memory (std::bad_alloc) is caught where
// a large allocation is made, by the steps that Guarded guards and at the program entry.
#pragma once
#include <exception>
#include <new>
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

// A step guarded against what Windows refuses (Refusal: Error, or one area's type) and against lack of
// memory: what step returns, or, where it raised one of those, what onFailure returns, once the exception
// is gone. That is how each step that counts both as its own failure writes it once; anything else (a
// programming error, another area's refusal) goes on up.
template <class Refusal = Error, class Step, class OnFailure>
auto Guarded(Step&& step, OnFailure&& onFailure) -> decltype(step()) {
    try {
        return step();
    } catch (const Refusal&) {
    } catch (const std::bad_alloc&) {
    }
    return onFailure();
}

}  // namespace quon::platform
