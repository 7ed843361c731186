#include "osinfo/os_facts_query.h"

#include <windows.h>

#include "platform/os/system_info.h"

namespace quon::osinfo {

OsFacts QueryOsFacts() {
    OsFacts f;
    const std::optional<platform::SystemVersion> version = platform::QuerySystemVersion();
    if (!version) return f;
    f.versionKnown = true;
    f.extended = version->extended;
    f.suiteMask = version->suiteMask;
    f.productType = version->productType;
    f.major = version->major;
    f.minor = version->minor;
    f.buildNumber = version->buildNumber;
    f.platform = version->platform;
    f.servicePackText = version->servicePackText;
    f.architecture = platform::NativeProcessorArchitecture();
    f.serverR2 = platform::SystemMarkSet(SM_SERVERR2);
    f.starter = platform::SystemMarkSet(SM_STARTER);
    f.mediaCenter = platform::SystemMarkSet(SM_MEDIACENTER);
    f.tabletPc = platform::SystemMarkSet(SM_TABLETPC);
    if (NeedsProductCode(f)) f.productCode = platform::ProductInfoCode();
    if (NeedsProductOptions(f))
        f.productOptionsType =
            platform::ReadMachineString("SYSTEM\\CurrentControlSet\\Control\\ProductOptions", "ProductType");
    if (NeedsHotfixKey(f))
        f.hotfixQ246009 =
            platform::MachineKeyExists("SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Hotfix\\Q246009");
    return f;
}

}  // namespace quon::osinfo
