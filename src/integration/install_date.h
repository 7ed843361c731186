// The "InstallDate" text of the uninstall entry: year, month and day as YYYYMMDD.
#pragma once
#include <string>

namespace quon::integration {

// Four digits of year, then month and day with a leading "0" below 10.
std::string FormatInstallDate(int year, int month, int day);

}  // namespace quon::integration
