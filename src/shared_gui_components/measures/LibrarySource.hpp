#ifndef SHARED_GUI_COMPONENTS_MEASURES_LIBRARYSOURCE_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_LIBRARYSOURCE_HPP

namespace vantora {

// Where the measures of a library list come from. The values travel as ints
// (the measure drag payload's source), so they never change.
enum class LibrarySource : int
{
  // The local copy of the online library.
  QmxLibrary = 0,
  // The user measures folder.
  User = 1,
  // Both; each row is marked by the folder its measure lies in.
  Combined = 2,
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_LIBRARYSOURCE_HPP
