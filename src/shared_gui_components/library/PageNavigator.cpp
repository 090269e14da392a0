/*
 * Keeps a window of numbered buttons that slides over the pages and turns clicks into requests for
 * a 0-based page. A button's text is the only record of its page, the checked button of the group
 * marks the current one, and a button's id is merely its place in the window. The arrow handlers
 * move the check within the window or, at its edge, relabel the buttons under it. Checking a
 * button from code does not raise buttonClicked, so these handlers emit getComponentsByPage
 * themselves.
 */
#include "PageNavigator.hpp"

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QPushButton>

#include <algorithm>

namespace vantora {

namespace {

  // The window of numbered buttons never grows beyond this.
  constexpr int kMaxPagesListed = 5;

  // The arrows are not checkable and stay out of the button group, so pressing one leaves the
  // check on a numbered button.
  QPushButton* arrowButton(const char* icon, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setIcon(QIcon(QString::fromLatin1(icon)));
    button->setFixedSize(40, 20);
    button->setCheckable(false);
    return button;
  }

}  // namespace

// Both counts must be set before createLayout(), whose last step builds the buttons. With 3 pages
// and 5 to be listed, the window has three.
PageNavigator::PageNavigator(int numPages, int numPagesListed, QWidget* parent)
  : QWidget(parent), m_numPagesListed(std::min(numPagesListed, numPages)), m_numPages(numPages),
    m_buttonGroup(new QButtonGroup(this)) {
  m_buttonGroup->setExclusive(true);
  createLayout();
}

void PageNavigator::createLayout() {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(2);

  QPushButton* first = arrowButton(":/images/fast_reverse.png", this);
  first->setToolTip(tr("First page"));
  QPushButton* previous = arrowButton(":/images/reverse.png", this);
  previous->setToolTip(tr("Previous page"));
  QPushButton* next = arrowButton(":/images/forward.png", this);
  next->setToolTip(tr("Next page"));
  QPushButton* last = arrowButton(":/images/fast_forward.png", this);
  last->setToolTip(tr("Last page"));
  connect(first, &QPushButton::clicked, this, &PageNavigator::on_firstPage);
  connect(previous, &QPushButton::clicked, this, &PageNavigator::on_previousPage);
  connect(next, &QPushButton::clicked, this, &PageNavigator::on_nextPage);
  connect(last, &QPushButton::clicked, this, &PageNavigator::on_lastPage);

  // A layout of their own keeps the numbered buttons between the arrows however often they are
  // rebuilt.
  m_buttonLayout = new QHBoxLayout();
  m_buttonLayout->setContentsMargins(0, 0, 0, 0);
  m_buttonLayout->setSpacing(2);

  layout->addWidget(first);
  layout->addWidget(previous);
  layout->addLayout(m_buttonLayout);
  layout->addWidget(next);
  layout->addWidget(last);

  connect(m_buttonGroup, &QButtonGroup::buttonClicked, this, &PageNavigator::on_buttonClicked);
  makeNumberedButtons();
}

// Gives 0 for no button, which matches no page because labels count from 1.
int PageNavigator::pageNumber(const QAbstractButton* button) {
  return button == nullptr ? 0 : button->text().toInt();
}

// Rebuilds only when the size of the window changes, and emits nothing. Going from 8 pages to 6
// keeps the five buttons with their labels and check; firstPage() then takes them back to 1.
void PageNavigator::setNumPages(int numPages) {
  m_numPagesListed = std::min(numPages, kMaxPagesListed);
  m_numPages = numPages;
  if (m_buttonGroup->buttons().size() != m_numPagesListed) {
    makeNumberedButtons();
  }
}

void PageNavigator::firstPage() {
  on_firstPage(true);
}

void PageNavigator::makeNumberedButtons() {
  // buttons() returns a list by value, so the loop can take buttons out of the group as it goes.
  for (QAbstractButton* button : m_buttonGroup->buttons()) {
    m_buttonGroup->removeButton(button);
    delete button;
  }
  for (int i = 0; i < m_numPagesListed; ++i) {
    auto* button = new QPushButton(QString::number(i + 1), this);
    button->setFixedSize(40, 20);
    button->setCheckable(true);
    m_buttonLayout->addWidget(button);
    // Ids run from 0 without gaps, since the handlers reach a neighbour by adding or subtracting
    // 1.
    m_buttonGroup->addButton(button, i);
  }
  if (QAbstractButton* first = m_buttonGroup->button(0)) {
    first->setChecked(true);
  }
  if (m_numPagesListed != m_buttonGroup->buttons().size()) {
    boost::assertion_failed("m_numPagesListed == m_buttonGroup->buttons().size()", BOOST_CURRENT_FUNCTION, __FILE__,
                            __LINE__);
  }
}

// Relabels in place, so the check keeps its position but stands for another page: from 4, five
// buttons read 4 to 8.
void PageNavigator::setButtonPageNumbers(int lowestPageNum) {
  if (!(lowestPageNum > 0 && lowestPageNum <= m_numPages)) {
    boost::assertion_failed("lowestPageNum > 0 && lowestPageNum <= m_numPages", BOOST_CURRENT_FUNCTION, __FILE__,
                            __LINE__);
  }
  for (int i = 0; i < m_numPagesListed; ++i) {
    if (QAbstractButton* button = m_buttonGroup->button(i)) {
      button->setText(QString::number(lowestPageNum + i));
    }
  }
}

void PageNavigator::on_buttonClicked(QAbstractButton* button) {
  emit getComponentsByPage(pageNumber(button) - 1);
}

void PageNavigator::on_firstPage(bool /*checked*/) {
  QAbstractButton* first = m_buttonGroup->button(0);
  // Nothing is asked for again when page 1 is already the checked one.
  if (m_numPagesListed == 0 || first == nullptr || pageNumber(m_buttonGroup->checkedButton()) == 1) {
    return;
  }
  first->setChecked(true);
  if (pageNumber(first) != 1) {
    setButtonPageNumbers(1);
  }
  emit getComponentsByPage(0);
}

void PageNavigator::on_lastPage(bool /*checked*/) {
  QAbstractButton* last = m_buttonGroup->button(m_numPagesListed - 1);
  if (m_numPagesListed == 0 || last == nullptr || pageNumber(m_buttonGroup->checkedButton()) == m_numPages) {
    return;
  }
  last->setChecked(true);
  if (pageNumber(last) != m_numPages) {
    // Puts the last page on the last button: 12 pages in a window of five start at 12 - 5 + 1 = 8
    // and read 8 to 12.
    setButtonPageNumbers(m_numPages - m_numPagesListed + 1);
  }
  emit getComponentsByPage(m_numPages - 1);
}

void PageNavigator::on_nextPage(bool /*checked*/) {
  if (m_numPagesListed == 0) {
    return;
  }
  QAbstractButton* checked = m_buttonGroup->checkedButton();
  // With nothing checked, -1 makes the step below land on button 0.
  const int checkedId = checked == nullptr ? -1 : m_buttonGroup->id(checked);
  if (checkedId == m_numPagesListed - 1) {
    if (pageNumber(checked) < m_numPages) {
      // At the right edge the window slides by one and the check stays put: 1 to 5 becomes 2 to 6,
      // the checked button now reads 6, and index 5 is requested.
      setButtonPageNumbers(pageNumber(m_buttonGroup->button(1)));
      emit getComponentsByPage(pageNumber(checked) - 1);
    }
    return;
  }
  QAbstractButton* next = m_buttonGroup->button(checkedId + 1);
  next->setChecked(true);
  emit getComponentsByPage(pageNumber(next) - 1);
}

void PageNavigator::on_previousPage(bool /*checked*/) {
  if (m_numPagesListed == 0) {
    return;
  }
  QAbstractButton* checked = m_buttonGroup->checkedButton();
  if (checked == nullptr) {
    boost::assertion_failed("false", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    return;
  }
  const int checkedId = m_buttonGroup->id(checked);
  if (checkedId == 0) {
    if (pageNumber(checked) >= 2) {
      // The mirror case at the left edge: a checked 4 is relabelled 3, so index 2 is requested.
      setButtonPageNumbers(pageNumber(checked) - 1);
      emit getComponentsByPage(pageNumber(checked) - 1);
    }
    return;
  }
  QAbstractButton* previous = m_buttonGroup->button(checkedId - 1);
  previous->setChecked(true);
  emit getComponentsByPage(pageNumber(previous) - 1);
}

}  // namespace vantora
