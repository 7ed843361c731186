#include "lang/module_entries.h"

#include "lang/module_text.h"
#include "text/ascii_case.h"

namespace quon::lang {

namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlankOrControl(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlankOrControl(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

bool IsEmptyModuleLine(std::string_view line) { return Trim(line).empty(); }

bool IsKeyLineFor(std::string_view line, std::string_view key) {
    if (line.empty() || line.front() != '[') return false;
    const std::string folded = text::LowerAscii(Trim(line));
    const std::string wanted = text::LowerAscii(key) + "]";
    // The first occurrence must start right after "[": "[progname ]" or "[xprogname]" do not qualify.
    return folded.find(wanted) == 1;
}

bool FindEntry(std::string_view text, std::string_view key, std::size_t& pos, std::size_t* keyLine) {
    pos = 0;
    std::string line;
    std::size_t number = 0;
    while (NextModuleLine(text, pos, line)) {
        ++number;
        if (IsKeyLineFor(line, key)) {
            if (keyLine) *keyLine = number;
            return true;
        }
    }
    return false;
}

std::optional<std::string> FindEntryValue(std::string_view text, std::string_view key) {
    std::size_t pos = 0;
    if (!FindEntry(text, key, pos)) return std::nullopt;
    std::string first;
    if (!NextModuleLine(text, pos, first) || first.empty()) return std::nullopt;
    return first;
}

std::optional<std::string> FindEntryText(std::string_view text, std::string_view key, bool skipFirst) {
    std::size_t pos = 0;
    if (!FindEntry(text, key, pos)) return std::nullopt;
    std::string line;
    if (!NextModuleLine(text, pos, line) || line.empty()) return std::nullopt;
    std::string result;
    bool any = false;
    if (!skipFirst) {
        result = line;
        any = true;
    }
    while (NextModuleLine(text, pos, line) && !IsEmptyModuleLine(line)) {
        if (any) result += "\r\n";
        result += line;
        any = true;
    }
    return result;
}

}  // namespace quon::lang
