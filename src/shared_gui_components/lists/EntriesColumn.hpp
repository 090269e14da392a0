#ifndef SHARED_GUI_COMPONENTS_ENTRIESCOLUMN_HPP
#define SHARED_GUI_COMPONENTS_ENTRIESCOLUMN_HPP

// The column that item lists and collapsible lists stack their entries in:
// a plain widget filling the owner, inside a frameless scroll area when
// asked (vertical bar always shown, so entries do not shift when it comes).
// A list that rebuilds fills a new entries widget off screen and puts it in
// place of the old one, which goes with all its entries in one deletion.

class QVBoxLayout;
class QWidget;

namespace vantora {

class EntriesColumn
{
 public:
  // Gives `owner` its outer layout and an empty entries widget.
  EntriesColumn(QWidget* owner, bool addScrollArea);

  // The entries' layout, without margins or spacing, for the owner to fill.
  QVBoxLayout* entriesLayout() const { return m_entriesLayout; }

  // A new, empty entries layout on a widget that is not yet in the column.
  static QVBoxLayout* makeEntriesLayout();

  // Shows the widget of `entriesLayout` in place of the current entries
  // widget, which is hidden and deleted later with everything in it: an
  // entry may still be running the handler that led here.
  void replaceEntries(QVBoxLayout* entriesLayout);

 private:
  // The layout that holds the entries widget.
  QVBoxLayout* m_holderLayout;
  QVBoxLayout* m_entriesLayout;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_ENTRIESCOLUMN_HPP
