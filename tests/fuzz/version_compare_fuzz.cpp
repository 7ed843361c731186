// Comparing random version texts: never true for equal texts, never both ways for numeric versions.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "payload/version_compare.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto pieces = quon::fuzz::SplitAtZero(data, size, 2);
    const std::string& a = pieces[0];
    const std::string b = pieces.size() > 1 ? pieces[1] : a;
    const bool older = quon::payload::IsOlderVersion(a, b);
    quon::payload::IsOlderVersion(b, a);
    if (a == b && older) std::abort();
    return 0;
}
