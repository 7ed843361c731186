// A build tool of the host: moves the code section and the resource section of a linked 32-bit PE image
// (each with every section after it) to the next page boundary of the file, so that Wine maps them from
// the file instead of reading them into private memory at every start: the payload's whole size, and the
// 150 KB of code. The sections between keep the linker's 512-byte file alignment (a page for each would
// cost the program some 20 KB). Only file offsets change; no address does. The image must be unsigned
// and carry no debug directory or symbol table after a section moved.
//   align_sections EXE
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
    std::fprintf(stderr, "align_sections: %s: %s\n", path.c_str(), why);
    return 1;
}

struct SectionTable {
    std::size_t at = 0;  // where the table begins in the file
    unsigned count = 0;
    std::uint32_t symbols = 0;  // the COFF symbol table's offset, 0 for none
};

// The file offset of the named section's raw data, 0 where there is no such section.
std::size_t EntryOf(const std::vector<unsigned char>& image, const SectionTable& table,
                    const char (&name)[9]) {
    for (unsigned i = 0; i < table.count; ++i)
        if (std::memcmp(&image[table.at + i * 40], name, 8) == 0) return table.at + i * 40;
    return 0;
}

// Moves the section of the entry, and every section after it in the file, to the next page boundary.
const char* AlignToPage(std::vector<unsigned char>& image, const SectionTable& table, std::size_t entry) {
    const std::uint32_t from = Read32(image, entry + 20);
    const std::uint32_t to = (from + kPage - 1) / kPage * kPage;
    if (to == from) return nullptr;
    if (table.symbols >= from) return "has a symbol table after a section to move";
    if (from > image.size()) return "section data beyond the file";
    for (unsigned i = 0; i < table.count; ++i) {
        const std::size_t other = table.at + i * 40;
        const std::uint32_t raw = Read32(image, other + 20);
        if (Read32(image, other + 16) != 0 && raw >= from) Write32(image, other + 20, raw + (to - from));
    }
    image.insert(image.begin() + from, to - from, 0);
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: align_sections EXE\n");
        return 2;
    }
    const std::string path = argv[1];
    std::vector<unsigned char> image;
    std::size_t pe = 0;
    if (const char* wrong = pe_file::Load(path, image, pe)) return Fail(path, wrong);
    const std::size_t coff = pe + 4;
    SectionTable table;
    table.count = Read16(image, coff + 2);
    table.symbols = Read32(image, coff + 8);
    const std::size_t optional = coff + 20;
    const std::size_t optionalSize = Read16(image, optional - 4);
    if (Read16(image, optional) != 0x10B || optionalSize < 96 + 16 * 8) return Fail(path, "not a PE32 image");
    const std::size_t directories = optional + 96;
    table.at = optional + optionalSize;
    if (table.at + table.count * 40 > image.size()) return Fail(path, "section table beyond the file");

    const std::size_t code = EntryOf(image, table, ".text\0\0\0");
    const std::size_t resources = EntryOf(image, table, ".rsrc\0\0\0");
    if (!code) return Fail(path, "no code section");
    if (!resources) return Fail(path, "no resource section");
    // Whatever names a file offset after a moved section would have to move too.
    if (Read32(image, directories + 4 * 8 + 4) != 0) return Fail(path, "is signed: align before signing");
    if (Read32(image, directories + 6 * 8 + 4) != 0) return Fail(path, "has a debug directory");
    for (const std::size_t entry : {code, resources})
        if (const char* wrong = AlignToPage(image, table, entry)) return Fail(path, wrong);

    // Rewritten in place, so that the file keeps its mode; a build that fails here links again.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    if (!out) return Fail(path, "cannot be written");
    return 0;
}
