/*
 * Stacks collapsible groups in a column and merges their signals into one set for the owner.
 * Groups get the ids 0, 1, 2 in a button group as they are added. components() walks all of them,
 * while the checked card, paging, counts and title concern group 0 alone. A group must therefore
 * be added before any paging call or setter.
 */
#include "CollapsibleComponentList.hpp"

#include "CollapsibleComponent.hpp"
#include "Component.hpp"
#include "ComponentList.hpp"

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QButtonGroup>
#include <QPainter>
#include <QStyleOption>
#include <QVBoxLayout>

namespace vantora {

CollapsibleComponentList::CollapsibleComponentList(QWidget* parent)
  : QWidget(parent), m_collapsibleComponentGroup(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("GrayWidget"));
  auto* outerLayout = new QVBoxLayout(this);
  outerLayout->setContentsMargins(0, 0, 0, 0);
  auto* inner = new QWidget(this);
  outerLayout->addWidget(inner);
  m_contentLayout = new QVBoxLayout(inner);
  m_contentLayout->setContentsMargins(0, 0, 0, 0);
  m_contentLayout->setSpacing(0);
  // The stretch goes in first and groups are appended after it, so spare height collects above
  // them.
  m_contentLayout->addStretch(10);
}

void CollapsibleComponentList::addCollapsibleComponent(CollapsibleComponent* collapsibleComponent) {
  if (collapsibleComponent == nullptr) {
    // Reports null through the program's Boost assertion handler; if that returns, the list stays
    // unchanged.
    boost::assertion_failed("collapsibleComponent", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    return;
  }
  m_contentLayout->addWidget(collapsibleComponent);
  // The id is the number of groups before this one: 0 for the first, 1 for the second.
  // firstCollapsibleComponent looks up id 0.
  m_collapsibleComponentGroup->addButton(collapsibleComponent,
                                         static_cast<int>(m_collapsibleComponentGroup->buttons().size()));
  connect(collapsibleComponent, &CollapsibleComponent::headerClicked, this, &CollapsibleComponentList::headerClicked);
  connect(collapsibleComponent, &CollapsibleComponent::componentClicked, this,
          &CollapsibleComponentList::componentClicked);
  connect(collapsibleComponent, &CollapsibleComponent::getComponentsByPage, this,
          &CollapsibleComponentList::getComponentsByPage);
  // This is the click on the group widget itself, kept apart from header and card clicks.
  connect(collapsibleComponent, &CollapsibleComponent::clicked, this,
          &CollapsibleComponentList::collapsibleComponentClicked);
}

CollapsibleComponent* CollapsibleComponentList::firstCollapsibleComponent() const {
  return qobject_cast<CollapsibleComponent*>(m_collapsibleComponentGroup->button(0));
}

// Looks in the first group only, even if a later one has a checked card. Gives null when there is
// no group, no card list or no checked card.
Component* CollapsibleComponentList::checkedComponent() const {
  CollapsibleComponent* first = firstCollapsibleComponent();
  return first == nullptr || first->componentList() == nullptr ? nullptr : first->componentList()->checkedComponent();
}

std::vector<Component*> CollapsibleComponentList::components() const {
  std::vector<Component*> result;
  for (QAbstractButton* button : m_collapsibleComponentGroup->buttons()) {
    auto* group = qobject_cast<CollapsibleComponent*>(button);
    if (group != nullptr && group->componentList() != nullptr) {
      const auto cards = group->componentList()->components();
      result.insert(result.end(), cards.begin(), cards.end());
    }
  }
  return result;
}

void CollapsibleComponentList::firstPage() {
  firstCollapsibleComponent()->firstPage();
}

void CollapsibleComponentList::setNumPages(int numPages) {
  firstCollapsibleComponent()->setNumPages(numPages);
}

void CollapsibleComponentList::setNumResults(int numResults) {
  firstCollapsibleComponent()->setNumResults(numResults);
}

void CollapsibleComponentList::setText(const QString& text) {
  firstCollapsibleComponent()->setText(text);
}

// A QWidget subclass has to draw PE_Widget itself for a style sheet background to appear.
void CollapsibleComponentList::paintEvent(QPaintEvent* /*event*/) {
  QStyleOption option;
  option.initFrom(this);
  QPainter painter(this);
  style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace vantora
