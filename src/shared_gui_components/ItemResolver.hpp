#ifndef SHARED_GUI_COMPONENTS_ITEMRESOLVER_HPP
#define SHARED_GUI_COMPONENTS_ITEMRESOLVER_HPP

// What an item id stands for, as the open document answers it: an object of
// the document's model, an object of its component library model, or a
// component of the online library's local cache. Lists, drop zones and items
// ask through this interface because they sit below the document; the
// document implements it and BaseApp::currentItemResolver hands it out.
// Every question is read-only and answers empty or false when nothing fits;
// besides the questions, the document can be disabled and enabled again.

#include <boost/optional/optional_fwd.hpp>

namespace vantora {

namespace model {
  class Component;
  class Model;
  class ModelObject;
}  // namespace model

class IddObjectType;
class VTItemId;

class ItemResolver
{
 public:
  virtual ~ItemResolver() = default;

  // The source id is qmxSourceId.
  virtual bool isFromQmx(const VTItemId& itemId) const = 0;
  // The source id is that of the component library model.
  virtual bool isFromComponentLibrary(const VTItemId& itemId) const = 0;
  // The source id is that of the document's model.
  virtual bool isFromModel(const VTItemId& itemId) const = 0;

  // The object with the id's handle, in the model the source id names.
  virtual boost::optional<model::ModelObject> findModelObject(const VTItemId& itemId) const = 0;
  // The local cache's component behind a qmxSourceId id, loaded from its file.
  virtual boost::optional<model::Component> findComponent(const VTItemId& itemId) const = 0;
  // The object type the entry stands for, which chooses its icon.
  virtual boost::optional<IddObjectType> getIddObjectType(const VTItemId& itemId) const = 0;

  // A handle onto the component library model.
  virtual model::Model componentLibrary() const = 0;

  // Whether the mouse pointer rests over the inspector view of the right
  // column's HVAC inspector. An editor that loses focus to a click there
  // keeps its selection. No by default, for documents without that column.
  virtual bool isMouseOverInspectorView() const { return false; }

  // The window and its tabs stop taking input while a long or asking
  // operation runs, and take it again afterwards; pair them through
  // DisabledDocument so that every way out enables again.
  virtual void disable() = 0;
  virtual void enable() = 0;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_ITEMRESOLVER_HPP
