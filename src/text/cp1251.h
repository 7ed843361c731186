// The Russian built-in texts are written in UTF-8 in the source and reach the ANSI calls as code page 1251.
#pragma once
#include <string>
#include <string_view>

namespace quon::text {

// Converts UTF-8 text to code page 1251; a character that the code page lacks becomes "?".
std::string Cp1251(std::u8string_view utf8);

}  // namespace quon::text
