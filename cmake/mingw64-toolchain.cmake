# Cross build for 64-bit Windows with Debian's MinGW-w64 compiler (posix threads, for std::thread):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw64-toolchain.cmake
# Programs run on the build machine (the host tools) come from a host build: see cmake/HostTools.cmake.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(QORVID_MINGW_TRIPLET x86_64-w64-mingw32)

set(CMAKE_C_COMPILER ${QORVID_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${QORVID_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${QORVID_MINGW_TRIPLET}-windres)

# Libraries and headers come from the MinGW tree only; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${QORVID_MINGW_TRIPLET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
