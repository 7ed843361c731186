# Cross toolchain of the shipped setup: 32-bit Windows, mingw-w64 with the win32 thread model. Its runtime
# imports only what Windows XP SP3 exports (the posix model's runtime imports GetTickCount64, which XP and
# Server 2003 lack, so the setup would not start there). GoogleTest needs the posix model: the tests are
# built with cmake/mingw-i686.cmake, from the same sources with the same options.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-win32)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-win32)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
