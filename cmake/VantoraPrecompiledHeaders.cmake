# Shared precompiled headers: one per layer, built once and reused by every
# target of that layer (REUSE_FROM), instead of one per target. See README.md
# in this folder for how a new library or test program opts in.
#
#   vantora_use_precompiled_headers(<target> SDK|SDK_TESTS|GUI|GUI_TESTS)
#
# SDK        the model SDK parts and the command-line tool: standard, Boost
# SDK_TESTS  the SDK list and GoogleTest
# GUI        the Qt libraries: the Qt classes nearly every GUI source uses, and
#            the SDK's path type that most of them reach
# GUI_TESTS  the GUI list and GoogleTest
#
# Only what most sources of a layer include belongs here: loading a large
# header costs every source that gets it, whether it uses it or not. Headers
# of our own stay out, so that editing one rebuilds only its users.

set(VANTORA_PCH_SDK_HEADERS
  <algorithm> <functional> <map> <memory> <optional> <set> <sstream> <string> <string_view>
  <unordered_map> <vector>
  <boost/filesystem.hpp> <boost/optional.hpp>)

set(VANTORA_PCH_GUI_HEADERS
  <algorithm> <functional> <map> <memory> <optional> <set> <string> <vector>
  <QApplication> <QBoxLayout> <QByteArray> <QLabel> <QLineEdit> <QList> <QObject> <QPointer>
  <QPushButton> <QString> <QStringList> <QTimer> <QVariant> <QWidget>
  <boost/filesystem/path.hpp>)

# Qt Test's headers cannot be shared: they test macros that Qt sets per test
# program (QT_TESTCASE_BUILDDIR).
set(VANTORA_PCH_TEST_HEADERS <gtest/gtest.h>)

# The target that owns the precompiled header of `kind`, made on first use.
# It is an object library of one empty source; its flags are those of every
# other target, so the header is valid for all of them.
function(_vantora_precompiled_header_owner kind out_var)
  string(TOLOWER "vantora_pch_${kind}" owner)
  if(NOT TARGET ${owner})
    add_library(${owner} OBJECT ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/precompiled_header_owner.cpp)
    if(kind MATCHES "^GUI")
      find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets)
      # Most GUI sources reach the SDK's paths; every GUI target links Boost.
      target_link_libraries(${owner} PRIVATE Qt6::Core Qt6::Gui Qt6::Widgets Boost::filesystem)
      set(headers ${VANTORA_PCH_GUI_HEADERS})
    else()
      target_link_libraries(${owner} PRIVATE Boost::filesystem)
      set(headers ${VANTORA_PCH_SDK_HEADERS})
    endif()
    if(kind MATCHES "_TESTS$")
      find_package(GTest REQUIRED)
      target_link_libraries(${owner} PRIVATE GTest::gtest)
      list(APPEND headers ${VANTORA_PCH_TEST_HEADERS})
    endif()
    target_precompile_headers(${owner} PRIVATE ${headers})
  endif()
  set(${out_var} ${owner} PARENT_SCOPE)
endfunction()

function(vantora_use_precompiled_headers target kind)
  if(NOT kind MATCHES "^(SDK|SDK_TESTS|GUI|GUI_TESTS)$")
    message(FATAL_ERROR "vantora_use_precompiled_headers: unknown kind '${kind}'")
  endif()
  _vantora_precompiled_header_owner(${kind} owner)
  target_precompile_headers(${target} REUSE_FROM ${owner})
  # Executables compile as position-independent executables; a header
  # precompiled for libraries is only valid with the library flag.
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "EXECUTABLE")
    target_compile_options(${target} PRIVATE -fPIC)
  endif()
endfunction()
