# Cross-compiling for 64-bit Windows with Debian's MinGW-w64 (POSIX threads) on Linux.
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_PREFIX_PATH=<Windows Qt> ...
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(GC_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${GC_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${GC_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${GC_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW root and from the prefixes the caller names (the Windows
# Qt); programs (moc, rcc) from the host.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${GC_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
