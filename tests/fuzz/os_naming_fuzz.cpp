// The Windows naming rules over random facts: always a description, "unknown" exactly when unidentified.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "osinfo/os_naming.h"

namespace {

// Cuts numbers off the front of the input, high byte first. Once the bytes run out it yields
// zeros, so an empty input still fills the facts.
struct Reader {
    const std::uint8_t* data;
    std::size_t size;
    std::uint32_t Take(int bytes) {
        std::uint32_t v = 0;
        for (int i = 0; i < bytes; ++i) {
            // Take(2) on 01 02 gives 0x0102; with only 01 left it gives 0x0100.
            v = (v << 8) | (size ? *data : 0);
            if (size) ++data, --size;
        }
        return v;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Reader r{data, size};
    quon::osinfo::OsFacts f;
    // The order of the Take calls is the input's layout: a call added in the middle changes what
    // every later byte of a stored input means.
    const std::uint32_t flags = r.Take(2);
    f.versionKnown = flags & 1;
    f.extended = flags & 2;
    f.serverR2 = flags & 4;
    f.starter = flags & 8;
    f.mediaCenter = flags & 16;
    f.tabletPc = flags & 32;
    f.hotfixQ246009 = flags & 64;
    f.major = r.Take(1) % 8;
    f.minor = r.Take(1) % 100;
    f.buildNumber = r.Take(4);
    f.platform = r.Take(1) % 4;
    f.suiteMask = static_cast<std::uint16_t>(r.Take(2));
    f.productType = static_cast<std::uint8_t>(r.Take(1) % 5);
    f.architecture = static_cast<std::uint16_t>(r.Take(1) % 12);
    // Takes its four bytes only when the flag is set, so the fields after it shift.
    if (flags & 128) f.productCode = r.Take(4);
    if (flags & 256) f.productOptionsType = std::string(r.Take(1) % 2 ? "LanManNt" : "winnt");
    const std::size_t spLength = r.Take(1) % 130;
    // At most 129 bytes, and the smaller of that and what remains, so the copy ends inside the
    // input.
    f.servicePackText.assign(reinterpret_cast<const char*>(r.data), std::min(spLength, r.size));

    std::string name, servicePack;
    const bool identified = quon::osinfo::NameWindows(f, name, servicePack);
    const std::string description = quon::osinfo::FormatOsDescription(identified, name, servicePack);
    if (description.empty()) std::abort();
    if (!identified && description != "unknown") std::abort();
    // rfind from position 0 can match only at the start: the description must begin with the name.
    if (identified && description.rfind(name, 0) != 0) std::abort();
    return 0;
}
