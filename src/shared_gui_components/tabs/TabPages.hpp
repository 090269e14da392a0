#ifndef SHARED_GUI_COMPONENTS_TABPAGES_HPP
#define SHARED_GUI_COMPONENTS_TABPAGES_HPP

// What the two tab widgets share: hiding a page's tab, and finding the tab
// button that sent a click.

#include <optional>
#include <vector>

class QObject;
class QPushButton;
class QStackedWidget;
class QWidget;

namespace vantora {

// Hides or shows the tab button of page `widget` and answers the index that
// is to be current afterwards; nothing when the widget is no page or is the
// only one, in which case nothing changed.
std::optional<int> hidePageTab(QStackedWidget* pageStack, const std::vector<QPushButton*>& tabButtons,
                               QWidget* widget, bool hide);

// The position of `sender` among the buttons.
std::optional<int> tabButtonIndex(const std::vector<QPushButton*>& tabButtons, const QObject* sender);

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_TABPAGES_HPP
