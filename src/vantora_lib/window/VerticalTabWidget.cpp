/*
 * Shows a scrolling column of picture buttons beside the current view. Each button has one
 * position that indexes the button, id and image vectors alike; callers speak in ids, which
 * getIndex turns into positions. Clicks, setView and refreshTabButtons all end in setCurrentIndex,
 * which places and styles the buttons and emits tabSelected only when the selection really moves.
 */
#include "VerticalTabWidget.hpp"

#include <vantora_lib/maintab/MainTabView.hpp>

#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <QEvent>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <boost/assert.hpp>

#include <algorithm>

namespace vantora {

namespace {

  constexpr int kColumnWidth = 39;
  constexpr int kButtonHeight = 42;
  constexpr int kFirstButtonTop = 25;

  QString selectedStyle(const QString& image) {
    return QStringLiteral("QPushButton { background-color: blue; background-image: url(\"%1\"); border: none; "
                          "background-repeat: 0; }")
      .arg(image);
  }

  // Setting the same sheet again would still re-polish the button.
  void setStyleSheetOf(QPushButton* button, const QString& styleSheet) {
    if (button->styleSheet() != styleSheet) {
      button->setStyleSheet(styleSheet);
    }
  }

  QString unselectedStyle(const QString& image) {
    return QStringLiteral("QPushButton { background-image: url(\"%1\"); border: none; background-color: red; "
                          "background-repeat: 0; }")
      .arg(image);
  }

}  // namespace

VerticalTabWidget::VerticalTabWidget(QWidget* parent)
  : QWidget(parent),
    m_viewSwitcher(new VTViewSwitcher()),
    m_tabScroll(new QScrollArea(this)),
    m_tabBar(new QWidget(this)) {
  auto* layout = new QHBoxLayout();
  layout->setSpacing(0);
  layout->setContentsMargins(5, 0, 0, 0);
  setLayout(layout);

  m_tabBar->setContentsMargins(0, 0, 0, 0);
  // Starts with just the gap above the first button; addTabButton adds the height of each button.
  m_tabBar->setFixedSize(kColumnWidth, kFirstButtonTop);

  // A window shorter than the column scrolls it, so that every tab stays
  // reachable; the column widens by the scroll bar only while it shows.
  m_tabScroll->setObjectName(QStringLiteral("VerticalTabScrollArea"));
  m_tabScroll->setFrameShape(QFrame::NoFrame);
  m_tabScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_tabScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  // The bar keeps its own fixed size instead of being stretched to the viewport, and that is what
  // lets it overflow and scroll.
  m_tabScroll->setWidgetResizable(false);
  // The selector names this one area, so the rule does not reach the buttons inside it.
  m_tabScroll->setStyleSheet(QStringLiteral("QScrollArea#VerticalTabScrollArea { background: transparent; }"));
  m_tabScroll->viewport()->setAutoFillBackground(false);
  m_tabScroll->setWidget(m_tabBar);
  m_tabScroll->setFixedWidth(kColumnWidth);
  m_tabScroll->installEventFilter(this);
  layout->addWidget(m_tabScroll);

  m_viewSwitcher->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_viewSwitcher);
}

void VerticalTabWidget::addTabButton(int id, const QString& toolTip, const QString& selectedImagePath,
                                     const QString& unSelectedImagePath, const QString& disabledImagePath) {
  auto* button = new QPushButton(m_tabBar);
  button->setFixedSize(QSize(kColumnWidth, kButtonHeight));
  // Three buttons make the bar 25 + 3 * 42 = 151 pixels high. The scroll area is fitted again each
  // time, as the new button may be the first to overflow it.
  m_tabBar->setFixedHeight(m_tabBar->height() + kButtonHeight);
  fitTabScroll();
  button->setToolTip(toolTip);
  connect(button, &QPushButton::clicked, this, &VerticalTabWidget::select);
  // These five vectors must grow together, since one position is used for all of them.
  m_tabButtons.push_back(button);
  m_ids.push_back(id);
  m_selectedPixmaps.push_back(selectedImagePath);
  m_unSelectedPixmaps.push_back(unSelectedImagePath);
  m_disabledPixmaps.push_back(disabledImagePath);
}

void VerticalTabWidget::setView(MainTabView* view, int id) {
  // The view goes in before the selection moves, so a slot of tabSelected already finds it in
  // place. After a click the button is selected already, and no second signal follows.
  m_viewSwitcher->setView(view);
  setCurrentIndex(getIndex(id));
}

MainTabView* VerticalTabWidget::view() const {
  auto* view = qobject_cast<MainTabView*>(m_viewSwitcher->view());
  BOOST_ASSERT(view);
  return view;
}

QWidget* VerticalTabWidget::viewParent() const {
  return m_viewSwitcher->viewParent();
}

void VerticalTabWidget::enableTabButton(int id, bool enable) {
  const int index = getIndex(id);
  if (index >= 0) {
    m_tabButtons[static_cast<std::size_t>(index)]->setEnabled(enable);
  }
}

void VerticalTabWidget::refreshTabButtons() {
  // Passing the current position emits nothing. Before any selection it is -1, which matches no
  // button, so all of them are placed and get an unselected or disabled look.
  setCurrentIndex(m_currentIndex);
}

int VerticalTabWidget::getIndex(int id) const {
  const auto it = std::find(m_ids.begin(), m_ids.end(), id);
  const int index = it == m_ids.end() ? -1 : static_cast<int>(it - m_ids.begin());
  BOOST_ASSERT(index >= 0);
  return index;
}

void VerticalTabWidget::setCurrentIndex(int index) {
  int y = kFirstButtonTop;
  for (std::size_t i = 0; i < m_tabButtons.size(); ++i) {
    QPushButton* button = m_tabButtons[i];
    // The tops run 25, 67, 109 and so on. Placing comes first because ensureWidgetVisible below
    // scrolls to where the button is now.
    button->move(0, y);
    y += button->height();
    if (static_cast<int>(i) == index) {
      // Reselecting the current button restyles nothing and says nothing.
      if (index != m_currentIndex) {
        // Set before the signal, so a slot that answers with setView for the same tab finds it
        // current and does not trigger tabSelected again.
        m_currentIndex = index;
        m_tabScroll->ensureWidgetVisible(button, 0, 0);
        setStyleSheetOf(button, selectedStyle(m_selectedPixmaps[i]));
        emit tabSelected(m_ids[i]);
      }
    } else {
      setStyleSheetOf(button,
                      unselectedStyle(button->isEnabled() ? m_unSelectedPixmaps[i] : m_disabledPixmaps[i]));
    }
  }
}

bool VerticalTabWidget::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_tabScroll && event->type() == QEvent::Resize) {
    // Changing the width here causes another resize, but with the height unchanged it computes the
    // same width and the chain ends.
    fitTabScroll();
  }
  return QWidget::eventFilter(watched, event);
}

void VerticalTabWidget::fitTabScroll() {
  const bool scrolls = m_tabBar->height() > m_tabScroll->height();
  // Ten buttons need 25 + 420 = 445 pixels, so an area 400 high is widened by the scroll bar and
  // one 445 high is not.
  const int barWidth = scrolls ? m_tabScroll->verticalScrollBar()->sizeHint().width() : 0;
  m_tabScroll->setFixedWidth(kColumnWidth + barWidth);
}

void VerticalTabWidget::select() {
  // sender() is set only while a signal is being delivered; a direct call finds no button and does
  // nothing.
  const auto it = std::find(m_tabButtons.begin(), m_tabButtons.end(), sender());
  if (it != m_tabButtons.end()) {
    setCurrentIndex(static_cast<int>(it - m_tabButtons.begin()));
  }
}

}  // namespace vantora
