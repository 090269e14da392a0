# Run by ctest as it starts (see VantoraTestSuites.cmake): lists the suites of
# one test program and adds a test for each.

if(NOT EXISTS "${VANTORA_TEST_PROGRAM}")
  # Not built (yet): a test that fails and says so, as GoogleTest's discovery does.
  add_test("${VANTORA_TEST_PREFIX}_NOT_BUILT" "${VANTORA_TEST_PREFIX}_NOT_BUILT")
  return()
endif()

set(ENV{QT_QPA_PLATFORM} offscreen)
execute_process(
  COMMAND "${VANTORA_TEST_PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${VANTORA_TEST_WORKING_DIRECTORY}"
  TIMEOUT 60
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE errors
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "Cannot list the tests of ${VANTORA_TEST_PROGRAM} (${result}):\n${listing}${errors}")
endif()

# Suites start in the first column ("Suite." or "Prefix/Suite.  # TypeParam = ..."),
# their tests are indented below them.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.")
    set(suite "${CMAKE_MATCH_1}")
    if(suite MATCHES "^DISABLED_" OR suite MATCHES "/DISABLED_")
      continue()
    endif()
    set(name "${VANTORA_TEST_PREFIX}:${suite}")
    add_test("${name}" "${VANTORA_TEST_PROGRAM}" "--gtest_filter=${suite}.*")
    set_tests_properties("${name}" PROPERTIES
      WORKING_DIRECTORY "${VANTORA_TEST_WORKING_DIRECTORY}"
      ENVIRONMENT "${VANTORA_TEST_ENVIRONMENT}"
      TIMEOUT ${VANTORA_TEST_TIMEOUT})
  endif()
endforeach()
