# How everything is compiled and linked, and where it is put.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_VISIBILITY_PRESET hidden)
set(CMAKE_VISIBILITY_INLINES_HIDDEN ON)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/lib)

# "Checked" is the build type of the sanitizers: quick to compile, with line numbers and checked containers.
set(CMAKE_CXX_FLAGS_CHECKED "-O0 -g1 -D_GLIBCXX_ASSERTIONS")
# "Fuzzed" is the same with the cheapest optimisation, because a fuzzer finds more the faster it runs.
set(CMAKE_CXX_FLAGS_FUZZED "-O1 -g1 -D_GLIBCXX_ASSERTIONS")

# Partly initialised records are written with designated initialisers; the rest take their defaults.
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
                    -Wno-missing-field-initializers)
# When it optimises, g++ 12 takes the unused alternatives of std::variant and std::optional for uninitialised.
add_compile_options($<$<CXX_COMPILER_ID:GNU>:-Wno-maybe-uninitialized>)

if(ZFX_SANITIZERS)
  add_compile_options(-fsanitize=${ZFX_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=${ZFX_SANITIZERS})
  find_program(ZFX_MOLD mold)
  if(ZFX_MOLD)
    add_link_options(-fuse-ld=mold)
  endif()
endif()

find_program(ZFX_CCACHE ccache)
if(ZFX_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  # Relative paths let several clones share one cache; the sloppiness lets it work with precompiled headers.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
                                  CCACHE_SLOPPINESS=pch_defines,time_macros ${ZFX_CCACHE})
endif()

# Parsing the standard library is most of the work of compiling a file, so targets reuse zfx_headers, which does it once.
set(ZFX_STANDARD_HEADERS <algorithm> <array> <cmath> <functional> <map> <memory> <optional> <span> <string> <variant>
                         <vector>)
# clang would refuse a cached one for the dates of its files.
add_compile_options("$<$<CXX_COMPILER_ID:Clang>:SHELL:-Xclang -fno-pch-timestamp>")
file(CONFIGURE OUTPUT empty.cpp CONTENT "")
add_library(zfx_headers OBJECT ${PROJECT_BINARY_DIR}/empty.cpp)
target_precompile_headers(zfx_headers PRIVATE ${ZFX_STANDARD_HEADERS})
