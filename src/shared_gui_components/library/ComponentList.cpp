/*
 * Stacks cards in a column and tracks them in a button group, which answers which card is checked
 * and which came first. Cards must enter through addComponent, as it joins layout, group and
 * signals in one step.
 */
#include "ComponentList.hpp"

#include "Component.hpp"

#include <boost/assert.hpp>
#include <boost/current_function.hpp>

#include <QAbstractButton>
#include <QButtonGroup>
#include <QVBoxLayout>

namespace vantora {

ComponentList::ComponentList(QWidget* parent) : QWidget(parent), m_componentGroup(new QButtonGroup(this)) {
  setObjectName(QStringLiteral("GrayWidget"));
  setStyleSheet(QStringLiteral("QWidget#GrayWidget {"
                               " background: #E6E6E6;"
                               " border-bottom: 1px solid black;"
                               "}"));
  auto* outerLayout = new QVBoxLayout(this);
  outerLayout->setContentsMargins(0, 0, 0, 0);
  auto* inner = new QWidget(this);
  outerLayout->addWidget(inner);
  m_mainLayout = new QVBoxLayout(inner);
  m_mainLayout->setContentsMargins(0, 0, 0, 0);
  m_mainLayout->setSpacing(0);
  // Cards sit at the bottom when the list is taller than they are.
  m_mainLayout->addStretch();
}

void ComponentList::addComponent(Component* component) {
  if (component == nullptr) {
    // If the assertion handler returns, a null card is dropped and the list stays unchanged.
    boost::assertion_failed("component", BOOST_CURRENT_FUNCTION, __FILE__, __LINE__);
    return;
  }
  m_mainLayout->addWidget(component);
  // Ids count up from 0 in the order of adding; firstComponent relies on this.
  m_componentGroup->addButton(component, static_cast<int>(m_componentGroup->buttons().size()));
  // Fires for mouse clicks and also for Component::setChecked, which emits clicked itself.
  connect(component, &Component::clicked, this, &ComponentList::componentClicked);
  connect(component, &Component::clicked, this, &ComponentList::on_componentClicked);
}

std::vector<Component*> ComponentList::components() const {
  std::vector<Component*> result;
  for (QAbstractButton* button : m_componentGroup->buttons()) {
    result.push_back(qobject_cast<Component*>(button));
  }
  return result;
}

// Null when no card is checked, since qobject_cast passes null through.
Component* ComponentList::checkedComponent() const {
  return qobject_cast<Component*>(m_componentGroup->checkedButton());
}

// Null while the list is empty, because no button has id 0 yet.
Component* ComponentList::firstComponent() const {
  return qobject_cast<Component*>(m_componentGroup->button(0));
}

void ComponentList::on_componentClicked(bool /*checked*/) {}

}  // namespace vantora
