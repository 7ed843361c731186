// Comparison of dotted version texts such as 2.6.15.6, part by part and numerically.
#pragma once
#include <string_view>

namespace quon::payload {

// True when the installed version is known to be the higher one, that is when the file about to be written
// is older. An unreadable part of the installed version gives false, one of the new version true; missing
// trailing parts count as 0 ("2.6" equals "2.6.0.0"); an empty text is no version at all and gives false.
bool IsOlderVersion(std::string_view newVersion, std::string_view installedVersion);

}  // namespace quon::payload
