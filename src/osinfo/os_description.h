// A text naming the running Windows version and edition.
#pragma once
#include <string>

namespace quon::osinfo {

std::string GetOsDescription();
bool GetWindowsVersionInfo(std::string& name, std::string& servicePack);
// Whether the running Windows is a server edition (osinfo/os_naming.h, IsServerSystem).
bool RunsOnServer();

}  // namespace quon::osinfo
