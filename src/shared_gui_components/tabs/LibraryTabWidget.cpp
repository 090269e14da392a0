/*
 * Marks the current page by swapping the style-sheet images of a row of buttons. Buttons, both
 * image paths and pages are appended together, so one index addresses all of them, and
 * setCurrentIndex uses it to place the buttons, set the images and switch the page. Clicks and
 * widget lookups are turned into that index first. The remove button is independent of the pages:
 * callers show or hide it, and its click leaves as a signal.
 */
#include "LibraryTabWidget.hpp"

#include "TabPages.hpp"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace vantora {

namespace {

  constexpr int tabSize = 29;

}  // namespace

LibraryTabWidget::LibraryTabWidget(QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout();
  layout->setSpacing(0);
  layout->setContentsMargins(0, 0, 0, 0);
  setLayout(layout);

  m_tabBar = new QWidget(this);
  m_tabBar->setObjectName("VBlueGradientWidget");
  m_tabBar->setAttribute(Qt::WA_StyledBackground, true);
  m_tabBar->setFixedHeight(tabSize);
  // The layout below keeps within these margins, which leaves 5 pixels free to the right of the
  // remove button. The tabs are moved by hand and start at x = 0.
  m_tabBar->setContentsMargins(0, 0, 5, 0);
  layout->addWidget(m_tabBar);

  m_pageStack = new QStackedWidget();
  m_pageStack->setStyleSheet("QStackedWidget { border: none;}");
  m_pageStack->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_pageStack);

  m_removeButton = new QPushButton(this);
  m_removeButton->setFlat(true);
  m_removeButton->setStyleSheet("QWidget { border: none; background-image: url(\":/images/delete.png\")}");
  m_removeButton->setFixedSize(20, 20);
  m_removeButton->setToolTip(tr("Remove object"));
  // An explicit hide holds when the parent is shown, so the button stays away until
  // showRemoveButton.
  m_removeButton->hide();
  connect(m_removeButton, &QPushButton::clicked, this, &LibraryTabWidget::removeButtonClicked);

  auto* tabBarLayout = new QHBoxLayout();
  tabBarLayout->setContentsMargins(0, 0, 0, 0);
  m_tabBar->setLayout(tabBarLayout);
  // The stretch takes the free width and pushes the remove button to the right end. The tab
  // buttons are not in this layout.
  tabBarLayout->addStretch();
  tabBarLayout->addWidget(m_removeButton, 0, Qt::AlignVCenter);
}

void LibraryTabWidget::addTab(QWidget* widget, const QString& selectedImagePath, const QString& unSelectedImagePath) {
  auto* button = new QPushButton(m_tabBar);
  button->setFixedSize(tabSize, tabSize);
  m_tabButtons.push_back(button);
  connect(button, &QPushButton::clicked, this, &LibraryTabWidget::select);

  m_pageStack->addWidget(widget);
  // The paths are kept because setCurrentIndex rebuilds the style sheets on each call.
  m_selectedPixmaps.push_back(selectedImagePath);
  m_unSelectedPixmaps.push_back(unSelectedImagePath);

  setCurrentIndex(0);
}

void LibraryTabWidget::hideTab(QWidget* widget, bool hide) {
  if (auto index = hidePageTab(m_pageStack, m_tabButtons, widget, hide)) {
    setCurrentIndex(*index);
  }
}

void LibraryTabWidget::showRemoveButton() {
  m_removeButton->show();
}

void LibraryTabWidget::hideRemoveButton() {
  m_removeButton->hide();
}

int LibraryTabWidget::currentIndex() const {
  return m_pageStack->currentIndex();
}

void LibraryTabWidget::setCurrentIndex(int index) {
  // This check also bounds the button and image vectors, which grow with the stack in addTab.
  if (index < 0 || index >= m_pageStack->count()) {
    return;
  }
  // Hidden tabs keep their slot in the row.
  int x = 0;
  // Every tab is first reset to its unselected image, so the previously current one need not be
  // remembered. At a fixed width of 29, the third tab sits at x = 58, whether or not the others
  // are hidden.
  for (std::size_t i = 0; i < m_tabButtons.size(); ++i) {
    QPushButton* button = m_tabButtons[i];
    button->move(x, 0);
    x += button->width();
    button->setStyleSheet(
      QString(R"(QPushButton { background: none; background-image: url("%1"); border: none; })").arg(m_unSelectedPixmaps[i]));
  }
  // This has to follow the loop, which would otherwise overwrite the selected image.
  m_tabButtons[static_cast<std::size_t>(index)]->setStyleSheet(
    QString(R"(QPushButton { background: none; background-image: url("%1"); border: none; background-repeat: 0; })")
      .arg(m_selectedPixmaps[static_cast<std::size_t>(index)]));

  m_pageStack->setCurrentIndex(index);
}

void LibraryTabWidget::setCurrentWidget(QWidget* widget) {
  const int index = m_pageStack->indexOf(widget);
  if (index >= 0) {
    setCurrentIndex(index);
  }
}

void LibraryTabWidget::select() {
  if (auto index = tabButtonIndex(m_tabButtons, sender())) {
    setCurrentIndex(*index);
  }
}

}  // namespace vantora
