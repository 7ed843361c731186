// The C++ library's own failures, raised through the program's hooks: still exceptions that the last border
// (std::exception) catches, with the library's message, and allocation failures as their own type.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace quon::platform {
namespace {

TEST(LibraryFaults, AnIndexOutOfRangeIsAnExceptionWithTheLibrarysText) {
    const std::string text = "ab";
    try {
        (void)text.substr(3);
        FAIL() << "no exception";
    } catch (const std::exception& e) {
        // The library's own text (for a formatted one, its format).
        EXPECT_NE(std::strstr(e.what(), "size()"), nullptr) << e.what();
    }
}

TEST(LibraryFaults, AStringPastItsLimitIsAnException) {
    std::string text;
    EXPECT_THROW(text.reserve(text.max_size() + 1), std::exception);
    std::vector<int> numbers;
    EXPECT_THROW(numbers.reserve(numbers.max_size() + 1), std::exception);
}

TEST(LibraryFaults, AnAllocationPastTheAllocatorsLimitIsBadAlloc) {
    std::allocator<int> allocator;
    EXPECT_THROW((void)allocator.allocate(SIZE_MAX / sizeof(int) - 1), std::bad_alloc);
}

}  // namespace
}  // namespace quon::platform
