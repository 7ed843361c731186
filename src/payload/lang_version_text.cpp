#include "payload/lang_version_text.h"

#include "lang/module_text.h"
#include "lang/number_text.h"
#include "setup/ascii_case.h"

namespace quon::payload {
namespace {

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlankOrControl(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlankOrControl(s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

std::string LangVersionLine(std::string_view moduleText) {
    std::size_t pos = 0;
    std::string line;
    std::string last;
    while (lang::NextModuleLine(moduleText, pos, line)) {
        last = std::move(line);
        // Only a line that starts with "[" is a key line; an indented one is not.
        if (last.empty() || last.front() != '[') continue;
        last = setup::LowerAscii(Trim(last));
        if (last.compare(1, 8, "langver]") == 0) {
            lang::NextModuleLine(moduleText, pos, line);  // leaves the line empty at the end of the text
            return line;
        }
    }
    return last;
}

bool TryReadLangVersion(std::string_view moduleText, std::int32_t& version) {
    return lang::TryParseNumber(LangVersionLine(moduleText), version);
}

}  // namespace quon::payload
