/*
 * Works on a page stack and a button vector that run in parallel: the button at position i belongs
 * to page i. Neither function switches the page; the caller gets an index and applies it.
 */
#include "TabPages.hpp"

#include <QPushButton>
#include <QStackedWidget>

#include <boost/assert.hpp>

#include <algorithm>

namespace vantora {

std::optional<int> hidePageTab(QStackedWidget* pageStack, const std::vector<QPushButton*>& tabButtons,
                               QWidget* widget, bool hide) {
  const int index = widget != nullptr ? pageStack->indexOf(widget) : -1;
  BOOST_ASSERT(index >= 0);
  if (index < 0) {
    return std::nullopt;
  }

  // The current page moves on whether the tab is hidden or shown.
  int currentIndex = pageStack->currentIndex();
  // With three pages, hiding current page 1 answers 2 and hiding current page 2 wraps to 0. A page
  // that isn't current leaves the index as it is.
  if (currentIndex == index) {
    if (index + 1 < pageStack->count()) {
      currentIndex = index + 1;
    } else if (index != 0) {
      currentIndex = 0;
    } else {
      // Leaves before the button is touched, so a lone page keeps its tab.
      return std::nullopt;
    }
  }

  QPushButton* button = static_cast<std::size_t>(index) < tabButtons.size() ? tabButtons[index] : nullptr;
  BOOST_ASSERT(button);
  if (button == nullptr) {
    return std::nullopt;
  }
  button->setVisible(!hide);
  return currentIndex;
}

std::optional<int> tabButtonIndex(const std::vector<QPushButton*>& tabButtons, const QObject* sender) {
  auto it = std::find(tabButtons.begin(), tabButtons.end(), sender);
  if (it == tabButtons.end()) {
    return std::nullopt;
  }
  return static_cast<int>(it - tabButtons.begin());
}

}  // namespace vantora
