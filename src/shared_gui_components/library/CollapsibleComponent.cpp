/*
 * Joins a header and a card list into one group that opens and closes. Clicks and page requests
 * from the two are passed on as the group's own signals, while calls for the title, the page and
 * the counts go down to the header. The header's checked state goes with the list's visibility,
 * and on_headerClicked keeps the two in step.
 */
#include "CollapsibleComponent.hpp"

#include "CollapsibleComponentHeader.hpp"
#include "ComponentList.hpp"

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace vantora {

CollapsibleComponent::CollapsibleComponent(CollapsibleComponentHeader* collapsibleComponentHeader,
                                           ComponentList* componentList, QWidget* parent)
  : QAbstractButton(parent), m_collapsibleComponentHeader(collapsibleComponentHeader), m_componentList(componentList) {
  setObjectName(QStringLiteral("CollapsibleComponent"));
  // A null part is reported first; if the assertion handler returns, the rest of the constructor
  // leaves that part out.
  if (m_collapsibleComponentHeader == nullptr) {
    boost::assertion_failed("m_collapsibleComponentHeader", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
  }
  if (m_componentList == nullptr) {
    boost::assertion_failed("m_componentList", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
  }
  m_mainLayout = new QVBoxLayout(this);
  m_mainLayout->setSpacing(0);
  m_mainLayout->setContentsMargins(0, 0, 0, 0);
  if (m_collapsibleComponentHeader != nullptr) {
    m_mainLayout->addWidget(m_collapsibleComponentHeader);
    // The click is passed on before on_headerClicked shows or hides the list, since Qt calls slots
    // in connection order.
    connect(m_collapsibleComponentHeader, &CollapsibleComponentHeader::clicked, this,
            &CollapsibleComponent::headerClicked);
    connect(m_collapsibleComponentHeader, &CollapsibleComponentHeader::clicked, this,
            &CollapsibleComponent::on_headerClicked);
    connect(m_collapsibleComponentHeader, &CollapsibleComponentHeader::getComponentsByPage, this,
            &CollapsibleComponent::getComponentsByPage);
  }
  if (m_componentList != nullptr) {
    m_mainLayout->addWidget(m_componentList);
    connect(m_componentList, &ComponentList::componentClicked, this, &CollapsibleComponent::componentClicked);
  }
  m_mainLayout->addStretch();
}

void CollapsibleComponent::on_headerClicked(bool checked) {
  if (m_collapsibleComponentHeader != nullptr) {
    // Needed when code rather than a click opens the group, as setTid does after a search.
    m_collapsibleComponentHeader->setChecked(checked);
  }
  if (m_componentList != nullptr) {
    m_componentList->setVisible(checked);
  }
}

// This and the three setters below need a non-null header.
void CollapsibleComponent::firstPage() {
  m_collapsibleComponentHeader->firstPage();
}

void CollapsibleComponent::setNumPages(int numPages) {
  m_collapsibleComponentHeader->setNumPages(numPages);
}

void CollapsibleComponent::setNumResults(int numResults) {
  m_collapsibleComponentHeader->setNumResults(numResults);
}

void CollapsibleComponent::setText(const QString& text) {
  m_collapsibleComponentHeader->setText(text);
}

// QAbstractButton leaves painting to its subclasses; this draws only the style's widget
// background, and the child widgets draw themselves.
void CollapsibleComponent::paintEvent(QPaintEvent* /*event*/) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace vantora
