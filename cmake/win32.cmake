# The Win32 build: the seams and the control as on Linux, the Win32 platform
# in place of the reference one, the driver and the script runner on it, and
# the tests that run build-win32/klova-script.exe under Wine.
set(ZLIB_USE_STATIC_LIBS ON)
find_package(ZLIB REQUIRED)
add_subdirectory(src)
add_subdirectory(tools/common)
add_subdirectory(tools/script)
add_subdirectory(tools/klova-script)
include(CTest)
if(BUILD_TESTING)
  add_subdirectory(tests/win32)
endif()
