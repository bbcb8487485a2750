# Compiler settings shared by both builds.
option(ZELVAR_TESTS "Build the test programs" ON)
option(ZELVAR_BENCH "Build the benchmarks" OFF)
option(ZELVAR_SANITIZE "Build with AddressSanitizer and UBSan (native build)" OFF)
option(ZELVAR_FUZZ "Build the libFuzzer programs alone (native build with clang)" OFF)

if(ZELVAR_FUZZ AND (WIN32 OR ZELVAR_TESTS OR NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
  message(FATAL_ERROR "ZELVAR_FUZZ is a native clang build of the fuzz programs alone: "
                      "configure it with CMAKE_CXX_COMPILER=clang++ and -DZELVAR_TESTS=OFF")
endif()

# Win32 structures are zeroed with `{sizeof s}`, which this warning would flag everywhere.
add_compile_options(-Wall -Wextra -Wpedantic -Werror=return-type -Wno-missing-field-initializers)

if(WIN32)
  add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX
                          _WIN32_WINNT=0x0A00 WINVER=0x0A00)
  # One portable exe: the C and C++ runtimes and winpthread are linked in, so the
  # program imports nothing but Windows' own DLLs.
  add_link_options(-static -static-libgcc -static-libstdc++)
  # A release program carries no debug sections (the static runtime's would be half its
  # file, and loaded with it) and starts each section on a page of its file, so that the
  # system can map the sections from the file page by page as they are used. Wine reads a
  # section that does not start on a page into memory whole.
  add_link_options($<$<CONFIG:Release>:-s> $<$<CONFIG:Release>:LINKER:--file-alignment=0x1000>)
elseif(ZELVAR_FUZZ)
  # Every layer carries libFuzzer's coverage, so the fuzzer sees into the readers; -O1
  # keeps it fast and the reports readable.
  add_compile_options(-O1 -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
elseif(ZELVAR_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
