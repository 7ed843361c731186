/*
 * Sorts an exception caught at a border by its type and holds a foreign one until ThrowKept.
 */
#include "platform/os/border_failure.h"

#include <utility>

#include "platform/os/errors.h"

namespace quon::platform {

bool BorderFailure::KeepUnlessPlatformError() noexcept {
    try {
        // Rethrows the exception being handled; with none in flight this would end the program.
        throw;
    } catch (const Error&) {
        return true;
    } catch (...) {
        if (!kept_) kept_ = std::current_exception();
        return false;
    }
}

void BorderFailure::ThrowKept() {
    if (!kept_) return;
    std::rethrow_exception(std::exchange(kept_, nullptr));
}

}  // namespace quon::platform
