/*
 * Lays out a tab's title, sub-tab buttons and content panel by hand, and turns button clicks into
 * signals carrying sub-tab ids. Clicks, selectSubTab and addSubTab all end in activateSubTab,
 * which restyles the buttons, announces the leaving and then the selected id. The view builds no
 * pages itself: whoever handles tabSelected is expected to supply one through setSubTabView.
 * Buttons and ids are kept in two lists that share one index.
 */
#include "MainTabView.hpp"

#include <shared_gui_components/UnmarkedChanges.hpp>
#include <shared_gui_components/widgets/StyledBackground.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <boost/assert.hpp>

#include <algorithm>

namespace vantora {

namespace {

  // The panel starts below the title row.
  constexpr int kPanelLeft = 7;
  constexpr int kPanelTop = 25;
  // A button covers the pixel rows 5 to 25 and the panel starts at 25, so they overlap by one row.
  // The stacking order set in activateSubTab decides which of them is seen there.
  constexpr int kButtonHeight = 21;
  constexpr int kButtonTop = 5;
  constexpr int kButtonGap = 10;

}  // namespace

MainTabView::MainTabView(const QString& label, TabType tabType, QWidget* parent)
  : QWidget(parent), m_tabType(tabType), m_editView(new VTViewSwitcher()) {
  setObjectName(QStringLiteral("BlueGradientWidget"));

  m_tabLabel = new QLabel(label, this);
  m_tabLabel->setFixedHeight(20);
  m_tabLabel->setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 14px; }"));
  m_tabLabel->adjustSize();
  // The fixed width is also the base from which activateSubTab places the buttons.
  m_tabLabel->setFixedWidth(m_tabLabel->width());
  m_tabLabel->move(7, 5);

  // Shown until the tab sets its content.
  auto* placeholder = new QLabel();
  placeholder->setObjectName(QStringLiteral("H2"));
  m_editView->setView(placeholder);

  m_innerLayout = new QVBoxLayout();
  m_innerLayout->setSpacing(0);
  m_innerLayout->addWidget(m_editView);

  m_mainWidget = new QWidget(this);
  m_mainWidget->setObjectName(QStringLiteral("MainTabView"));
  m_mainWidget->move(kPanelLeft, kPanelTop);
  m_mainWidget->setLayout(m_innerLayout);

  // Must come last, as it uses both the inner layout and the panel widget.
  setTabType(tabType);
}

MainTabView::~MainTabView() {
  // The switcher is a child of the panel once laid out; delete it here in
  // case it never was.
  if (m_editView) {
    delete m_editView.data();
  }
}

void MainTabView::setTabType(TabType tabType) {
  QString style;
  switch (tabType) {
    case MAIN_TAB:
      style = QStringLiteral("QWidget#MainTabView { "
                             "  background: #E6E6E6; "
                             "  border-left: 1px solid black; "
                             "  border-top: 1px solid black; "
                             "}");
      m_innerLayout->setContentsMargins(0, 0, 0, 0);
      break;
    case SUB_TABS:
    case GRID_SUB_TABS:
      style = QStringLiteral("QWidget#MainTabView { "
                             "  background: #E6E6E6; "
                             "  border-left: 1px solid black; "
                             "  border-top: 1px solid black; "
                             "  border-top-left-radius: 5px; "
                             "}");
      if (tabType == SUB_TABS) {
        m_innerLayout->setContentsMargins(7, 10, 0, 0);
      } else {
        m_innerLayout->setContentsMargins(1, 2, 0, 0);
      }
      break;
    default:
      BOOST_ASSERT(false);
      break;
  }
  m_mainWidget->setStyleSheet(style);
}

// The first sub-tab is activated again after each addition, which also places the new button.
// Adding three sub-tabs therefore emits tabSelected three times, each time with the first one's
// id.
bool MainTabView::addSubTab(const QString& subTabLabel, int id) {
  BOOST_ASSERT(m_tabType != MAIN_TAB);
  if (m_tabType == MAIN_TAB) {
    return false;
  }
  auto* button = new QPushButton(this);
  button->setText(subTabLabel);
  button->setFixedHeight(kButtonHeight);
  m_tabButtons.push_back(button);
  connect(button, &QPushButton::clicked, this, &MainTabView::select);
  m_ids.push_back(id);
  activateSubTab(0);
  return true;
}

bool MainTabView::addTabWidget(QWidget* widget) {
  BOOST_ASSERT(m_tabType == MAIN_TAB);
  if (m_tabType != MAIN_TAB) {
    return false;
  }
  m_editView->setView(widget);
  return true;
}

void MainTabView::setSubTabView(QWidget* widget) {
  m_editView->setView(widget);
}

QWidget* MainTabView::contentParent() const {
  return m_editView->viewParent();
}

bool MainTabView::selectSubTab(int index) {
  if (m_tabType == MAIN_TAB || index < 0 || index >= static_cast<int>(m_tabButtons.size())) {
    return false;
  }
  activateSubTab(index);
  return true;
}

// Finds the clicked button through sender(), so it works as a slot and does nothing when called
// directly.
void MainTabView::select() {
  const auto it = std::find(m_tabButtons.begin(), m_tabButtons.end(), sender());
  if (it != m_tabButtons.end()) {
    activateSubTab(static_cast<int>(it - m_tabButtons.begin()));
  }
}

void MainTabView::activateSubTab(int index) {
  // With a title 60 pixels wide and buttons of 80, the buttons start at 70 and 160.
  int x = m_tabLabel->width() + kButtonGap;
  for (int i = 0; i < static_cast<int>(m_tabButtons.size()); ++i) {
    QPushButton* button = m_tabButtons[static_cast<std::size_t>(i)];
    if (i == index) {
      button->setObjectName(QStringLiteral("SubTabButtonSelected"));
      // The selected button lies over the panel's top border and seems joined to it; the others go
      // beneath the panel, so the border runs on below them.
      button->raise();
    } else {
      button->setObjectName(QStringLiteral("SubTabButton"));
      button->stackUnder(m_mainWidget);
    }
    button->adjustSize();
    button->move(x, kButtonTop);
    // The style sheet's rules key on the object name just set.
    button->style()->unpolish(button);
    button->style()->polish(button);
    x += button->width() + kButtonGap;
  }
  // at() throws for an index without an id, so callers must pass a valid one.
  const int id = m_ids.at(static_cast<std::size_t>(index));
  // The page going may ask the user and wait for the answer.
  const QPointer<MainTabView> alive(this);
  emit subTabLeaving(id);
  // A handler may run an event loop in which this view is deleted; touching members or emitting
  // after that would use a dead object.
  if (!alive) {
    return;
  }
  // What building and showing the page writes is no change of the user's.
  const UnmarkedChanges shown;
  emit tabSelected(id);
}

void MainTabView::paintEvent(QPaintEvent* /*event*/) {
  // Qt does not draw a style sheet background for a plain QWidget subclass, so it is painted here.
  paintStyledBackground(this);
}

void MainTabView::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // No layout manages the panel, so it is sized here: a view of 800 by 600 gives it 793 by 575.
  m_mainWidget->resize(event->size().width() - kPanelLeft, event->size().height() - kPanelTop);
}

}  // namespace vantora
