// Names that lead elsewhere: junctions, symbolic links and mount points, which anyone who may write into a
// folder can put there. The elevated setup writes and removes nothing through them. Paths are UTF-8.
#pragma once
#include <string>

namespace quon::platform {

// True exactly for the reparse tags that name another place (name surrogates: junctions, mount points,
// symbolic links). Any other reparse point (a deduplicated file, a cloud placeholder) is an ordinary file or
// folder.
bool IsLinkReparseTag(unsigned long tag);

// True when path names a link (a name-surrogate reparse point), or a name that opening reaches at another
// place than its own folder (Wine shows a link to a file only that way). A link higher up the path does not
// count: it leads the folder and the name alike. False when nothing is there.
bool IsRedirected(const std::string& path);

// True when a name on the way from folder (which ends with "\") down to path, path's own name included, is
// a link as IsRedirected says. Both are resolved paths, and path lies within folder; folder itself does not
// count.
bool IsLinkOnTheWay(const std::string& folder, const std::string& path);

// What removing a name left there as itself gives: kGone when nothing is there any more (or nothing was);
// kLeadsElsewhere when the name cannot be removed without touching another place (a folder, or a link that
// opens its target); kFailed when the removal was refused.
enum class StaleRemoval { kGone, kLeadsElsewhere, kFailed };

}  // namespace quon::platform
