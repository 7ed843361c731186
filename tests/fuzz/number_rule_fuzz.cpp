// The number rule on random text; a number it accepts reads back the same from its decimal form.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lang/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::int32_t value = 0;
    if (!quon::lang::TryParseNumber(text, value)) return 0;
    if (text.empty() || text.back() == ' ') std::abort();  // nothing may follow the digits
    std::int32_t again = 0;
    if (!quon::lang::TryParseNumber(std::to_string(value), again) || again != value) std::abort();
    return 0;
}
