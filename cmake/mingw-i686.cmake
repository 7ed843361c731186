# Cross toolchain: 32-bit Windows, mingw-w64 with the posix thread model (std::mutex, GoogleTest).
set(QUON_MINGW_THREAD_MODEL posix)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-i686-toolchain.cmake)
