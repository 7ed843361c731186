// Converts a language module authored in UTF-8 (LF line ends) into its code page with CR LF line ends.
// A source without a final line end gives a module without one.
// Usage: lngconv SOURCE DEST CODEPAGE
#include <iconv.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: lngconv SOURCE DEST CODEPAGE\n");
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "lngconv: cannot read %s\n", argv[1]);
        return 1;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string lines;
    for (char c : text) {
        if (c == '\r') continue;
        if (c == '\n') lines += '\r';
        lines += c;
    }
    iconv_t cd = iconv_open(argv[3], "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        std::fprintf(stderr, "lngconv: unknown code page %s\n", argv[3]);
        return 1;
    }
    std::string out(lines.size() * 2 + 16, '\0');
    char* src = lines.data();
    size_t srcLeft = lines.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    if (iconv(cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<size_t>(-1)) {
        size_t offset = static_cast<size_t>(src - lines.data());
        size_t line = 1;
        for (size_t i = 0; i < offset; ++i) line += lines[i] == '\n';
        std::fprintf(stderr, "%s:%zu: error: text not representable in %s\n", argv[1], line, argv[3]);
        return 1;
    }
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    std::ofstream o(argv[2], std::ios::binary | std::ios::trunc);
    o.write(out.data(), static_cast<std::streamsize>(out.size()));
    return o ? 0 : 1;
}
