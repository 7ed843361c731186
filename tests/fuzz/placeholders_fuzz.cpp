// Placeholder replacement on random texts and arguments.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz_input.h"
#include "lang/placeholders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto pieces = quon::fuzz::SplitAtZero(data, size, 5);
    const std::string text = pieces[0];
    const std::vector<std::string> args(pieces.begin() + 1, pieces.end());
    const std::string out = quon::lang::ReplacePlaceholders(text, args);
    if (out.size() > quon::lang::kModuleTextLimit) std::abort();  // however often an argument repeats
    std::string cut = text;
    quon::lang::CutToModuleTextLimit(cut);
    if (cut.find("%1") == std::string::npos && out != cut) std::abort();  // nothing to insert
    return 0;
}
