#ifndef VANTORA_LIB_GEOMETRY_DOCUMENTBUSY_HPP
#define VANTORA_LIB_GEOMETRY_DOCUMENTBUSY_HPP

// Keeps the document disabled while the geometry editor works. The editor's
// steps nest (a merge exports, translates and merges, each of which may take
// the document on its own), so only the outermost one disables the document
// and gives it back, on whatever way out.

#include <QPointer>

#include <memory>

namespace vantora {

class VTDocument;

class DocumentBusy
{
 public:
  // Does nothing without a document.
  explicit DocumentBusy(const std::weak_ptr<VTDocument>& document);
  ~DocumentBusy();

  DocumentBusy(const DocumentBusy&) = delete;
  DocumentBusy& operator=(const DocumentBusy&) = delete;

  // How many of these hold `document` now.
  static int depth(const VTDocument* document);

 private:
  QPointer<VTDocument> m_document;
  // The count's key, also once the document is gone.
  const VTDocument* m_key = nullptr;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_DOCUMENTBUSY_HPP
