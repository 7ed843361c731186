// A build tool of the host: records the size and CRC-32 of every file that the setup carries, in the table
// that the setup checks each file against before it gives the file its real name (payload/digest_table.h).
//   record_digests TABLE TYPE NAME FILE [TYPE NAME FILE ...]
// TYPE and NAME are the file's resource type and name as the resource script names them. The table is
// written only once every file was read, so that a file that cannot be read fails the build.
#include <cstdio>
#include <string>

#include "payload/crc32.h"
#include "payload/digest_table.h"

namespace {

bool Record(const char* path, quon::payload::RecordedDigest& digest) {
    std::FILE* file = std::fopen(path, "rb");
    if (!file) return false;
    static char buffer[1 << 16];
    digest = {};
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;) {
        digest.crc = quon::payload::Crc32(buffer, got, digest.crc);
        digest.size += got;
    }
    const bool read = !std::ferror(file);
    std::fclose(file);
    return read;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5 || (argc - 2) % 3 != 0) {
        std::fprintf(stderr, "usage: record_digests TABLE TYPE NAME FILE [TYPE NAME FILE ...]\n");
        return 2;
    }
    std::string table;
    for (int i = 2; i < argc; i += 3) {
        quon::payload::RecordedDigest digest;
        if (!Record(argv[i + 2], digest)) {
            std::fprintf(stderr, "record_digests: cannot read %s\n", argv[i + 2]);
            return 1;
        }
        table += quon::payload::DigestLine(argv[i], argv[i + 1], digest);
    }
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::fprintf(stderr, "record_digests: cannot write %s\n", argv[1]);
        return 1;
    }
    const bool written = std::fwrite(table.data(), 1, table.size(), out) == table.size();
    if (std::fclose(out) != 0 || !written) {
        std::remove(argv[1]);
        std::fprintf(stderr, "record_digests: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
