/*
 * Answers an item's questions about its id from data the test sets directly in public members. The
 * source id in the item id says whether it belongs to the qmx source, the library model or the
 * document model, and the object lookup then searches the matching model by handle. The type
 * lookup tries the type table for qmx ids and otherwise goes through the object lookup. Disabling
 * and enabling are only counted.
 */
#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEITEMRESOLVER_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEITEMRESOLVER_HPP

// A document as items see it: a model and a component library model whose
// objects it finds by handle and source id, and a table of object types for
// ids of the online library's cache. It loads no components.

#include <shared_gui_components/ItemResolver.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/Model.hpp>

#include <boost/optional.hpp>

#include <map>

namespace vantora::test {

class FakeItemResolver : public ItemResolver
{
 public:
  bool isFromQmx(const VTItemId& itemId) const override { return itemId.sourceId() == qmxSourceId; }
  bool isFromComponentLibrary(const VTItemId& itemId) const override {
    return itemId.sourceId() == sourceIdOfModel(library);
  }
  bool isFromModel(const VTItemId& itemId) const override { return itemId.sourceId() == sourceIdOfModel(model); }

  boost::optional<model::ModelObject> findModelObject(const VTItemId& itemId) const override {
    // The document model is asked first, so it wins should both models match. An id of neither
    // source ends the search here.
    const model::Model* source = isFromModel(itemId) ? &model : isFromComponentLibrary(itemId) ? &library : nullptr;
    if (source == nullptr) {
      return boost::none;
    }
    // An unknown handle, or an object that is not a ModelObject, falls through to none.
    if (auto object = source->getObject(toUUID(itemId.itemId()))) {
      if (auto modelObject = object->optionalCast<model::ModelObject>()) {
        return *modelObject;
      }
    }
    return boost::none;
  }

  boost::optional<model::Component> findComponent(const VTItemId& /*itemId*/) const override { return boost::none; }

  boost::optional<IddObjectType> getIddObjectType(const VTItemId& itemId) const override {
    if (isFromQmx(itemId)) {
      auto it = componentTypes.find(itemId.itemId());
      // A qmx id missing from the table is not refused here but goes on to the object lookup
      // below.
      if (it != componentTypes.end()) {
        return it->second;
      }
    }
    if (auto object = findModelObject(itemId)) {
      return object->iddObjectType();
    }
    return boost::none;
  }

  model::Model componentLibrary() const override { return library; }

  bool isMouseOverInspectorView() const override { return mouseOverInspectorView; }

  void disable() override { ++disables; }
  void enable() override { ++enables; }
  // Calls are balanced by count: after two disables and one enable the resolver still counts as
  // disabled, and a second enable lifts it.
  bool isDisabled() const { return disables > enables; }

  model::Model model;
  model::Model library;
  std::map<QString, IddObjectType> componentTypes;
  bool mouseOverInspectorView = false;
  int disables = 0;
  int enables = 0;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEITEMRESOLVER_HPP
