// Exceptions of the platform layer: one type per layer, so that a guarded block catches exactly its own.
#pragma once
#include <stdexcept>
#include <string>

namespace quon::platform {

struct RegistryError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct ComError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An error that carries no message and is never shown; it only ends an operation.
struct SilentAbort : std::runtime_error {
    SilentAbort() : std::runtime_error("") {}
};

}  // namespace quon::platform
