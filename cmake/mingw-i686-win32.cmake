# Cross toolchain of the shipped setup: 32-bit Windows, mingw-w64 with the win32 thread model. Its runtime
# imports only what Windows XP SP3 exports (the posix model's runtime imports GetTickCount64, which XP and
# Server 2003 lack, so the setup would not start there). GoogleTest needs the posix model: the tests are
# built with cmake/mingw-i686.cmake, from the same sources with the same options.
set(QUON_MINGW_THREAD_MODEL win32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686-toolchain.cmake)
