/*
 * Compares two folders by file identity, and by their paths as text when either is missing or its
 * identity cannot be read.
 */
#include "integration/folder_identity.h"

#include "integration/path_ops.h"
#include "platform/os/file_identity.h"
#include "platform/os/file_system.h"
#include "text/ascii_case.h"

namespace quon::integration {

bool IsSameFolder(const std::string& a, const std::string& b) {
    if (platform::IsExistingFolder(a) && platform::IsExistingFolder(b)) {
        const auto first = platform::QueryFileIdentity(a);
        const auto second = platform::QueryFileIdentity(b);
        if (first && second) return *first == *second;
    }
    return text::EqualsIgnoringAsciiCase(StripBackslash(platform::LongFullPath(a)),
                                         StripBackslash(platform::LongFullPath(b)));
}

}  // namespace quon::integration
