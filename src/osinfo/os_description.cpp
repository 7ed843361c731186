#include "osinfo/os_description.h"

#include "osinfo/os_facts_query.h"
#include "osinfo/os_naming.h"

namespace quon::osinfo {

bool GetWindowsVersionInfo(std::string& name, std::string& servicePack) {
    return NameWindows(QueryOsFacts(), name, servicePack);
}

std::string GetOsDescription() {
    std::string name, servicePack;
    const bool identified = GetWindowsVersionInfo(name, servicePack);
    return FormatOsDescription(identified, name, servicePack);
}

bool RunsOnServer() { return IsServerSystem(QueryOsFacts()); }

}  // namespace quon::osinfo
