# cmake -P check_built_files.cmake -- FILE...
#
# Fails, naming each one, when any of the files is missing. The tests run it
# first (the ctest fixture panel_built_files, tests/CMakeLists.txt) on what
# they read but are not built after: the module files, the test modules, the
# panel host and the demo aircraft's panel. The build's `all` makes these,
# so after a full build it passes at once; after a partial one the tests
# that need them do not run.
set(missing)
math(EXPR last "${CMAKE_ARGC} - 1")
set(listing OFF)
foreach(i RANGE ${last})
  if(listing)
    if(NOT EXISTS "${CMAKE_ARGV${i}}")
      list(APPEND missing "${CMAKE_ARGV${i}}")
    endif()
  elseif(CMAKE_ARGV${i} STREQUAL "--")
    set(listing ON)
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " lines)
  message(FATAL_ERROR "not built yet (build the target all first):\n  ${lines}")
endif()
