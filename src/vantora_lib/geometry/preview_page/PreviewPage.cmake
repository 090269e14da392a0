# The 3-D preview page ":/library/geometry_preview.html": one HTML file with
# three.js, its orbit controls and dat.gui (Debian's libjs-three), GSAP's
# TweenLite (npm, pinned by the repository's package-lock.json and fetched by
# scripts/setup-debian.sh) and the page's own scripts inlined. Sets
# VANTORA_GEOMETRY_QRC to the bundle to compile.

set(_page_dir ${CMAKE_CURRENT_LIST_DIR})
set(_out_dir ${CMAKE_CURRENT_BINARY_DIR}/generated/geometry)
# The distribution's r111 rather than an r98 copy of our own: a kept package gets security fixes.
set(VANTORA_THREE_JS_DIR /usr/share/javascript/three CACHE PATH "Debian's libjs-three")
set(VANTORA_NODE_MODULES_DIR ${CMAKE_SOURCE_DIR}/node_modules CACHE PATH
  "Where npm ci puts the page scripts of package-lock.json")

set(_scripts
  "three.js=${VANTORA_THREE_JS_DIR}/three.min.js"
  "OrbitControls.js=${VANTORA_THREE_JS_DIR}/examples/js/controls/OrbitControls.js"
  "dat.gui.js=${VANTORA_THREE_JS_DIR}/examples/js/libs/dat.gui.module.js"
  "TweenLite.js=${VANTORA_NODE_MODULES_DIR}/gsap/src/minified/TweenLite.min.js"
  "preview_logic.js=${_page_dir}/preview_logic.js"
  "preview_page.js=${_page_dir}/preview_page.js")
set(_inputs)
foreach(_pair IN LISTS _scripts)
  string(REGEX REPLACE "^[^=]*=" "" _path "${_pair}")
  list(APPEND _inputs ${_path})
endforeach()
list(JOIN _scripts "|" _script_arg)

# A missing input fails the build with the script's own message rather than
# make's "no rule to make target".
set(_missing)
foreach(_path IN LISTS _inputs)
  if(NOT EXISTS ${_path})
    list(APPEND _missing ${_path})
  endif()
endforeach()
if(_missing)
  message(WARNING "The 3-D preview page cannot be built: ${_missing} missing. "
    "Run scripts/setup-debian.sh (apt-get install libjs-three; npm ci).")
  list(REMOVE_ITEM _inputs ${_missing})
endif()

set(VANTORA_GEOMETRY_QRC ${_out_dir}/geometry.qrc)
add_custom_command(
  OUTPUT ${_out_dir}/geometry_preview.html ${VANTORA_GEOMETRY_QRC}
  COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${_page_dir}/geometry_preview.html "-DSCRIPTS=${_script_arg}"
    -DOUTPUT=${_out_dir}/geometry_preview.html -P ${_page_dir}/inline_page.cmake
  COMMAND ${CMAKE_COMMAND} -E copy ${_page_dir}/../geometry.qrc.in ${VANTORA_GEOMETRY_QRC}
  DEPENDS ${_page_dir}/geometry_preview.html ${_page_dir}/inline_page.cmake ${_page_dir}/../geometry.qrc.in ${_inputs}
  COMMENT "Writing the 3-D preview page with its scripts inlined"
  VERBATIM)
