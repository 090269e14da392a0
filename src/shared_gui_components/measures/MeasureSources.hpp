#ifndef SHARED_GUI_COMPONENTS_MEASURESOURCES_HPP
#define SHARED_GUI_COMPONENTS_MEASURESOURCES_HPP

// Where the user's own measures live ("My Measures"): one setting, the key
// "userMeasuresDir" of the settings store named by the organisation and
// "QMXMeasure". GUI thread only.

#include <roriruveru/core/Path.hpp>

#include <vector>

namespace vantora {

class QMXMeasure;

// The stored folder made absolute; with nothing stored, "Vantora/Measures"
// in the home folder. Never checks, creates or changes the folder.
path userMeasuresDir();

// What the user is told when userMeasuresDir() is on a network drive that
// cannot be reached.
const char* userMeasuresDirUnavailableText();

// Stores `dir` when it is an absolute path of a folder, creating it with its
// parents when it does not exist. False, with nothing stored or created
// beyond what the file system allowed, for a relative path, a file, or a
// folder that cannot be created.
bool setUserMeasuresDir(const path& dir);

// The measures in the folders directly below userMeasuresDir(), in name
// order. A measure read with an error is listed with that error; a folder
// holding no measure is left out and logged. A missing or unreadable folder
// gives none.
std::vector<QMXMeasure> readUserMeasures();

// The measures of the local copy of the online library.
std::vector<QMXMeasure> localQmxMeasures();

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURESOURCES_HPP
