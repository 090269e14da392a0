# A lighter moc for every target with AUTOMOC: see moc-launcher.sh.in.

# Call once, after every target is defined.
function(vantora_use_light_moc)
  find_package(Qt6 QUIET COMPONENTS Core)
  if(NOT TARGET Qt6::moc)
    return()
  endif()
  get_target_property(_moc Qt6::moc IMPORTED_LOCATION)
  if(NOT _moc)
    get_target_property(_moc Qt6::moc LOCATION)
  endif()
  # Our sources and generated headers, and Qt's headers and platform specs.
  # Qt Core's folders cover every module's: they lie below its header root.
  # The platform's holds the compiler specs.
  set(_keep "${CMAKE_SOURCE_DIR}/*" "${CMAKE_BINARY_DIR}/*")
  get_target_property(_qt_includes Qt6::Core INTERFACE_INCLUDE_DIRECTORIES)
  if(TARGET Qt6::Platform)
    get_target_property(_platform_includes Qt6::Platform INTERFACE_INCLUDE_DIRECTORIES)
    list(APPEND _qt_includes ${_platform_includes})
  endif()
  foreach(_dir ${_qt_includes})
    list(APPEND _keep "${_dir}*")
  endforeach()
  list(JOIN _keep "|" VANTORA_MOC_KEEP_CASES)
  set(VANTORA_MOC_EXECUTABLE ${_moc})
  set(_launcher ${CMAKE_BINARY_DIR}/moc-launcher.sh)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc-launcher.sh.in ${_launcher} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  _vantora_light_moc_in(${CMAKE_SOURCE_DIR} ${_launcher})
endfunction()

function(_vantora_light_moc_in dir launcher)
  get_property(_targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(_target ${_targets})
    get_target_property(_automoc ${_target} AUTOMOC)
    if(_automoc)
      set_target_properties(${_target} PROPERTIES AUTOMOC_EXECUTABLE ${launcher})
    endif()
  endforeach()
  get_property(_subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(_subdir ${_subdirs})
    _vantora_light_moc_in(${_subdir} ${launcher})
  endforeach()
endfunction()
