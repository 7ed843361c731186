// A text naming the running Windows version and edition.
#pragma once
#include <string>

namespace quon::osinfo {

std::string GetOsDescription();
bool GetWindowsVersionInfo(std::string& name, std::string& servicePack);

}  // namespace quon::osinfo
