#ifndef SHARED_GUI_COMPONENTS_MEASURESOURCES_HPP
#define SHARED_GUI_COMPONENTS_MEASURESOURCES_HPP

// Where the user's own measures live ("My Measures"): one setting, the key
// "userMeasuresDir" of the settings store named by the organisation and
// "QMXMeasure". GUI thread only.

#include <roriruveru/utilities/core/Path.hpp>

namespace vantora {

// The stored folder made absolute; with nothing stored, "Vantora/Measures"
// in the home folder. Never checks, creates or changes the folder.
path userMeasuresDir();

// Stores `dir` when it is an absolute path of a folder, creating it with its
// parents when it does not exist. False, with nothing stored or created
// beyond what the file system allowed, for a relative path, a file, or a
// folder that cannot be created.
bool setUserMeasuresDir(const path& dir);

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURESOURCES_HPP
