# Test helpers. Native suites run on Linux; wine and e2e suites are Windows programs
# that ctest starts through the Wine runner (CMAKE_CROSSCOMPILING_EMULATOR).
include(GoogleTest)

if(ZELVAR_TESTS)
  if(WIN32 AND CMAKE_CROSSCOMPILING)
    # Debian ships GoogleTest as sources; the cross build compiles them itself.
    set(gtest_force_shared_crt OFF CACHE BOOL "" FORCE)
    set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
    add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
    set(ZELVAR_GTEST GTest::gtest GTest::gmock)
  else()
    find_package(GTest REQUIRED)
    set(ZELVAR_GTEST GTest::gtest GTest::gmock)
  endif()
endif()

# zelvar_test(<name> LABEL native|wine|e2e SOURCES ... [LIBS ...] [TIMEOUT s])
# A suite is built only in the build that can run it: native suites in the Linux
# build, wine and e2e suites in the Windows build. The Windows suites start in
# tests/support's main, which runs them only on a desktop declared disposable.
function(zelvar_test name)
  cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
  if(T_LABEL STREQUAL "native")
    if(WIN32)
      return()
    endif()
  elseif(NOT WIN32)
    return()
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${name} ${T_SOURCES})
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  if(WIN32)
    target_link_libraries(${name} PRIVATE zelvar_win zelvar_windows_suite)
  else()
    target_link_libraries(${name} PRIVATE zelvar_core GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE ${T_LIBS} ${ZELVAR_GTEST})
  add_test(NAME ${name} COMMAND ${name} --gtest_color=no)
  set_tests_properties(${name} PROPERTIES LABELS ${T_LABEL} TIMEOUT ${T_TIMEOUT})
  if(WIN32)
    set_tests_properties(${name} PROPERTIES SKIP_REGULAR_EXPRESSION "desktop is not declared disposable")
    if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
      # Without the Wine runner every suite takes its hotkeys, tray icons and registry
      # entries from the one desktop there is: one at a time. Under the runner each
      # program has a Wine prefix (wineserver, registry, temporary folder) and a
      # display of its own, and the suites run side by side.
      set_tests_properties(${name} PROPERTIES RESOURCE_LOCK desktop)
    endif()
  endif()
endfunction()
