#ifndef SHARED_GUI_COMPONENTS_ENTRIESCOLUMN_HPP
#define SHARED_GUI_COMPONENTS_ENTRIESCOLUMN_HPP

// The column that item lists and collapsible lists stack their entries in:
// a plain widget filling the owner, inside a frameless scroll area when
// asked (vertical bar always shown, so entries do not shift when it comes).

class QVBoxLayout;
class QWidget;

namespace vantora {

// Gives `owner` its outer layout and answers the entries' layout, without
// margins or spacing, for the caller to fill.
QVBoxLayout* createEntriesColumn(QWidget* owner, bool addScrollArea);

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_ENTRIESCOLUMN_HPP
