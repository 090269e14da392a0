# Registers a GoogleTest program with ctest as one entry per test suite
# ("sdk_model_tests:GeometryTest" runs every test of GeometryTest in one
# process), listed when ctest starts.
#
#   vantora_add_test_suites(<target> [ENVIRONMENT <var=value>...] [TIMEOUT <seconds>])
#
# One process per test costs a program start each time, loading its libraries
# and, for GUI programs, an application: that was most of the test run. A
# suite is the unit its tests were written to share a process with; ctest -R
# still picks suites, and --gtest_filter in the program picks single tests.

set(_vantora_test_suites_script ${CMAKE_CURRENT_LIST_DIR}/VantoraListTestSuites.cmake)

function(vantora_add_test_suites target)
  cmake_parse_arguments(ARG "" "TIMEOUT" "ENVIRONMENT" ${ARGN})
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  set(include_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake)
  file(GENERATE OUTPUT ${include_file} CONTENT
"set(VANTORA_TEST_PROGRAM [==[$<TARGET_FILE:${target}>]==])
set(VANTORA_TEST_PREFIX [==[${target}]==])
set(VANTORA_TEST_WORKING_DIRECTORY [==[${CMAKE_CURRENT_BINARY_DIR}]==])
set(VANTORA_TEST_ENVIRONMENT [==[${ARG_ENVIRONMENT}]==])
set(VANTORA_TEST_TIMEOUT ${ARG_TIMEOUT})
include([==[${_vantora_test_suites_script}]==])
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${include_file})
endfunction()
