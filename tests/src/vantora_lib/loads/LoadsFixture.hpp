#ifndef TESTS_SRC_VANTORA_LIB_LOADS_LOADSFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_LOADS_LOADSFIXTURE_HPP

// A document over a model of its own with a second model as its component
// library, so that dropped ids resolve as they do in the application.

#include "src/vantora_lib/BoundEditorLooks.hpp"
#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/ModelObjectItem.hpp>
#include <shared_gui_components/VTDropZone.hpp>
#include <shared_gui_components/VTItem.hpp>
#include <shared_gui_components/VTItemId.hpp>
#include <shared_gui_components/VTQuantityEdit2.hpp>

#include <QLabel>
#include <QLineEdit>

#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

class LoadsFixture : public DocumentFixture
{
 protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    m_document = std::make_shared<VTDocument>(m_library, path(), m_model,
                                              toQString(toPath(suiteDir().path()) / "loads.vtm"));
    app().setCurrentDocument(m_document);
    runQueuedCalls();
  }

  void TearDown() override {
    m_document.reset();
    DocumentFixture::TearDown();
  }

  static VTItemId idOf(const model::ModelObject& object) { return itemIdFromModelObject(object, false); }

  model::Model m_model;
  model::Model m_library;
  std::shared_ptr<VTDocument> m_document;
};

// The handles of the objects a drop zone shows.
inline std::vector<std::string> shownItems(const VTDropZone& zone) {
  std::vector<std::string> names;
  for (const VTItem* item : zone.items()) {
    if (const auto* modelItem = qobject_cast<const ModelObjectItem*>(item)) {
      names.push_back(modelItem->modelObject().nameString());
    }
  }
  return names;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_LOADS_LOADSFIXTURE_HPP
