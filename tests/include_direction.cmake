# The host's parts include one another in one direction only, that of the
# libraries they build (host/CMakeLists.txt): the core includes none of the
# others, the systems model the core alone, the aircraft model the core and
# the systems, the renderer the core alone, the FlightGear link the core, the systems
# and the aircraft model, the live panel any but the
# program; only the program (host/app/) wires everything together. Framework
# and artwork never include the host.
#   cmake -DSOURCE_DIR=<project> -P include_direction.cmake
set(allowed_core core)
set(allowed_systems core systems)
set(allowed_model core systems model)
set(allowed_render core render)
set(allowed_flightgear core systems model flightgear)
set(allowed_serve core systems model render flightgear serve)
set(allowed_app core systems model render flightgear serve app)

function(part_of path out)
  if(path MATCHES "^host/([a-z_]+)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  elseif(path MATCHES "^host/")
    set(${out} core PARENT_SCOPE)
  elseif(path MATCHES "^(framework|art)/")
    set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
     ${SOURCE_DIR}/host/*.h ${SOURCE_DIR}/host/*.cpp
     ${SOURCE_DIR}/framework/*.h ${SOURCE_DIR}/framework/*.cpp
     ${SOURCE_DIR}/art/*.h ${SOURCE_DIR}/art/*.cpp)
set(faults 0)
foreach(source ${sources})
  part_of(${source} from)
  if(from STREQUAL "framework" OR from STREQUAL "art")
    set(allowed framework art)
  elseif(DEFINED allowed_${from})
    set(allowed ${allowed_${from}})
  else()
    message(SEND_ERROR "${source}: host/${from}/ is not one of the host's parts; add it to include_direction.cmake")
    math(EXPR faults "${faults} + 1")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]+\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]+\"([^\"]+)\".*" "\\1" included "${line}")
    part_of(${included} to)
    if(to STREQUAL "" OR to STREQUAL "framework")
      continue()
    endif()
    list(FIND allowed ${to} found)
    if(found EQUAL -1)
      message(SEND_ERROR "${source} (${from}) includes ${included} (${to}), against the libraries' order")
      math(EXPR faults "${faults} + 1")
    endif()
  endforeach()
endforeach()
list(LENGTH sources checked)
if(faults GREATER 0)
  message(FATAL_ERROR "${faults} include(s) against the libraries' order")
endif()
message(STATUS "${checked} files include only in the libraries' order")
