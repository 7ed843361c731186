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

bool HoldProductPlace(const std::string& folder, platform::HeldFolder& held, bool desktopToo) {
    using namespace state;
    const std::string resolved = ResolvedFolder(folder);
    if (resolved.empty()) return false;
    std::string base = ResolvedFolder(platform::UserProfileFolder());
    if (base.empty() || !LiesWithin(base, resolved)) {
        base.clear();
        for (const std::string* named :
             {&CommonProgramsDir, desktopToo ? &CommonDesktopDir : &CommonProgramsDir}) {
            const std::string place = ResolvedFolder(*named);
            if (!place.empty() &&
                (text::EqualsIgnoringAsciiCase(place, resolved) || LiesWithin(place, resolved)))
                base = place;
        }
    }
    std::string where;
    return !base.empty() && platform::HeldFolder::Open(resolved, held, where, platform::FolderMaking::kNone,
                                                       base) == platform::FolderCheck::kHeld;
}

}  // namespace quon::integration
