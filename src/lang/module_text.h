// Reading the text of a language module line by line: CR LF or LF ends a line, a CR not followed by LF is
// dropped, a byte 0x1A ends the text, and a line has no length limit.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace quon::lang {

// Reads the line that starts at pos into line and moves pos past its end; false when no line is left.
bool NextModuleLine(std::string_view text, std::size_t& pos, std::string& line);

}  // namespace quon::lang
