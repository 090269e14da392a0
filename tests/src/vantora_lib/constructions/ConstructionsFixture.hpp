#ifndef TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSFIXTURE_HPP

// A document over a model of its own with a second model as its component
// library, so that dropped ids resolve as they do in the application, and
// what a modeller sees in a drop zone.

#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/ModelObjectItem.hpp>
#include <shared_gui_components/VTDropZone.hpp>
#include <shared_gui_components/VTItem.hpp>
#include <shared_gui_components/VTItemId.hpp>
#include <shared_gui_components/VTItemType.hpp>

#include <roriruveru/model/Model.hpp>

#include <QCoreApplication>

#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

// A zone entry as the zone hands it to its controller: an id with a position.
class ZoneEntry : public VTItem
{
 public:
  explicit ZoneEntry(const VTItemId& itemId) : VTItem(itemId, VTItemType::DropzoneRectangle) {}
  bool equal(const VTItem* other) const override { return other && other->itemId() == itemId(); }
};

class ConstructionsFixture : public DocumentFixture
{
 protected:
  void SetUp() override {
    DocumentFixture::SetUp();
    m_document = std::make_shared<VTDocument>(m_library, path(), m_model,
                                              toQString(toPath(suiteDir().path()) / "constructions.vtm"));
    app().setCurrentDocument(m_document);
    runQueuedCalls();
  }

  void TearDown() override {
    m_document.reset();
    DocumentFixture::TearDown();
  }

  static VTItemId idOf(const model::ModelObject& object) { return itemIdFromModelObject(object, false); }

  static VTItemId idAt(const model::ModelObject& object, int position) {
    VTItemId id = itemIdFromModelObject(object, false);
    id.setPosition(position);
    return id;
  }

  // The names of the objects a drop zone shows, once its reports arrived.
  static std::vector<std::string> shown(const VTDropZone& zone) {
    runQueuedCalls();
    std::vector<std::string> names;
    for (const VTItem* item : zone.items()) {
      if (const auto* modelItem = qobject_cast<const ModelObjectItem*>(item)) {
        names.push_back(modelItem->modelObject().nameString());
      }
    }
    return names;
  }

  model::Model m_model;
  model::Model m_library;
  std::shared_ptr<VTDocument> m_document;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSFIXTURE_HPP
