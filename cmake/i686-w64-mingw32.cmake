# SPDX-License-Identifier: MIT
# Cross-builds for 32-bit Windows with Debian's MinGW-w64 tool chain. The posix flavour has the
# standard library's threads; everything is linked statically, so the executables need no DLL
# beyond those Windows ships. Tests run under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)

set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)

set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# SSE2 for arithmetic and copies: every processor that runs Windows 8 or later has it. Windows calls
# back with a stack aligned to 4 bytes only, so functions realign it for SSE2's 16-byte spills.
set(SIERPINSKI_MINGW_FLAGS "-msse2 -mfpmath=sse -mstackrealign")
set(CMAKE_C_FLAGS_INIT "${SIERPINSKI_MINGW_FLAGS}")
set(CMAKE_CXX_FLAGS_INIT "${SIERPINSKI_MINGW_FLAGS}")

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_CURRENT_LIST_DIR}/wine-run.sh)
