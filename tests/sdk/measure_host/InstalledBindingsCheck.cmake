# Installs the build into a fresh prefix and runs a measure's arguments
# through each installed host with only the installed files: the bindings
# must lie where the installed vantora looks for them (lib/measure_bindings
# beside bin/) and load from there. Arguments: BUILD_DIR, PREFIX, MEASURE
# (a measure folder with measure.rb and measure.py), RUBY, PYTHON (empty for
# a language that is not built).

file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${error}")
endif()
if(NOT EXISTS ${PREFIX}/bin/vantora)
  message(FATAL_ERROR "no bin/vantora in the installed tree")
endif()
set(bindings ${PREFIX}/lib/measure_bindings)

function(check_language language interpreter script)
  set(request ${PREFIX}/request_${language}.json)
  set(answer ${PREFIX}/answer_${language}.json)
  file(WRITE ${request} "{\"action\": \"arguments\", \"language\": \"${language}\", \"script\": \"${MEASURE}/${script}\",
    \"class_name\": \"SetFanPressureRise\", \"measure_type\": \"ModelMeasure\", \"result_path\": \"${answer}\"}")
  if(language STREQUAL "Ruby")
    set(command ${interpreter} -I ${bindings} ${bindings}/measure_host.rb ${request})
  else()
    set(command ${CMAKE_COMMAND} -E env PYTHONPATH=${bindings} ${interpreter} ${bindings}/measure_host.py ${request})
  endif()
  execute_process(COMMAND ${command} WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0 OR NOT EXISTS ${answer})
    message(FATAL_ERROR "the installed ${language} host failed (${result}): ${output}")
  endif()
  file(READ ${answer} text)
  string(JSON ok GET "${text}" ok)
  string(JSON name GET "${text}" arguments 0 name)
  if(NOT ok OR NOT name STREQUAL "pressure_rise")
    message(FATAL_ERROR "the installed ${language} host answered ${text}")
  endif()
  message(STATUS "${language}: the installed bindings answer")
endfunction()

if(RUBY)
  check_language(Ruby ${RUBY} measure.rb)
endif()
if(PYTHON)
  check_language(Python ${PYTHON} measure.py)
endif()
file(REMOVE_RECURSE ${PREFIX})
