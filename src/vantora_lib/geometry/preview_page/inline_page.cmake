# Writes the preview page with every script inlined, so the page loads nothing
# at run time. Run with cmake -P and:
#   TEMPLATE  the page, whose lines "<!-- @INLINE name@ -->" stand for scripts
#   SCRIPTS   name=path pairs, separated by "|"
#   OUTPUT    the page to write
file(READ "${TEMPLATE}" _page)
string(REPLACE "|" ";" _pairs "${SCRIPTS}")
foreach(_pair IN LISTS _pairs)
  string(FIND "${_pair}" "=" _at)
  string(SUBSTRING "${_pair}" 0 ${_at} _name)
  math(EXPR _at "${_at} + 1")
  string(SUBSTRING "${_pair}" ${_at} -1 _path)
  if(NOT EXISTS "${_path}")
    message(FATAL_ERROR "The preview page needs ${_path}, which is missing: "
      "run scripts/setup-debian.sh, which installs libjs-three and runs npm ci for the page scripts.")
  endif()
  file(READ "${_path}" _script)
  # A closing tag inside a script would end it early.
  string(FIND "${_script}" "</script" _closing)
  if(NOT _closing EQUAL -1)
    message(FATAL_ERROR "${_path} holds a closing script tag and cannot be inlined.")
  endif()
  set(_marker "<!-- @INLINE ${_name}@ -->")
  string(FIND "${_page}" "${_marker}" _found)
  if(_found EQUAL -1)
    message(FATAL_ERROR "The page ${TEMPLATE} has no place for ${_name}.")
  endif()
  string(REPLACE "${_marker}" "<script>\n${_script}\n</script>" _page "${_page}")
endforeach()
string(FIND "${_page}" "<!-- @INLINE" _left)
if(NOT _left EQUAL -1)
  message(FATAL_ERROR "The page ${TEMPLATE} names a script that was not given.")
endif()
file(WRITE "${OUTPUT}.tmp" "${_page}")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
