/*
 * Forwards each question about an item id or the pointer to the resolver that one helper fetches,
 * so a missing application and a missing document end in the same null test.
 */
#include "ItemLookups.hpp"

#include "shared_gui_components/BaseApp.hpp"
#include "shared_gui_components/ItemResolver.hpp"

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ModelObject.hpp>

#include <boost/optional.hpp>

namespace vantora {

std::shared_ptr<ItemResolver> ItemLookups::currentResolver() {
  BaseApp* app = BaseApp::instance();
  return app ? app->currentItemResolver() : nullptr;
}

bool ItemLookups::fromComponentLibrary(const VTItemId& itemId) {
  // The local shared pointer keeps the resolver alive until its answer is back.
  const auto resolver = currentResolver();
  return resolver && resolver->isFromComponentLibrary(itemId);
}

boost::optional<model::Component> ItemLookups::getComponent(const VTItemId& itemId) {
  if (const auto resolver = currentResolver()) {
    return resolver->findComponent(itemId);
  }
  // Reached only without a resolver; otherwise its result is returned unchanged, so an empty
  // answer does not tell callers which case occurred.
  return boost::none;
}

boost::optional<model::ModelObject> ItemLookups::getModelObject(const VTItemId& itemId) {
  if (const auto resolver = currentResolver()) {
    return resolver->findModelObject(itemId);
  }
  return boost::none;
}

bool ItemLookups::isMouseOverInspectorView() {
  const auto resolver = currentResolver();
  return resolver && resolver->isMouseOverInspectorView();
}

}  // namespace vantora
