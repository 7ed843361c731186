// Prints the Windows edition description as this program sees it. Wine gives each program the Windows
// version of HKCU\Software\Wine\AppDefaults\<exe name>\Version, so a test chooses the version by its name.
#include <cstdio>

#include "osinfo/os_description.h"

int main() {
    std::string name, servicePack;
    const bool known = quon::osinfo::GetWindowsVersionInfo(name, servicePack);
    std::printf("description=%s\nknown=%d\nname=%s\nservicepack=%s\n",
                quon::osinfo::GetOsDescription().c_str(), known ? 1 : 0, name.c_str(), servicePack.c_str());
    return 0;
}
