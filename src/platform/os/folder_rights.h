// The folders that the setup makes for the product get the rights of Program Files from the start, wherever
// they are: a folder outside it would otherwise take from the drive the right of every signed-in user to
// change what is inside, and an administrator later starts the programs in it. Paths are UTF-8.
#pragma once
#include <windows.h>

#include <string>

#include "platform/os/handles.h"

namespace quon::platform {

// SYSTEM and Administrators full control, Users read and execute, for the folder and all in it; nothing
// inherited from above.
inline constexpr const wchar_t* kProductFolderRights =
    L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";

// The security descriptor of kProductFolderRights; no descriptor when the system cannot make it.
unique_hlocal ProductFolderDescriptor();

// Creates one folder with the product's rights (its parent must exist); false when it could not be made,
// also when it already exists: a folder that was there keeps its own rights.
bool CreateProductFolder(const std::string& path);
// Creates a folder with the product's rights together with every missing folder above it, each with the
// same rights; folders that exist are left as they are. True when the folder is there afterwards; when it is
// not, the folders made above it for it are removed again.
bool CreateProductFolderTree(const std::string& path);

}  // namespace quon::platform
