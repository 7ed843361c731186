#include "integration/user_places.h"

#include "integration/path_ops.h"
#include "platform/os/file_links.h"
#include "platform/os/file_system.h"
#include "platform/os/user_profile.h"
#include "state/shared_state.h"
#include "text/ascii_case.h"

namespace quon::integration {
namespace {

// The path as the system resolves it, ending with "\"; empty when it is no full path.
std::string ResolvedFolder(const std::string& path) {
    if (!IsFullPath(path)) return {};
    std::string resolved = platform::FullPath(path);
    AddBackslash(resolved);
    return resolved;
}

// folder and base resolved, each ending with "\".
bool IsBelowThroughNoLink(const std::string& base, const std::string& folder) {
    return LiesWithin(base, folder) && !platform::IsLinkOnTheWay(base, folder);
}

}  // namespace

bool IsOwnUserFolder(const std::string& folder) {
    const std::string profile = ResolvedFolder(platform::UserProfileFolder());
    const std::string resolved = ResolvedFolder(folder);
    return !profile.empty() && !resolved.empty() && IsBelowThroughNoLink(profile, resolved);
}

bool IsInPlaceOfProductNames(const std::string& path) {
    const std::string resolved = ResolvedFolder(path);
    if (resolved.empty()) return false;
    const std::string folder = ExtractFolder(StripBackslash(resolved));
    const std::string profile = ResolvedFolder(platform::UserProfileFolder());
    // Inside the profile only the way from the profile counts, whatever else names the folder.
    if (!profile.empty() && LiesWithin(profile, folder)) return IsBelowThroughNoLink(profile, folder);
    const std::string programs = ResolvedFolder(state::CommonProgramsDir);
    return !programs.empty() &&
           (text::EqualsIgnoringAsciiCase(folder, programs) || IsBelowThroughNoLink(programs, folder));
}

}  // namespace quon::integration
