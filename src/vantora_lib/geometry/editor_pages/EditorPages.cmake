# The geometry editor's pages under ":/library/": the floor-plan editor, the
# gbXML viewer (with Debian's three.js, as the 3-D preview page) and the
# epJSON viewer, each one HTML file with its scripts inlined by the preview
# page's inliner, plus the static start page and the style sheet the
# floor-plan adapter injects. Sets VANTORA_GEOMETRY_EDITOR_QRC to the bundle
# to compile. Include after the preview page, whose three.js location it shares.

set(_editor_dir ${CMAKE_CURRENT_LIST_DIR})
set(_editor_out ${CMAKE_CURRENT_BINARY_DIR}/generated/geometry_editor)
set(_inliner ${CMAKE_CURRENT_LIST_DIR}/../preview_page/inline_page.cmake)

# vantora_editor_page(<page> <name=path>...): writes <page> with the scripts inlined.
function(vantora_editor_page page)
  set(_inputs)
  foreach(_pair IN LISTS ARGN)
    string(REGEX REPLACE "^[^=]*=" "" _path "${_pair}")
    list(APPEND _inputs ${_path})
  endforeach()
  list(JOIN ARGN "|" _script_arg)
  add_custom_command(
    OUTPUT ${_editor_out}/${page}
    COMMAND ${CMAKE_COMMAND} -DTEMPLATE=${_editor_dir}/${page} "-DSCRIPTS=${_script_arg}"
      -DOUTPUT=${_editor_out}/${page} -P ${_inliner}
    DEPENDS ${_editor_dir}/${page} ${_inliner} ${_inputs}
    COMMENT "Writing ${page} with its scripts inlined"
    VERBATIM)
endfunction()

vantora_editor_page(embeddable_geometry_editor.html
  "floorplan_logic.js=${_editor_dir}/floorplan_logic.js"
  "floorplan_editor.js=${_editor_dir}/floorplan_editor.js")
vantora_editor_page(embeddable_gbxml_editor.html
  "three.js=${VANTORA_THREE_JS_DIR}/three.min.js"
  "OrbitControls.js=${VANTORA_THREE_JS_DIR}/examples/js/controls/OrbitControls.js"
  "gbxml_logic.js=${_editor_dir}/gbxml_logic.js"
  "gbxml_viewer.js=${_editor_dir}/gbxml_viewer.js")
vantora_editor_page(embeddable_idf_editor.html
  "epjson_logic.js=${_editor_dir}/epjson_logic.js"
  "epjson_viewer.js=${_editor_dir}/epjson_viewer.js")

set(_static_pages geometry_editor_start.html geometry_editor.css)
set(_static_outputs)
foreach(_file IN LISTS _static_pages)
  add_custom_command(
    OUTPUT ${_editor_out}/${_file}
    COMMAND ${CMAKE_COMMAND} -E copy ${_editor_dir}/${_file} ${_editor_out}/${_file}
    DEPENDS ${_editor_dir}/${_file}
    VERBATIM)
  list(APPEND _static_outputs ${_editor_out}/${_file})
endforeach()

set(VANTORA_GEOMETRY_EDITOR_QRC ${_editor_out}/editor_pages.qrc)
add_custom_command(
  OUTPUT ${VANTORA_GEOMETRY_EDITOR_QRC}
  COMMAND ${CMAKE_COMMAND} -E copy ${_editor_dir}/editor_pages.qrc.in ${VANTORA_GEOMETRY_EDITOR_QRC}
  DEPENDS ${_editor_dir}/editor_pages.qrc.in ${_editor_out}/embeddable_geometry_editor.html
    ${_editor_out}/embeddable_gbxml_editor.html ${_editor_out}/embeddable_idf_editor.html ${_static_outputs}
  COMMENT "Writing the geometry editor's resource bundle"
  VERBATIM)
