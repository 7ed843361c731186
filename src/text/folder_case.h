// Whether two folder paths name the same folder when only the ASCII letters A to Z fold: compared character
// by character, so that the second byte of a double-byte character (text/lead_bytes.h) is never folded and
// two different characters never compare equal.
#pragma once
#include <string_view>

namespace quon::text {

bool SameFolderIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace quon::text
