# Cross-builds for 64-bit Windows with Debian's MinGW-w64 compilers (the POSIX threads variant,
# which std::thread and std::mutex need). Programs are linked statically, so that they run on a
# Windows machine with nothing installed, and are run on the build machine through wine64.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VANTILE_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VANTILE_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VANTILE_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VANTILE_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${VANTILE_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# GCC 12 reports overlapping copies inside std::string that cannot happen (GCC bug 105329); the
# MinGW-w64 build meets them wherever a short literal is assigned to a string.
set(CMAKE_CXX_FLAGS_INIT "-Wno-restrict")

# Debian keeps wine64 out of PATH, in /usr/lib/wine.
find_program(VANTILE_WINE64 NAMES wine64 PATHS /usr/lib/wine NO_CMAKE_FIND_ROOT_PATH)
if(VANTILE_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTILE_WINE64})
endif()
