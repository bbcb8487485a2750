# One library per folder under src/. A layer's headers are reachable as "folder/x.h"
# only by targets that link the layer, so an include of a layer it may not use fails
# to build: each layer publishes an include root of its own that holds just a link to
# its folder.
#
# zelvar_layer(<folder> [PORTABLE src...] [WINDOWS src...] [USES layer...] [SYSTEM lib...])
#   PORTABLE  sources that need no Windows API: part of both builds
#   WINDOWS   the Win32 shell: Windows build only
#   USES      the layers below it whose headers it includes
#   SYSTEM    Windows import libraries (Windows build only)
function(zelvar_layer folder)
  cmake_parse_arguments(L "" "" "PORTABLE;WINDOWS;USES;SYSTEM" ${ARGN})
  set(target zelvar_${folder})
  set(root ${CMAKE_BINARY_DIR}/layers/${folder})
  if(NOT EXISTS ${root}/${folder})
    file(MAKE_DIRECTORY ${root})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} RESULT linked SYMBOLIC)
    if(NOT linked EQUAL 0)
      # No symbolic links on this host (Windows without developer mode): the layers
      # still build, but only hosts with links enforce the include rule.
      set(root ${PROJECT_SOURCE_DIR}/src)
    endif()
  endif()

  set(sources ${L_PORTABLE})
  if(WIN32)
    list(APPEND sources ${L_WINDOWS})
  endif()
  list(TRANSFORM L_USES PREPEND zelvar_ OUTPUT_VARIABLE used)
  if(sources)
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${root})
    target_link_libraries(${target} PUBLIC ${used})
    if(WIN32)
      target_link_libraries(${target} PUBLIC ${L_SYSTEM})
    endif()
  else()
    add_library(${target} INTERFACE)
    target_include_directories(${target} INTERFACE ${root})
    target_link_libraries(${target} INTERFACE ${used})
  endif()
  set_property(GLOBAL APPEND PROPERTY ZELVAR_LAYERS ${target})
  if(L_PORTABLE)
    set_property(GLOBAL APPEND PROPERTY ZELVAR_PORTABLE_LAYERS ${target})
  endif()
endfunction()
