/*
 * Looks up the application's current document for the geometry views, reporting a missing
 * application or document as a failed assertion and returning null.
 */
#include "CurrentDocument.hpp"

#include <vantora_lib/document/VTAppBase.hpp>

#include <boost/assert.hpp>

namespace vantora {

std::shared_ptr<VTDocument> currentDocumentOfApp() {
  VTAppBase* app = VTAppBase::instance();
  BOOST_ASSERT(app);
  std::shared_ptr<VTDocument> document = app != nullptr ? app->currentDocument() : nullptr;
  if (!document) {
    boost::assertion_failed("m_document", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
  }
  return document;
}

}  // namespace vantora
