#include "lang/placeholders.h"

namespace quon::lang {

namespace {

std::string ReplaceAll(const std::string& text, const std::string& what, const std::string& with) {
    std::string out;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(what, from)) != std::string::npos; from = at + what.size()) {
        out.append(text, from, at - from);
        out += with;
    }
    out.append(text, from, std::string::npos);
    return out;
}

}  // namespace

std::string ReplacePlaceholders(std::string text, const std::vector<std::string>& args) {
    for (std::size_t n = 1; n <= 4; ++n) {
        const std::string placeholder = "%" + std::to_string(n);
        if (text.find(placeholder) == std::string::npos || n > args.size()) break;
        text = ReplaceAll(text, placeholder, args[n - 1]);
    }
    return text;
}

}  // namespace quon::lang
