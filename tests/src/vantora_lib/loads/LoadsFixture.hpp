#ifndef TESTS_SRC_VANTORA_LIB_LOADS_LOADSFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_LOADS_LOADSFIXTURE_HPP

// A document over a model of its own with a second model as its component
// library, so that dropped ids resolve as they do in the application.

#include "src/vantora_lib/BoundEditorLooks.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <shared_gui_components/editors/VTQuantityEdit2.hpp>

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

class LoadsFixture : public LibraryDocumentFixture
{
 protected:
  LoadsFixture() : LibraryDocumentFixture("loads.vtm") {}
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_LOADS_LOADSFIXTURE_HPP
