// A build tool of the host: moves the resource section of a linked 32-bit PE image (and every section after
// it) to the next page boundary of the file, so that Wine maps the payload from the file instead of reading
// its whole size into private memory at every start, while the other sections keep the linker's 512-byte
// file alignment (a page for each would cost the program some 20 KB). Only file offsets change; no address
// does. The image must be unsigned and carry no debug directory or symbol table after the section moved.
//   align_resources EXE
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "pe_file.h"

namespace {

constexpr std::uint32_t kPage = 0x1000;

using pe_file::Read16;
using pe_file::Read32;
using pe_file::Write32;

int Fail(const std::string& path, const char* why) {
    std::fprintf(stderr, "align_resources: %s: %s\n", path.c_str(), why);
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: align_resources EXE\n");
        return 2;
    }
    const std::string path = argv[1];
    std::vector<unsigned char> image;
    std::size_t pe = 0;
    if (const char* wrong = pe_file::Load(path, image, pe)) return Fail(path, wrong);
    const std::size_t coff = pe + 4;
    const unsigned sections = Read16(image, coff + 2);
    const std::uint32_t symbols = Read32(image, coff + 8);
    const std::size_t optional = coff + 20;
    const std::size_t optionalSize = Read16(image, coff + 16);
    if (Read16(image, optional) != 0x10B || optionalSize < 96 + 16 * 8) return Fail(path, "not a PE32 image");
    const std::size_t directories = optional + 96;
    const std::uint32_t certificateSize = Read32(image, directories + 4 * 8 + 4);
    const std::uint32_t debugSize = Read32(image, directories + 6 * 8 + 4);
    const std::size_t table = optional + optionalSize;
    if (table + sections * 40 > image.size()) return Fail(path, "section table beyond the file");

    std::size_t resources = 0;
    for (unsigned i = 0; i < sections; ++i) {
        if (std::memcmp(&image[table + i * 40], ".rsrc\0\0\0", 8) == 0) resources = table + i * 40;
    }
    if (!resources) return Fail(path, "no resource section");
    const std::uint32_t from = Read32(image, resources + 20);
    const std::uint32_t to = (from + kPage - 1) / kPage * kPage;
    if (to == from) return 0;
    // Whatever names a file offset at or after the section would have to move too.
    if (certificateSize != 0) return Fail(path, "is signed: align before signing");
    if (debugSize != 0) return Fail(path, "has a debug directory");
    if (symbols >= from) return Fail(path, "has a symbol table after the resources");
    if (from > image.size()) return Fail(path, "resource data beyond the file");

    for (unsigned i = 0; i < sections; ++i) {
        const std::size_t entry = table + i * 40;
        const std::uint32_t raw = Read32(image, entry + 20);
        if (Read32(image, entry + 16) != 0 && raw >= from) Write32(image, entry + 20, raw + (to - from));
    }
    image.insert(image.begin() + from, to - from, 0);

    // Rewritten in place, so that the file keeps its mode; a build that fails here links again.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out) return Fail(path, "cannot be written");
    return 0;
}
