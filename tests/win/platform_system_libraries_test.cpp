// DLLs that the setup loads itself come from the system folder, whatever folder the process runs from.
#include <windows.h>
#include <gtest/gtest.h>

#include <delayimp.h>

#include <string>

#include "platform/os/system_libraries.h"

namespace {

std::wstring SystemFolder() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    return std::wstring(folder, length);
}

std::wstring ModulePath(HMODULE module) {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(module, path, MAX_PATH);
    return std::wstring(path, length);
}

// Case-insensitive: the loader may spell the folder otherwise than GetSystemDirectoryW.
bool InSystemFolder(const std::wstring& path, const wchar_t* name) {
    const std::wstring expected = SystemFolder() + L"\\" + name;
    return ::CompareStringOrdinal(path.c_str(), -1, expected.c_str(), -1, TRUE) == CSTR_EQUAL;
}

TEST(SystemLibraries, LoadsByFullPathFromTheSystemFolder) {
    for (const wchar_t* name : {L"version.dll", L"uxtheme.dll"}) {
        HMODULE module = quon::platform::LoadSystemLibrary(name);
        ASSERT_NE(module, nullptr);
        EXPECT_TRUE(InSystemFolder(ModulePath(module), name)) << ModulePath(module);
        ::FreeLibrary(module);
    }
    EXPECT_EQ(quon::platform::LoadSystemLibrary(L"quon-no-such-library.dll"), nullptr);
}

// The delay-load helper asks the setup's hook first: version.dll comes from the system folder; the hook
// answers only the question of loading (other notifications are the helper's own).
TEST(SystemLibraries, DelayLoadHookAnswersWithTheSystemFoldersCopy) {
    ASSERT_NE(__pfnDliNotifyHook2, nullptr);
    DelayLoadInfo info = {};
    info.cb = sizeof(info);
    info.szDll = "version.dll";
    const auto module = reinterpret_cast<HMODULE>(__pfnDliNotifyHook2(dliNotePreLoadLibrary, &info));
    ASSERT_NE(module, nullptr);
    EXPECT_TRUE(InSystemFolder(ModulePath(module), L"version.dll"));
    ::FreeLibrary(module);
    EXPECT_EQ(__pfnDliNotifyHook2(dliNotePreGetProcAddress, &info), nullptr);
}

}  // namespace
