#include "integration/typed_folder.h"

#include "integration/path_ops.h"
#include "integration/plain_name.h"
#include "text/ascii_case.h"

namespace quon::integration {
namespace {

constexpr std::size_t kMaxPath = 260;  // MAX_PATH, in UTF-16 units with the final zero

}  // namespace

// "C:\quon\..\windows\Other" is C:\windows\Other, which the path rule and everything after it must see, and
// "C:\Quon.. " is C:\Quon: Windows takes the spaces and dots off the end of a path, which a final "\" would
// keep, so the text is resolved without it. A device such as "C:\Quon\NUL" becomes "\\.\NUL", no full path.
void ResolveFolder(std::string& folder, PathResolver fullPath) {
    std::string typed = folder;
    while (typed.size() > 1 && typed.back() == '\\' && IsFullPath(typed.substr(0, typed.size() - 1)))
        typed.pop_back();
    if (IsFullPath(typed)) {
        const std::string resolved = fullPath(typed);
        if (IsFullPath(resolved)) folder = resolved;
    }
    AddBackslash(folder);
}

bool BreaksPathRule(const std::string& path) {
    return text::LowerAscii(path).find("quon") == std::string::npos;
}

// A relative path would name a folder under whatever the current folder happens to be; a name that Windows'
// own tools do not reach (a device, a final space or dot, a character no name may hold) is no folder to
// install into. Accepted, a path too long for its files would fail in the finishing phase after the
// uninstall entry named it, and every later run would propose it again and stop.
bool IsFolderName(const std::string& folder, std::size_t utf16Length, std::size_t longestSuffix) {
    return IsFullPath(folder) && HasOnlyPlainNames(folder) && utf16Length + longestSuffix < kMaxPath;
}

}  // namespace quon::integration
