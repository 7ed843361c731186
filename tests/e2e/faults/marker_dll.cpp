// A planted DLL: built under the name of a system DLL (uxtheme.dll, propsys.dll, dwmapi.dll) and put beside
// quon-setup.exe. If a process loads it, it leaves NAME.dll.loaded beside itself, naming the process. It
// exports nothing: a process that loaded it may fail later, which does not matter to the tests.
#include <windows.h>

extern "C" BOOL WINAPI DllMain(HINSTANCE self, DWORD reason, LPVOID) {
    if (reason != DLL_PROCESS_ATTACH) return TRUE;
    char path[MAX_PATH + 16] = {};
    const DWORD length = ::GetModuleFileNameA(self, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return TRUE;
    ::lstrcatA(path, ".loaded");
    char process[MAX_PATH + 2] = {};
    const DWORD processLength = ::GetModuleFileNameA(nullptr, process, MAX_PATH);
    process[processLength] = '\r';
    process[processLength + 1] = '\n';
    HANDLE file = ::CreateFileA(path, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file != INVALID_HANDLE_VALUE) {
        DWORD written = 0;
        ::WriteFile(file, process, processLength + 2, &written, nullptr);
        ::CloseHandle(file);
    }
    return TRUE;
}
