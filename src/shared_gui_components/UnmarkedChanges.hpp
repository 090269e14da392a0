#ifndef SHARED_GUI_COMPONENTS_UNMARKEDCHANGES_HPP
#define SHARED_GUI_COMPONENTS_UNMARKEDCHANGES_HPP

// Model changes made while a guard lives are the program's own upkeep, not
// the user's: an object that a view needs and makes for itself when it is
// shown (a rendering colour, a construction's measure tags). The document
// does not count them as modifications, so that looking at a page never
// asks to save. A guard covers the code that holds it, not what the event
// loop handles while that code waits (a server's answer, a dialog): an edit
// the user makes meanwhile still counts. Guards nest; GUI thread only.

namespace vantora {

class UnmarkedChanges
{
 public:
  UnmarkedChanges();
  ~UnmarkedChanges();

  UnmarkedChanges(const UnmarkedChanges&) = delete;
  UnmarkedChanges& operator=(const UnmarkedChanges&) = delete;

  // Whether a guard covers the code running now.
  static bool active();

 private:
  int m_level;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_UNMARKEDCHANGES_HPP
