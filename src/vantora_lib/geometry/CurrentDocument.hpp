#ifndef VANTORA_LIB_GEOMETRY_CURRENTDOCUMENT_HPP
#define VANTORA_LIB_GEOMETRY_CURRENTDOCUMENT_HPP

#include <memory>

namespace vantora {

class VTDocument;

// The application's current document, which the geometry views are made for;
// its absence is reported as a failed assertion and answered with null.
std::shared_ptr<VTDocument> currentDocumentOfApp();

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_CURRENTDOCUMENT_HPP
