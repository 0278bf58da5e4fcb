# Cross-compiles for 64-bit Windows with Debian's MinGW-w64 compilers, the
# variant with POSIX threads (std::thread and std::mutex need it). Used for
# the Qt that the Windows program is built with and for the program itself:
#   cmake -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake ...
# Prefixes of Windows libraries built here (Qt, SQLite) are given in
# CMAKE_PREFIX_PATH; they are searched as well as the MinGW-w64 root.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(HB_MINGW_TRIPLET x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${HB_MINGW_TRIPLET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${HB_MINGW_TRIPLET}-g++-posix)
set(CMAKE_RC_COMPILER ${HB_MINGW_TRIPLET}-windres)
set(CMAKE_AR ${HB_MINGW_TRIPLET}-gcc-ar-posix CACHE FILEPATH "Archiver")
set(CMAKE_RANLIB ${HB_MINGW_TRIPLET}-gcc-ranlib-posix CACHE FILEPATH "Ranlib")

# Libraries and headers come from the MinGW-w64 root and the prefixes given;
# programs run at build time come from the build machine.
list(APPEND CMAKE_FIND_ROOT_PATH /usr/${HB_MINGW_TRIPLET} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)
