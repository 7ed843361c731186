#include "integration/plain_name.h"

#include <string>

#include "integration/path_ops.h"
#include "text/ascii_case.h"

namespace quon::integration {
namespace {

bool IsDeviceName(std::string_view name) {
    // Windows reads the part before the first dot, without the blanks after it, as the device.
    std::string_view stem = name.substr(0, name.find('.'));
    while (!stem.empty() && stem.back() == ' ') stem.remove_suffix(1);
    const std::string lower = text::LowerAscii(stem);
    if (lower == "con" || lower == "prn" || lower == "aux" || lower == "nul") return true;
    if (lower.size() < 4 || (lower.compare(0, 3, "com") != 0 && lower.compare(0, 3, "lpt") != 0))
        return false;
    const std::string_view number = std::string_view(lower).substr(3);
    if (number.size() == 1) return number[0] >= '1' && number[0] <= '9';
    // The superscript digits one, two and three (UTF-8 C2 B9, C2 B2, C2 B3) name the same ports.
    return number == "\xC2\xB9" || number == "\xC2\xB2" || number == "\xC2\xB3";
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    for (const char c : name) {
        if (static_cast<unsigned char>(c) < 0x20) return false;
        if (std::string_view("\\/:*?\"<>|").find(c) != std::string_view::npos) return false;
    }
    if (name.back() == '.' || name.back() == ' ') return false;
    return !IsDeviceName(name);
}

bool HasOnlyPlainNames(std::string_view path) {
    if (!IsFullPath(std::string(path))) return false;
    if (path.back() == '\\') path.remove_suffix(1);
    // Below "X:" or below "\\server\share": the server and the share are the network's names, not folders.
    std::size_t start = 2;
    if (path[1] != ':') {
        start = path.find('\\', 2);
        if (start != std::string_view::npos) start = path.find('\\', start + 1);
        if (start == std::string_view::npos) return true;
    }
    if (start >= path.size()) return true;  // the drive itself
    for (std::size_t name = start + 1;;) {
        const std::size_t end = path.find('\\', name);
        if (!IsPlainFileName(path.substr(name, end == std::string_view::npos ? end : end - name)))
            return false;
        if (end == std::string_view::npos) return true;
        name = end + 1;
    }
}

}  // namespace quon::integration
