// A program to stand in for an installed executable: it runs until it is ended, or for a minute at most,
// so that a test can try to replace its file while it runs.
#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    ::Sleep(60000);
    return 0;
}
