#ifndef RORIRUVERU_UTILITIES_IDF_VTMWORKSPACE_HPP
#define RORIRUVERU_UTILITIES_IDF_VTMWORKSPACE_HPP

// A whole workspace (or model) as model file text, in a stable order so that
// saving an unchanged model gives the same bytes and a changed one diffs
// cleanly: the version object first, then types in schema order, objects of
// a type by name and then by handle, between the file's opening and closing
// lines (which let a reader tell a file that was cut short). Also the atomic
// file write that every save of a model file goes through.

#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/Path.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace vantora {

class Workspace;

std::string toVtmText(const Workspace& workspace);

namespace detail {
  // The same text, formatted `objectsPerBlock` objects at a time on up to
  // `threads` threads; whatever the two, the text is the same.
  std::string toVtmText(const Workspace& workspace, unsigned threads, std::size_t objectsPerBlock);
}  // namespace detail

// Writes the text of toVtmText to `filePath` as writeFileAtomically does,
// without holding the whole text in memory.
bool saveVtmFile(const Workspace& workspace, const path& filePath, std::string* error = nullptr,
                 Durability durability = Durability::Flushed);

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_VTMWORKSPACE_HPP
