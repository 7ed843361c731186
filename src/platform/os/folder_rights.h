// The folders that the setup makes for the product get the rights of Program Files from the start, wherever
// they are: a folder outside it would otherwise take from the drive the right of every signed-in user to
// change what is inside, and an administrator later starts the programs in it. They are made inside
// their held parent (HeldFolder) with this descriptor.
#pragma once
#include <windows.h>

#include "platform/os/handles.h"

namespace quon::platform {

// SYSTEM and Administrators full control, Users read and execute, for the folder and all in it; nothing
// inherited from above.
inline constexpr const wchar_t* kProductFolderRights =
    L"D:P(A;OICI;FA;;;SY)(A;OICI;FA;;;BA)(A;OICI;0x1200a9;;;BU)";

// The security descriptor of kProductFolderRights; no descriptor when the system cannot make it.
unique_hlocal ProductFolderDescriptor();

}  // namespace quon::platform
