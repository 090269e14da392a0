#ifndef TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSFIXTURE_HPP

// A document over a model of its own with a second model as its component
// library, so that dropped ids resolve as they do in the application, and
// what a modeller sees in a drop zone.

#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/dropzones/VTDropZone.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/items/VTItemId.hpp>
#include <shared_gui_components/items/VTItemType.hpp>

#include <roriruveru/model/core/Model.hpp>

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

class ConstructionsFixture : public LibraryDocumentFixture
{
 protected:
  ConstructionsFixture() : LibraryDocumentFixture("constructions.vtm") {}

  static VTItemId idAt(const model::ModelObject& object, int position) {
    VTItemId id = itemIdFromModelObject(object, false);
    id.setPosition(position);
    return id;
  }

  // The names of the objects a drop zone shows, once its reports arrived.
  static std::vector<std::string> shown(const VTDropZone& zone) {
    runQueuedCalls();
    return shownItems(zone);
  }
};

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSFIXTURE_HPP
