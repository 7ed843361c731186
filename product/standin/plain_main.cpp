// Stand-in of one of the product's helper programs: it records that it ran and ends.
#include <windows.h>

#include "standin_log.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    StandinLog("started");
    return 0;
}
