/*
 * Test doubles that turn the virtual hooks of the sub-tab classes into short texts in a call list,
 * so that a test can compare a whole sequence at once. The inspector writes into a list passed to
 * it, while the controllers own theirs; handing a controller's list to the inspector merges both
 * into one ordered log. The model controller logs by object name or type description, the plain
 * one by item text or id.
 */
#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_SUBTABTESTSUPPORT_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_SUBTABTESTSUPPORT_HPP

// Sub-tab pages over a real model: an inspector and controllers that record
// what the page asks of them, in order, as short texts.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>
#include <shared_gui_components/tabs/ModelSubTabController.hpp>
#include <shared_gui_components/tabs/SubTabController.hpp>
#include <shared_gui_components/tabs/VTObjectPaneView.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/Exception.hpp>

#include <set>
#include <string>
#include <vector>

namespace vantora::test {

using Calls = std::vector<std::string>;

// A null item is logged as "null", so a hook called without an item still leaves a readable entry.
inline std::string describe(const VTItem* item) {
  return item != nullptr ? toString(item->text()) : "null";
}

// A plain inspector that logs selections into a shared call list.
class RecordingInspectorView : public VTInspectorView
{
 public:
  // The list is held by reference and must outlive the view.
  explicit RecordingInspectorView(Calls& calls) : VTInspectorView(false), m_calls(calls) {}

 protected:
  void onSelectItem(VTItem* item) override { m_calls.push_back("inspect " + describe(item)); }
  // Differs from "inspect null", which onSelectItem() would log for a null item.
  void onClearSelection() override { m_calls.push_back("inspect none"); }
  void onUpdate() override {}

 private:
  Calls& m_calls;
};

// Logs the item-level hooks, before any translation into model objects;
// RecordingModelSubTabController below does the same one level up.
class RecordingSubTabController : public SubTabController
{
 public:
  using SubTabController::SubTabController;

  Calls calls;

 protected:
  void onAddObject() override { calls.push_back("add"); }
  void onCopyObject() override { calls.push_back("copy"); }
  void onRemoveItem(VTItem* item) override { calls.push_back("remove " + describe(item)); }
  void onReplaceItem(VTItem* item, const VTItemId& id) override {
    calls.push_back("replace " + describe(item) + " by " + toString(id.itemId()));
  }
  void onPurgeObjects() override { calls.push_back("purge"); }
  void onDrop(const VTItemId& id) override { calls.push_back("drop " + toString(id.itemId())); }
  // Worded "inspect item", so that in a shared list it cannot be confused with the inspector's own
  // "inspect" entries.
  void onInspectItem(VTItem* item) override { calls.push_back("inspect item " + describe(item)); }
};

// A model inspector that may claim a multiple selection.
class MultiSelectInspector : public ModelObjectInspectorView
{
 public:
  using ModelObjectInspectorView::ModelObjectInspectorView;

  // Set by the test together with `selected`; the two are independent, so a selection can be
  // present while support for it is off.
  bool multiple = false;
  std::set<model::ModelObject> selected;

  bool supportsMultipleObjectSelection() const override { return multiple; }
  std::set<model::ModelObject> selectedObjects() const override { return selected; }

 protected:
  void onSelectModelObject(const model::ModelObject& /*modelObject*/) override {}
  void onUpdate() override {}
};

// Logs the model operations; `throwOnAdd` throws as the SDK does after
// logging a type it cannot make.
class RecordingModelSubTabController : public ModelSubTabController
{
 public:
  using ModelSubTabController::ModelSubTabController;
  using ModelSubTabController::fromComponentLibrary;
  using ModelSubTabController::getModelObject;
  using ModelSubTabController::model;

  Calls calls;
  bool throwOnAdd = false;

 protected:
  using ModelSubTabController::onAddObject;
  using ModelSubTabController::onCopyObject;
  using ModelSubTabController::onPurgeObjects;

  // "add after" marks the overload that received an existing object; the overload below received
  // only a type and logs a plain "add".
  void onAddObject(const model::ModelObject& modelObject) override {
    calls.push_back("add after " + modelObject.nameString());
  }
  void onAddObject(const IddObjectType& iddObjectType) override {
    // The exception leaves before anything is logged, so a failed add adds no entry to `calls`.
    if (throwOnAdd) {
      throw Exception("cannot make " + iddObjectType.valueDescription());
    }
    calls.push_back("add " + iddObjectType.valueDescription());
  }
  void onCopyObject(const model::ModelObject& modelObject) override { calls.push_back("copy " + modelObject.nameString()); }
  void onRemoveObject(model::ModelObject modelObject) override { calls.push_back("remove " + modelObject.nameString()); }
  void onReplaceObject(model::ModelObject modelObject, const VTItemId& id) override {
    calls.push_back("replace " + modelObject.nameString() + " by " + toString(id.itemId()));
  }
  void onPurgeObjects(const IddObjectType& iddObjectType) override {
    calls.push_back("purge " + iddObjectType.valueDescription());
  }
  void onDrop(const VTItemId& id) override {
    // An id that resolves to no object logs nothing, so a test recognises an unresolved drop by
    // the missing entry.
    if (auto object = getModelObject(id)) {
      calls.push_back("drop " + object->nameString());
    }
  }
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_SUBTABTESTSUPPORT_HPP
