#include "payload/lang_version_text.h"

#include "lang/entry_names.h"
#include "lang/module_entries.h"
#include "lang/module_text.h"
#include "lang/number_text.h"

namespace quon::payload {

// The line after the [LangVer] key line, or, without one, the last line of the text. The key line is
// recognised as every module lookup recognises it.
std::string LangVersionLine(std::string_view moduleText) {
    std::size_t pos = 0;
    std::string line;
    std::string last;
    while (lang::NextModuleLine(moduleText, pos, line)) {
        if (lang::IsKeyLineFor(line, lang::entry::kLangVer)) {
            lang::NextModuleLine(moduleText, pos, line);  // leaves the line empty at the end of the text
            return line;
        }
        last = std::move(line);
    }
    return last;
}

bool TryReadLangVersion(std::string_view moduleText, std::int32_t& version) {
    return lang::TryParseNumber(LangVersionLine(moduleText), version);
}

}  // namespace quon::payload
