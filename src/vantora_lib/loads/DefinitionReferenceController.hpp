#ifndef VANTORA_LIB_LOADS_DEFINITIONREFERENCECONTROLLER_HPP
#define VANTORA_LIB_LOADS_DEFINITIONREFERENCECONTROLLER_HPP

// The drop-zone controller of one object a load definition names (internal
// mass's construction, water use's schedules): it shows the named object,
// sets it from a drop, resets it from the item's remove control and follows
// changes of that one field. The named classes derive from it with their row.

#include <shared_gui_components/DropAdditions.hpp>
#include <shared_gui_components/lists/ModelObjectVectorController.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>

#include <type_traits>
#include <unordered_set>
#include <vector>

namespace vantora::loads {

// D: the definition class; Get, Set and Reset its functions of the field at
// FieldIndex. Takes constructions when Reference is model::ConstructionBase,
// otherwise schedules.
template <typename D, typename Reference, auto Get, auto Set, auto Reset, int FieldIndex>
class DefinitionReferenceController : public ModelObjectVectorController
{
 public:
  std::vector<VTItemId> makeVector() override {
    if (const auto definition = attached()) {
      if (const auto reference = ((*definition).*Get)()) {
        return {itemIdFromModelObject(*reference, false)};
      }
    }
    return {};
  }

  void onRemoveItem(VTItem* /*item*/) override {
    if (auto definition = attached()) {
      ((*definition).*Reset)();
    }
  }

  void onReplaceItem(VTItem* /*currentItem*/, const VTItemId& replacementItemId) override { onDrop(replacementItemId); }

  void onDrop(const VTItemId& itemId) override {
    auto definition = attached();
    if (!definition) {
      return;
    }
    DropAdditions additions(definition->model());
    bool accepted = false;
    if constexpr (std::is_same_v<Reference, model::ConstructionBase>) {
      if (const auto construction = constructionFromItemId(itemId, additions)) {
        accepted = ((*definition).*Set)(*construction);
      }
    } else {
      auto object = getModelObject(itemId);
      if (!object || !object->template optionalCast<model::Schedule>()) {
        return;
      }
      if (fromComponentLibrary(itemId)) {
        object = additions.copyIn(*object);
      }
      if (const auto schedule = object->template optionalCast<model::Schedule>()) {
        accepted = ((*definition).*Set)(*schedule);
      }
    }
    if (!accepted) {
      additions.removeAdded();
    }
  }

 protected:
  void onChangeRelationship(const model::ModelObject& /*modelObject*/, int index, Handle /*newHandle*/,
                            Handle /*oldHandle*/) override {
    if (index == FieldIndex) {
      emit itemIds(makeVector());
    }
  }

 private:
  std::optional<D> attached() const {
    if (!m_modelObject || m_modelObject->handle().isNull()) {
      return std::nullopt;
    }
    return m_modelObject->template optionalCast<D>();
  }
};

}  // namespace vantora::loads

#endif  // VANTORA_LIB_LOADS_DEFINITIONREFERENCECONTROLLER_HPP
