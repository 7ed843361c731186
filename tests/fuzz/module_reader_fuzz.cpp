// A language module and a key: every line reader, entry finder and number conversion on random bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_input.h"
#include "lang/module_entries.h"
#include "lang/module_text.h"
#include "lang/number_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto pieces = quon::fuzz::SplitAtZero(data, size, 2);
    const std::string key = pieces.size() > 1 ? pieces[0] : "langcode";
    const std::string& text = pieces.back();

    std::size_t pos = 0, lines = 0, bytes = 0;
    std::string line;
    while (quon::lang::NextModuleLine(text, pos, line)) {
        if (++lines > text.size() + 1) std::abort();  // every line consumes input
        bytes += line.size();
        std::int32_t n;
        quon::lang::TryParseNumber(line, n);
    }
    if (bytes > text.size()) std::abort();

    auto value = quon::lang::FindEntryValue(text, key);
    auto whole = quon::lang::FindEntryText(text, key, false);
    auto rest = quon::lang::FindEntryText(text, key, true);
    // The multi-line value begins with the one-line value; both exist together or not at all.
    if (value.has_value() != whole.has_value()) std::abort();
    if (value && whole->compare(0, value->size(), *value) != 0) std::abort();
    if (whole.has_value() != rest.has_value()) std::abort();
    return 0;
}
