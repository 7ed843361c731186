// Where a language module keeps its version: the line after its [LangVer] key line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace quon::payload {

// The line after the first [LangVer] key line (in any letter case, trailing blanks allowed, anything after
// the "]"); without such a line, the last line of the text. Empty when the key line is the last line.
std::string LangVersionLine(std::string_view moduleText);

// The module's version by the number rule; false when the line is not a number.
bool TryReadLangVersion(std::string_view moduleText, std::int32_t& version);

}  // namespace quon::payload
