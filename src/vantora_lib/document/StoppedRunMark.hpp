#ifndef VANTORA_LIB_DOCUMENT_STOPPEDRUNMARK_HPP
#define VANTORA_LIB_DOCUMENT_STOPPEDRUNMARK_HPP

// The Run tab's mark, beside a run's stdout and stderr, that it stopped the
// run with its button, so that the Results Summary tab names the run as
// stopped rather than failed. The mark is known by its text, so that a file
// of the user's of the same name is neither taken for it nor removed.

#include <roriruveru/core/Path.hpp>

namespace vantora {

class StoppedRunMark
{
 public:
  // Writes the mark into `folder`; false when it cannot.
  static bool write(const path& folder);
  // Whether `folder` holds the mark.
  static bool isIn(const path& folder);
  // Removes the mark from `folder`, where it is one.
  static void remove(const path& folder);
  // Where the mark lies in `folder`.
  static path in(const path& folder);
};

}  // namespace vantora

#endif  // VANTORA_LIB_DOCUMENT_STOPPEDRUNMARK_HPP
