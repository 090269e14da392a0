/*
 * Gives the refrigeration edits the running application's document, model and inspector, and takes
 * back what a failed edit had made. The accessors ask the application on each call, so no document
 * or model is cached here. When an edit throws, guardedEdit logs the failure first and then calls
 * removeAll.
 */
#include "ModelEdit.hpp"

#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <roriruveru/core/Logger.hpp>

#include <algorithm>
#include <string>

namespace vantora {

std::shared_ptr<VTDocument> currentDocument() {
  VTAppBase* app = VTAppBase::instance();
  return app != nullptr ? app->currentDocument() : nullptr;
}

boost::optional<model::Model> currentModel() {
  VTAppBase* app = VTAppBase::instance();
  return app != nullptr ? app->currentModel() : boost::none;
}

void inspectInRightColumn(const std::optional<model::ModelObject>& object) {
  const auto document = currentDocument();
  if (!document || !document->mainRightColumnController()) {
    return;
  }
  boost::optional<model::ModelObject> inspected;
  if (object) {
    inspected = *object;
  }
  document->mainRightColumnController()->inspectModelObject(inspected, false);
}

void MadeObjects::removeAll() noexcept {
  for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) {
    // The try sits inside the loop, so one removal that throws is logged and the objects made
    // before it are still taken out.
    try {
      if (it->initialized()) {
        it->remove();
      }
    } catch (const std::exception& e) {
      logFailedEdit("Taking back an object the edit made", e.what());
    }
  }
  m_objects.clear();
}

void logFailedEdit(const char* what, const char* reason) {
  logFree(Error, "vantora.RefrigerationController", std::string(what) + " failed: " + reason);
}

}  // namespace vantora
