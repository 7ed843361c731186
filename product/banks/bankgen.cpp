// Writes the sixteen stand-in sound banks: the 8-byte header (tag = the bank's name, byte 6 = its version)
// followed by deterministic filler, so that every build makes the same bytes.
// Usage: bankgen OUTDIR small|realistic [SCALE]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

struct Bank {
    const char* name;
    double megabytes;  // realistic profile; the small profile takes a thousandth
    unsigned version;
};

// About 100 MB in all, the largest about 16.6 MB.
constexpr Bank kBanks[] = {
    {"qnac", 16.6, 12}, {"qncu", 11.2, 12}, {"qnda", 9.8, 12}, {"qndb", 8.4, 12},
    {"qndc", 7.9, 12},  {"qndf", 7.1, 12},  {"qnef", 6.5, 12}, {"qnes", 5.9, 12},
    {"qnfw", 5.2, 12},  {"qnmd", 4.6, 12},  {"qnmn", 4.1, 12}, {"qnna", 3.6, 12},
    {"qnnb", 3.0, 12},  {"qnnw", 2.5, 12},  {"qnra", 2.0, 12}, {"qnrs", 1.6, 12},
};

bool WriteBank(const std::string& dir, const Bank& bank, double factor) {
    const size_t size = 8 + static_cast<size_t>(bank.megabytes * 1024 * 1024 * factor);
    std::vector<unsigned char> data(size);
    std::memcpy(data.data(), bank.name, 4);
    data[4] = 0x51;  // 'Q'
    data[5] = 0x01;
    data[6] = static_cast<unsigned char>(bank.version);
    data[7] = 0x00;
    std::uint32_t x = 2166136261u;
    for (const char* p = bank.name; *p; ++p) x = (x ^ static_cast<unsigned char>(*p)) * 16777619u;
    for (size_t i = 8; i < size; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        data[i] = static_cast<unsigned char>(x);
    }
    const std::string path = dir + "/" + bank.name + ".3bs";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool ok = std::fwrite(data.data(), 1, size, f) == size;
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: bankgen OUTDIR small|realistic [SCALE]\n");
        return 2;
    }
    const std::string profile = argv[2];
    if (profile != "small" && profile != "realistic") {
        std::fprintf(stderr, "bankgen: unknown profile '%s'\n", argv[2]);
        return 2;
    }
    double factor = profile == "small" ? 0.001 : 1.0;
    if (argc > 3) factor *= std::atof(argv[3]);
    for (const Bank& bank : kBanks) {
        if (!WriteBank(argv[1], bank, factor)) {
            std::fprintf(stderr, "bankgen: cannot write %s/%s.3bs\n", argv[1], bank.name);
            return 1;
        }
    }
    return 0;
}
