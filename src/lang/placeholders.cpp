#include "lang/placeholders.h"

#include <algorithm>

namespace quon::lang {

namespace {

// A character of UTF-8 is at most four bytes: a cut goes back over at most three that continue it.
constexpr std::size_t kMostContinuationBytes = 3;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// How much of piece fits in room bytes, ending on a character boundary.
std::size_t FittingLength(std::string_view piece, std::size_t room) {
    if (piece.size() <= room) return piece.size();
    std::size_t end = room;
    for (std::size_t back = 0; back < kMostContinuationBytes && end > 0 && IsContinuationByte(piece[end]);
         ++back)
        --end;
    return end;
}

// Appends what of piece fits within the bound; false when not all of it did.
bool AppendWithinLimit(std::string& out, std::string_view piece) {
    const std::size_t length = FittingLength(piece, kModuleTextLimit - out.size());
    out.append(piece.substr(0, length));
    return length == piece.size();
}

// The length of text with every what replaced by withLength bytes, counted no further than past the bound.
std::size_t ReplacedLength(std::string_view text, std::string_view what, std::size_t withLength) {
    std::size_t length = text.size();
    for (std::size_t at = text.find(what); at != std::string_view::npos && length <= kModuleTextLimit;
         at = text.find(what, at + what.size()))
        length = length - what.size() + withLength;
    return std::min(length, kModuleTextLimit);
}

std::string ReplaceAll(std::string_view text, std::string_view what, std::string_view with) {
    std::string out;
    // Its whole size at once: the text never grows past the bound, nor its buffer.
    out.reserve(ReplacedLength(text, what, with.size()));
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(what, from)) != std::string_view::npos; from = at + what.size()) {
        if (!AppendWithinLimit(out, text.substr(from, at - from)) || !AppendWithinLimit(out, with))
            return out;
    }
    AppendWithinLimit(out, text.substr(from));
    return out;
}

}  // namespace

void CutToModuleTextLimit(std::string& text) {
    if (text.size() <= kModuleTextLimit) return;
    text.resize(FittingLength(text, kModuleTextLimit));
    text.shrink_to_fit();
}

bool MayHaveBeenCut(std::string_view text) {
    return text.size() + kMostContinuationBytes >= kModuleTextLimit;
}

std::string ReplacePlaceholders(std::string text, const std::vector<std::string>& args) {
    CutToModuleTextLimit(text);
    for (std::size_t n = 1; n <= 4; ++n) {
        const std::string placeholder = "%" + std::to_string(n);
        if (text.find(placeholder) == std::string::npos || n > args.size()) break;
        text = ReplaceAll(text, placeholder, args[n - 1]);
    }
    return text;
}

}  // namespace quon::lang
