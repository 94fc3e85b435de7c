# mingw-w64-x86_64.cmake - cross-builds the batch commands for 64-bit Windows with Debian's
# mingw-w64 (g++-mingw-w64-x86-64-posix); the tests run under wine.
#
#   cmake -S . -B build-windows -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake
#
# The programs and libraries link the GCC and C++ runtimes statically, so the release folder
# needs nothing but the .exe files and their message libraries.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(QVRNX_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${QVRNX_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QVRNX_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QVRNX_MINGW_TRIPLET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${QVRNX_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
set(CMAKE_SHARED_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")
set(CMAKE_MODULE_LINKER_FLAGS_INIT "-static-libgcc -static-libstdc++")

# Test programs and the discovery of test cases run through wine. Debian's /usr/bin/wine is a
# wrapper that warns about a missing 32-bit wine on every start; wine64 itself is quiet.
find_program(QVRNX_WINE NAMES wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
if(NOT QVRNX_WINE)
    find_program(QVRNX_WINE NAMES wine64 wine)
endif()
if(QVRNX_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${QVRNX_WINE})
endif()
