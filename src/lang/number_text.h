// The number rule shared by language modules and version texts: optional leading blanks, an optional sign,
// then decimal digits, or hexadecimal digits after "$", "x", "X", "0x" or "0X"; the value must fit a signed
// 32-bit integer; anything else (a trailing blank, an empty text) fails.
#pragma once
#include <cstdint>
#include <string_view>

namespace quon::lang {

bool TryParseNumber(std::string_view text, std::int32_t& value);

}  // namespace quon::lang
