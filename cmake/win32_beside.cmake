# The Win32 build in build-win32 beside this one, built with it whenever the
# cross compiler is installed (not for the sanitizer and fuzzing builds,
# which have no Windows counterpart). scripts/test-win32.sh runs its tests.
find_program(KLOVA_MINGW_CXX x86_64-w64-mingw32-g++-posix)
if(KLOVA_MINGW_CXX AND NOT KLOVA_SANITIZE AND NOT KLOVA_FUZZ)
  include(ExternalProject)
  ExternalProject_Add(klova_win32
    SOURCE_DIR ${CMAKE_SOURCE_DIR}
    BINARY_DIR ${CMAKE_SOURCE_DIR}/build-win32
    CMAKE_ARGS -DCMAKE_TOOLCHAIN_FILE=${CMAKE_SOURCE_DIR}/cmake/mingw-w64.cmake -DKLOVA_WERROR=${KLOVA_WERROR}
    INSTALL_COMMAND ""
    BUILD_ALWAYS ON)
endif()
