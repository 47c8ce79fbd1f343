# Cross-compiles for 64-bit Windows with mingw-w64 (Debian's g++-mingw-w64-x86-64):
#     cmake -S . -B build-win32 -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake
# The programs are linked statically, so that Wine runs them without the
# compiler's run-time libraries on its path.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(KLOVA_MINGW_PREFIX x86_64-w64-mingw32)
# The POSIX thread model, which has std::mutex (GoogleTest needs it).
set(CMAKE_C_COMPILER ${KLOVA_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${KLOVA_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${KLOVA_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${KLOVA_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")
# Programs built here, test runners among them, run under Wine.
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
