#include "lang/module_text.h"

namespace quon::lang {

namespace {
constexpr char kEndOfText = '\x1A';
}

bool NextModuleLine(std::string_view text, std::size_t& pos, std::string& line) {
    line.clear();
    if (pos >= text.size() || text[pos] == kEndOfText) {
        pos = text.size();
        return false;
    }
    while (pos < text.size()) {
        const char c = text[pos];
        if (c == kEndOfText) {
            pos = text.size();  // nothing after Ctrl+Z is text
            return true;
        }
        ++pos;
        if (c == '\n') return true;
        if (c == '\r') continue;  // part of CR LF, or a lone CR that is dropped
        line.push_back(c);
    }
    return true;
}

}  // namespace quon::lang
