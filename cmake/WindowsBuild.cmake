# The Windows build, cross-compiled with mingw-w64 (toolchain files
# cmake/mingw-i686.cmake and cmake/mingw-x86_64.cmake; scripts/build-windows.sh
# makes both):
#   gauges/<Module>.gau   the nine modules in the simulator's form: a dynamic
#                         library exporting Linkage and ImportTable, its bitmaps
#                         as BITMAP resources, a version resource
#   bin/panelhost.exe     the headless panel host (check and run)
#
# The bitmaps are drawn on the build machine: a native build of this project
# (PANEL_NATIVE_BUILD, configured here when it does not exist yet) draws each
# module's resource pack and turns it into a resource script with .bmp files,
# which windres compiles into the module.
if(PANEL_SANITIZE OR PANEL_FUZZ)
  message(FATAL_ERROR "The Windows build has no sanitizer or fuzzing form")
endif()
enable_language(RC)

set(PANEL_NATIVE_BUILD "${PROJECT_SOURCE_DIR}/build" CACHE PATH
    "Native build of this project that draws the modules' bitmaps for the Windows build")
if(NOT EXISTS "${PANEL_NATIVE_BUILD}/CMakeCache.txt")
  message(STATUS "Configuring the native build in ${PANEL_NATIVE_BUILD}")
  # CMake has put this build's cross compilers in CC, CXX and RC of its own
  # environment, which the native build would otherwise take for its own.
  execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=CC --unset=CXX --unset=RC
                          ${CMAKE_COMMAND} -S ${PROJECT_SOURCE_DIR} -B ${PANEL_NATIVE_BUILD}
                          -DCMAKE_BUILD_TYPE=RelWithDebInfo
                  RESULT_VARIABLE native_result)
  if(NOT native_result EQUAL 0)
    message(FATAL_ERROR "Cannot configure the native build in ${PANEL_NATIVE_BUILD}")
  endif()
endif()
set(PANEL_PACK_TO_RC ${PANEL_NATIVE_BUILD}/tools/pack_to_rc)

# Everything is linked statically but the Windows system libraries; the
# files carry no symbols.
set(PANEL_WINDOWS_LINK -static -static-libgcc -static-libstdc++ -s)
# mingw-w64's <cmath> gives M_PI in standard C++ mode only when asked;
# <windows.h> without its min and max macros and rarely used parts.
add_compile_definitions(_USE_MATH_DEFINES NOMINMAX WIN32_LEAN_AND_MEAN)
# The Windows panel host is headless: check and run.
set(PANEL_WITH_DRAWING OFF)

# add_windows_gauge_module(NAME <Module> VERSION <700|800> SOURCES ... [DEFINES ...])
#
# Called by add_gauge_module (cmake/GaugeModule.cmake) in this build: the
# module's code with its own copy of the framework, and its resources made
# from the pack the native build draws.
function(add_windows_gauge_module)
  cmake_parse_arguments(GM "" "NAME;VERSION" "SOURCES;DEFINES" ${ARGN})
  set(framework ${PANEL_FRAMEWORK_SOURCES})
  if(GM_VERSION STREQUAL "700")
    list(APPEND framework ${PROJECT_SOURCE_DIR}/framework/element_flags.cpp)
  endif()

  set(pack ${PANEL_NATIVE_BUILD}/resources/${GM_NAME}.res)
  set(rc_dir ${CMAKE_BINARY_DIR}/resources/${GM_NAME})
  set(rc ${rc_dir}/${GM_NAME}.rc)
  add_custom_command(OUTPUT ${rc}
    COMMAND ${PANEL_PACK_TO_RC} ${pack} ${rc_dir} ${GM_NAME}
    DEPENDS ${pack} native_resources
    COMMENT "Windows resources of ${GM_NAME}")
  set_property(SOURCE ${rc} APPEND PROPERTY INCLUDE_DIRECTORIES ${rc_dir})

  add_library(${GM_NAME} MODULE ${GM_SOURCES} ${framework} ${rc})
  target_include_directories(${GM_NAME} PRIVATE ${PROJECT_SOURCE_DIR})
  target_compile_definitions(${GM_NAME} PRIVATE GAUGE_HEADER_VERSION=${GM_VERSION} ${GM_DEFINES})
  target_compile_options(${GM_NAME} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:${PANEL_WARNINGS}>)
  # Exactly the two records marked for export, none of the runtime's symbols.
  target_link_options(${GM_NAME} PRIVATE ${PANEL_WINDOWS_LINK} -Wl,--exclude-all-symbols)
  set_target_properties(${GM_NAME} PROPERTIES
    PREFIX "" SUFFIX ".gau"
    LIBRARY_OUTPUT_DIRECTORY ${PANEL_GAUGE_DIR})
endfunction()

add_subdirectory(host)
add_subdirectory(modules)

# The native build brings every pack and pack_to_rc up to date first.
set(packs)
foreach(module ${PANEL_MODULES})
  list(APPEND packs ${PANEL_NATIVE_BUILD}/resources/${module}.res)
endforeach()
add_custom_target(native_resources
  # Its own build, not a part of this one's make: without this one's job slots.
  COMMAND ${CMAKE_COMMAND} -E env --unset=MAKEFLAGS
          ${CMAKE_COMMAND} --build ${PANEL_NATIVE_BUILD} --target windows_resources
  BYPRODUCTS ${packs} ${PANEL_PACK_TO_RC}
  COMMENT "Drawing the modules' bitmaps in the native build ${PANEL_NATIVE_BUILD}"
  VERBATIM)
