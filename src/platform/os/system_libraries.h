// DLLs that the setup loads itself come from the system folder by their full path, never through a search
// that could find a copy planted beside the setup (an elevated setup often runs from a Downloads folder).
#pragma once

#include <windows.h>

namespace quon::platform {

// Loads NAME (a bare file name such as "version.dll") from the system folder; nullptr when it is not there.
// Its own dependencies are searched for from the system folder as well.
HMODULE LoadSystemLibrary(const wchar_t* name);

// Loads, by full path, the system DLLs that other system DLLs load by their bare names once the setup runs
// (the visual-styles and shell DLLs). Where the DLL search cannot be restricted, a later load by name then
// finds the copy already loaded instead of searching the setup's folder. Those absent from this Windows
// are skipped.
void PreloadSystemLibraries();

}  // namespace quon::platform
