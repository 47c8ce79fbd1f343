# One rule for files that only one system builds: a name that ends in _posix
# is built on Linux only, one that ends in _win32 on Windows only.
#     klova_glob_sources(VARIABLE [RECURSE] pattern...)
# globs the patterns (through subfolders with RECURSE) and drops the other
# system's files.
function(klova_glob_sources variable)
  set(patterns ${ARGN})
  set(glob GLOB)
  if(patterns MATCHES "^RECURSE;")
    list(POP_FRONT patterns)
    set(glob GLOB_RECURSE)
  endif()
  file(${glob} found CONFIGURE_DEPENDS ${patterns})
  if(WIN32)
    list(FILTER found EXCLUDE REGEX "_posix\\.[a-z]+$")
  else()
    list(FILTER found EXCLUDE REGEX "_win32\\.[a-z]+$")
  endif()
  set(${variable} ${found} PARENT_SCOPE)
endfunction()
