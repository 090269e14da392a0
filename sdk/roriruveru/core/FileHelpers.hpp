#ifndef RORIRUVERU_CORE_FILEHELPERS_HPP
#define RORIRUVERU_CORE_FILEHELPERS_HPP

// File-system steps shared by the workflow, measure and library classes.
// Files are written with writeFileAtomically and folders copied and removed
// with the core's folder steps, which the header brings along.

#include <roriruveru/core/AtomicFile.hpp>
#include <roriruveru/core/Folders.hpp>
#include <roriruveru/core/Path.hpp>

#include <boost/optional.hpp>

#include <string>

namespace vantora::filetypes {

boost::optional<std::string> readFile(const path& file);

// The current time, "2024-05-01T13:45:00Z".
std::string currentDateTime();

// A new identifier as 36 lower-case characters without braces.
std::string newUid();

}  // namespace vantora::filetypes

#endif  // RORIRUVERU_CORE_FILEHELPERS_HPP
