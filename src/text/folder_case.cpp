/*
 * Walks both paths in step up to the first difference; a trailing backslash on one side alone
 * already makes them differ.
 */
#include "text/folder_case.h"

#include "text/ascii_case.h"
#include "text/lead_bytes.h"

namespace quon::text {

bool SameFolderIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // A lead byte at the very end has no partner and is compared as a single character, which
        // keeps the reads of i + 1 in range.
        const bool leadA = IsLeadByte(static_cast<unsigned char>(a[i])) && i + 1 < a.size();
        const bool leadB = IsLeadByte(static_cast<unsigned char>(b[i])) && i + 1 < b.size();
        if (leadA != leadB) return false;
        if (leadA) {
            // A double-byte character compares as it is, both of its bytes.
            if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
            ++i;
        } else if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace quon::text
