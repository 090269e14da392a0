# Project-wide compiler, linker and cache settings.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

if(NOT CMAKE_BUILD_TYPE AND NOT CMAKE_CONFIGURATION_TYPES)
  set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "Build type" FORCE)
endif()

# Keep debug info small: full info makes links slow and the cache large.
string(REPLACE "-g" "-g1" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")

# The CI build type compiles for testing: the optimisation and debug-info
# levels that make a cold build plus the test run quickest (measured, see
# README.md here). Assertions are off as in the shipped build, so the tests
# see the behaviour users get.
if(NOT CMAKE_CXX_FLAGS_CI)
  # Enabling the language left an empty entry when CI is the build type.
  set(CMAKE_CXX_FLAGS_CI "-O0 -g0 -DNDEBUG" CACHE STRING "Flags of the CI build type" FORCE)
endif()

add_compile_options(-Wall -Wextra)

# Failed assertions go to our handler, in release builds too.
add_compile_definitions(BOOST_ENABLE_ASSERT_HANDLER BOOST_FILESYSTEM_NO_DEPRECATED)

find_program(VANTORA_CCACHE ccache)
if(VANTORA_CCACHE)
  # The launcher sets ccache up so that another clone of the same commit
  # compiles from the cache (cmake/README.md).
  set(_ccache_launcher ${CMAKE_CURRENT_LIST_DIR}/ccache-launcher.sh ${CMAKE_SOURCE_DIR} ${VANTORA_CCACHE})
  set(CMAKE_CXX_COMPILER_LAUNCHER ${_ccache_launcher})
  set(CMAKE_C_COMPILER_LAUNCHER ${_ccache_launcher})
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    # Clang stamps a precompiled header with its build time, which ccache
    # would take for a change of every source that uses it.
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
  endif()
endif()

# lld links as fast as mold here, and mold 1.10 can write a RELRO segment the
# loader refuses ("cannot apply additional memory protection").
find_program(VANTORA_LLD ld.lld)
if(VANTORA_LLD)
  add_link_options(-fuse-ld=lld)
endif()

# Adds the sources of `dir` (recursively) to `target`. New files are picked up
# at the next build without editing CMake files.
function(vantora_glob_sources target dir)
  file(GLOB_RECURSE _sources CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.hpp ${dir}/*.h)
  target_sources(${target} PRIVATE ${_sources})
endfunction()

include(VantoraPrecompiledHeaders)
