#ifndef SHARED_GUI_COMPONENTS_DISABLEDDOCUMENT_HPP
#define SHARED_GUI_COMPONENTS_DISABLEDDOCUMENT_HPP

// Keeps a document disabled for the guard's lifetime, so that a long or
// asking operation enables it again on every way out, exceptions included.
// Holding the pointer keeps the document alive; a null one does nothing.

#include "shared_gui_components/ItemResolver.hpp"

#include <memory>
#include <utility>

namespace vantora {

class DisabledDocument
{
 public:
  explicit DisabledDocument(std::shared_ptr<ItemResolver> document) : m_document(std::move(document)) {
    if (m_document) {
      m_document->disable();
    }
  }
  ~DisabledDocument() {
    if (m_document) {
      m_document->enable();
    }
  }

  DisabledDocument(const DisabledDocument&) = delete;
  DisabledDocument& operator=(const DisabledDocument&) = delete;

 private:
  std::shared_ptr<ItemResolver> m_document;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_DISABLEDDOCUMENT_HPP
