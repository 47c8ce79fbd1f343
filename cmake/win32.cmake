# The Win32 build: the seams and the control as on Linux, the Win32 platform
# in place of the reference one, the driver and the script runner on it, and
# the tests that run build-win32/klova-script.exe under Wine.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
# Google Benchmark for Windows, once scripts/build-benchmark-win32.sh has built it.
set(KLOVA_WIN32_BENCHMARK ${CMAKE_SOURCE_DIR}/build-win32-benchmark CACHE PATH "Google Benchmark built for mingw-w64")
find_package(benchmark QUIET PATHS ${KLOVA_WIN32_BENCHMARK} NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
add_subdirectory(src)
add_subdirectory(tools/common)
add_subdirectory(tools/script)
add_subdirectory(tools/klova-script)
include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests/win32)
endif()
