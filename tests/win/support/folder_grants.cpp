#include "support/folder_grants.h"

#include <aclapi.h>
#include <sddl.h>

#include "support/scratch.h"

namespace quon::test {
namespace {
constexpr BYTE kInherited = OBJECT_INHERIT_ACE | CONTAINER_INHERIT_ACE;
}  // namespace

const std::vector<Grant> kProgramFilesRights = {
    {"S-1-5-18", FILE_ALL_ACCESS, kInherited},
    {"S-1-5-32-544", FILE_ALL_ACCESS, kInherited},
    {"S-1-5-32-545",
     SYNCHRONIZE | READ_CONTROL | FILE_READ_DATA | FILE_READ_EA | FILE_EXECUTE | FILE_READ_ATTRIBUTES,
     kInherited},
};

// The grants of a descriptor's DACL, in order; a denial or another kind of entry shows as "?".
std::vector<Grant> Grants(PSECURITY_DESCRIPTOR descriptor, bool* isProtected) {
    std::vector<Grant> grants;
    SECURITY_DESCRIPTOR_CONTROL control = 0;
    DWORD revision = 0;
    ::GetSecurityDescriptorControl(descriptor, &control, &revision);
    *isProtected = (control & SE_DACL_PROTECTED) != 0;
    BOOL present = FALSE, defaulted = FALSE;
    PACL dacl = nullptr;
    if (!::GetSecurityDescriptorDacl(descriptor, &present, &dacl, &defaulted) || !present || !dacl)
        return grants;
    for (DWORD i = 0; i < dacl->AceCount; ++i) {
        void* ace = nullptr;
        if (!::GetAce(dacl, i, &ace)) break;
        const auto* header = static_cast<ACE_HEADER*>(ace);
        if (header->AceType != ACCESS_ALLOWED_ACE_TYPE) {
            grants.push_back({"?", 0, header->AceFlags});
            continue;
        }
        auto* allowed = static_cast<ACCESS_ALLOWED_ACE*>(ace);
        char* sid = nullptr;
        ::ConvertSidToStringSidA(&allowed->SidStart, &sid);
        grants.push_back({sid ? sid : "?", allowed->Mask, header->AceFlags});
        if (sid) ::LocalFree(sid);
    }
    return grants;
}

std::vector<Grant> FolderGrants(const std::string& folder, bool* isProtected) {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoA(folder.c_str(), SE_FILE_OBJECT, DACL_SECURITY_INFORMATION, nullptr, nullptr,
                                nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return {};
    const std::vector<Grant> grants = Grants(descriptor, isProtected);
    ::LocalFree(descriptor);
    return grants;
}

bool GrantsEveryone(const std::vector<Grant>& grants) {
    for (const Grant& g : grants)
        if (g.sid == "S-1-1-0") return true;
    return false;
}

::testing::AssertionResult HasProductRights(const std::string& folder) {
    bool isProtected = false;
    const std::vector<Grant> grants = FolderGrants(folder, &isProtected);
    if (grants == kProgramFilesRights && isProtected) return ::testing::AssertionSuccess();
    ScratchDir plain;  // made without rights of its own
    bool plainProtected = false;
    if (!GrantsEveryone(FolderGrants(plain.path(), &plainProtected)))
        return ::testing::AssertionFailure() << folder << " does not read back with the product's rights";
    if (GrantsEveryone(grants))
        return ::testing::AssertionFailure()
               << folder << " lets everyone in, as a folder with the drive's rights";
    return ::testing::AssertionSuccess();
}

}  // namespace quon::test
