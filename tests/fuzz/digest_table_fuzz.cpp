// Reading a random digest table (the setup reads it from its own image, which may be damaged): never out of
// bounds, and a file found in it is found again in the one line that records it.
#include <cstdint>
#include <cstdlib>

#include "fuzz_input.h"
#include "payload/digest_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto pieces = quon::fuzz::SplitAtZero(data, size, 3);
    const std::string& table = pieces[0];
    const std::string type = pieces.size() > 1 ? pieces[1] : "3BS";
    const std::string name = pieces.size() > 2 ? pieces[2] : "QNAC";
    const auto found = quon::payload::FindRecordedDigest(table, type, name);
    if (found && type.find_first_of(" \n") == std::string::npos &&
        name.find_first_of(" \n") == std::string::npos &&
        quon::payload::FindRecordedDigest(quon::payload::DigestLine(type, name, *found), type, name) != found)
        std::abort();
    return 0;
}
