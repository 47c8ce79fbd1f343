# One rule for files that only one system builds: a name that ends in _posix
# is built on Linux only, one that ends in _win32 on Windows only.
#     klova_glob_sources(VARIABLE pattern...)
# globs the patterns and drops the other system's files.
function(klova_glob_sources variable)
  file(GLOB found CONFIGURE_DEPENDS ${ARGN})
  if(WIN32)
    list(FILTER found EXCLUDE REGEX "_posix\\.[a-z]+$")
  else()
    list(FILTER found EXCLUDE REGEX "_win32\\.[a-z]+$")
  endif()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
