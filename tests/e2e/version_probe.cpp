// Writes what GetVersionExW reports in this Wine prefix ("major minor build productType") to the file named
// by its argument: the Windows version matrix expects what the setup itself will read there.
#include <windows.h>

#include <cstdio>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    OSVERSIONINFOEXW info = {};
    info.dwOSVersionInfoSize = sizeof(info);
    if (!::GetVersionExW(reinterpret_cast<OSVERSIONINFOW*>(&info))) return 1;
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) return 1;
    std::fprintf(out, "%lu %lu %lu %u\n", info.dwMajorVersion, info.dwMinorVersion, info.dwBuildNumber,
                 static_cast<unsigned>(info.wProductType));
    return std::fclose(out) == 0 ? 0 : 1;
}
