#ifndef SHARED_GUI_COMPONENTS_ITEMLOOKUPS_HPP
#define SHARED_GUI_COMPONENTS_ITEMLOOKUPS_HPP

// What a listed or dropped item id stands for in the current document, for
// the controllers that act on items (vector controllers of drop zones, model
// sub-tabs), which derive from this class to call the look-ups by name. Each
// asks BaseApp::currentItemResolver() afresh, and answers empty or false
// without an application or a document.

#include <boost/optional/optional_fwd.hpp>

#include <memory>

namespace vantora {

namespace model {
  class Component;
  class ModelObject;
}  // namespace model

class ItemResolver;
class VTItemId;

class ItemLookups
{
 public:
  // The current document as the answerer of item ids; null without one.
  static std::shared_ptr<ItemResolver> currentResolver();

  // The id's source is the document's component library model.
  static bool fromComponentLibrary(const VTItemId& itemId);
  // The online library's cached component behind the id.
  static boost::optional<model::Component> getComponent(const VTItemId& itemId);
  // The object behind the id, in the document's model or its component library.
  static boost::optional<model::ModelObject> getModelObject(const VTItemId& itemId);
  // The pointer rests over the right column's HVAC inspector; no without a
  // document. An editor that loses focus to a click there keeps its item.
  static bool isMouseOverInspectorView();
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_ITEMLOOKUPS_HPP
