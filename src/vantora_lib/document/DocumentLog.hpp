#ifndef VANTORA_LIB_DOCUMENT_DOCUMENTLOG_HPP
#define VANTORA_LIB_DOCUMENT_DOCUMENTLOG_HPP

// The Debug lines of the document's file work, on the document's channel,
// with paths written as the SDK writes them into a stream.

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/Path.hpp>

#include <sstream>
#include <string>

namespace vantora {

inline void logDocumentDebug(const std::string& message) {
  logFree(Debug, "vantora.VTDocument", message);
}

inline std::string quotedPath(const path& p) {
  std::ostringstream out;
  out << p;
  return out.str();
}

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_DOCUMENTLOG_HPP
