/*
 * Lays out a tab bar by hand above a page stack and keeps the two in step by position: the button,
 * id and page added together share one index. A click, an id or a widget is first turned into that
 * index. setCurrentIndex then restyles and places the buttons, fits the line below them and
 * switches the page, so changes to how the row looks belong there.
 */
#include "HorizontalTabWidget.hpp"

#include "TabPages.hpp"

#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantora {

namespace {

  constexpr int tabBarHeight = 31;
  constexpr int tabBarLineHeight = 5;

  // The current tab has no bottom border and takes the colour of the line below, so that the two
  // read as one shape.
  QString tabStyle(bool current, bool last) {
    QString style = "QPushButton { ";
    if (current) {
      style += "border-bottom: none;";
      style += "background-color: #95B3DE;";
    } else {
      style += "border-bottom: 1px solid black;";
      style += "background-color: #808080;";
    }
    // The last of all tabs, hidden or not, leaves its right edge to the bar.
    style += last ? "border-right: none;" : "border-right: 1px solid black;";
    style +=
      "border-top: 1px solid black;"
      "border-left: 1px solid black;"
      "border-top-left-radius: 5px;"
      "border-top-right-radius: 5px;"
      "border-bottom-left-radius: none;"
      "border-bottom-right-radius: none;"
      "padding-left: 10px;"
      "padding-right: 10px;"
      "padding-top: 5px;"
      "color: white;"
      "font-size: 12px;";
    style += "}";
    return style;
  }

}  // namespace

HorizontalTabWidget::HorizontalTabWidget(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout();
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  setLayout(layout);

  m_tabBar = new QWidget(this);
  m_tabBar->setFixedHeight(tabBarHeight);
  m_tabBar->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_tabBar);

  m_tabBarLine = new QWidget(m_tabBar);
  m_tabBarLine->setFixedHeight(tabBarLineHeight);
  // The line starts at y = 31 - 5 = 26 while the buttons, 27 high, cover rows 0 to 26. They share
  // row 26, and the stacking order set in setCurrentIndex decides which of them shows there.
  m_tabBarLine->move(0, tabBarHeight - tabBarLineHeight);
  m_tabBarLine->setStyleSheet("QWidget { border-top: none; background-color: #95B3DE; }");
  // A plain QWidget paints a style-sheet background only with this set.
  m_tabBarLine->setAttribute(Qt::WA_StyledBackground, true);

  m_pageStack = new QStackedWidget();
  m_pageStack->setObjectName("GrayWidget");
  m_pageStack->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pageStack);
}

void HorizontalTabWidget::addTab(QWidget* widget, int id, const QString& label) {
  auto* button = new QPushButton(m_tabBar);
  button->setText(label);
  button->setFixedHeight(27);
  m_tabButtons.push_back(button);
  connect(button, &QPushButton::clicked, this, &HorizontalTabWidget::select);

  m_pageStack->addWidget(widget);
  m_ids.push_back(id);

  // The former last tab now needs a right border, so the whole row is restyled, not just the new
  // button.
  setCurrentIndex(0);
}

void HorizontalTabWidget::hideTab(QWidget* widget, bool hide) {
  if (auto index = hidePageTab(m_pageStack, m_tabButtons, widget, hide)) {
    setCurrentIndex(*index);
  }
}

int HorizontalTabWidget::currentIndex() const {
  return m_pageStack->currentIndex();
}

void HorizontalTabWidget::setCurrentId(int id) {
  // If an id was added twice, the page added first wins.
  for (std::size_t i = 0; i < m_ids.size(); ++i) {
    if (m_ids[i] == id) {
      setCurrentIndex(static_cast<int>(i));
      return;
    }
  }
}

void HorizontalTabWidget::setCurrentWidget(QWidget* widget) {
  const int index = m_pageStack->indexOf(widget);
  if (index >= 0) {
    setCurrentIndex(index);
  }
}

void HorizontalTabWidget::select() {
  // One slot serves the buttons of all tabs; sender() is valid only while a signal is being
  // delivered.
  if (auto index = tabButtonIndex(m_tabButtons, sender())) {
    setCurrentIndex(*index);
  }
}

void HorizontalTabWidget::setCurrentIndex(int index) {
  // The index is used unchecked on m_tabButtons below. The stack's count bounds it because addTab
  // appends one button per page.
  if (index < 0 || index >= m_pageStack->count()) {
    return;
  }
  int x = 0;
  const std::size_t count = m_tabButtons.size();
  for (std::size_t i = 0; i < count; ++i) {
    QPushButton* button = m_tabButtons[i];
    // isHidden() rather than !isVisible(): before the window is shown no button is visible, and
    // the row would collapse.
    if (button->isHidden()) {
      button->move(0, 0);
      continue;
    }
    button->setStyleSheet(tabStyle(static_cast<int>(i) == index, i + 1 == count));
    // Padding and font come from the style, so the size is taken after it is set. With widths 60,
    // hidden and 80, the third tab lands at x = 60 and the line becomes 140 wide.
    button->adjustSize();
    button->move(x, 0);
    x += button->width();
  }

  m_tabBarLine->setFixedWidth(x);
  // The order matters: the line covers the bottom borders of the other tabs, then the current tab
  // covers the line.
  m_tabBarLine->raise();
  m_tabButtons[static_cast<std::size_t>(index)]->raise();

  m_pageStack->setCurrentIndex(index);
}

}  // namespace vantora
