#ifndef VANTORA_LIB_RESULTS_RESULTSPATHSORTER_HPP
#define VANTORA_LIB_RESULTS_RESULTSPATHSORTER_HPP

// Orders result files by the folder that holds them: folders whose name
// begins with a number ("2-x", "10-y") first, by that number, then the rest
// in path order. The last of a sorted list is the newest result.

#include <roriruveru/core/Path.hpp>

namespace vantora {

struct ResultsPathSorter
{
  bool operator()(const path& lhs, const path& rhs) const;
};

}  // namespace vantora

#endif  // VANTORA_LIB_RESULTS_RESULTSPATHSORTER_HPP
