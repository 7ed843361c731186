#include "platform/os/folder_rights.h"

#include <sddl.h>

#include <vector>

#include "platform/os/file_system.h"
#include "platform/os/wide_text.h"

#include "platform/os/fault_injection.h"

namespace quon::platform {

unique_hlocal ProductFolderDescriptor() {
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (!QUON_FALLIBLE("ConvertStringSecurityDescriptorToSecurityDescriptorW", FALSE, ERROR_NOT_ENOUGH_MEMORY,
                       ::ConvertStringSecurityDescriptorToSecurityDescriptorW(
                           kProductFolderRights, SDDL_REVISION_1, &descriptor, nullptr)))
        return unique_hlocal();
    return unique_hlocal(descriptor);
}

namespace {

bool CreateWithRights(const std::wstring& path) {
    const unique_hlocal descriptor = ProductFolderDescriptor();
    // Without the descriptor the folder would take the drive's rights: it is not made at all.
    if (!descriptor) return false;
    SECURITY_ATTRIBUTES attributes{sizeof attributes, descriptor.get(), FALSE};
    return QUON_FALLIBLE("CreateDirectoryW(product)", FALSE, ERROR_ACCESS_DENIED,
                         ::CreateDirectoryW(path.c_str(), &attributes)) != FALSE;
}

bool IsFolder(const std::wstring& path) { return IsExistingFolder(Utf8(path)); }

// Only an empty folder goes: one that someone filled meanwhile stays, with what is in it.
void RemoveMadeFolder(const std::wstring& path) {
    QUON_FALLIBLE("RemoveDirectoryW(made)", FALSE, ERROR_DIR_NOT_EMPTY, ::RemoveDirectoryW(path.c_str()));
}

}  // namespace

bool CreateProductFolder(const std::string& path) { return CreateWithRights(Wide(path)); }

bool CreateProductFolderTree(const std::string& path) {
    std::wstring wide = Wide(path);
    while (!wide.empty() && (wide.back() == L'\\' || wide.back() == L'/')) wide.pop_back();
    if (wide.empty()) return false;
    if (IsFolder(wide)) return true;
    // The folders are made from the top down, below the drive ("C:\") or the share ("\\server\share\").
    std::size_t root = 0;
    if (wide.size() >= 2 && wide[1] == L':') {
        root = 2;
    } else if (wide.compare(0, 2, L"\\\\") == 0) {
        root = wide.find_first_of(L"\\/", 2);
        if (root != std::wstring::npos) root = wide.find_first_of(L"\\/", root + 1);
        if (root == std::wstring::npos) return false;
    }
    // A folder that cannot be made leaves nothing of its making: the folders made above it for it go again,
    // deepest first; those that were there stay.
    std::vector<std::wstring> made;
    const auto undo = [&made] {
        for (auto folder = made.rbegin(); folder != made.rend(); ++folder) RemoveMadeFolder(*folder);
        return false;
    };
    for (std::size_t sep = wide.find_first_of(L"\\/", root + 1); sep != std::wstring::npos;
         sep = wide.find_first_of(L"\\/", sep + 1)) {
        const std::wstring above = wide.substr(0, sep);
        if (IsFolder(above)) continue;
        if (CreateWithRights(above))
            made.push_back(above);
        else if (!IsFolder(above))
            return undo();
    }
    if ((CreateWithRights(wide) || IsFolder(wide)) && IsFolder(wide)) return true;
    return undo();
}

}  // namespace quon::platform
