/*
 * Builds one row per plant loop and passes clicks on as requests. layoutModelObject stores the
 * component and layoutView makes the rows from the model. A clicked row emits its loop, the view
 * adds the component and emits its own signal, and the row then has the view rebuilt, so the boxes
 * show what the model holds after the receivers ran.
 */
#include "LoopChooserView.hpp"

#include "ChooserColumn.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace vantora {

LoopChooserItem::LoopChooserItem(const model::Loop& loop, LoopChooserView* parent)
  : QWidget(parent), m_checkBox(new QCheckBox()), m_loopChooserView(parent), m_loop(loop) {
  auto* layout = new QHBoxLayout();
  setLayout(layout);
  m_checkBox->setText(toQString(loop.nameString()));
  layout->addWidget(m_checkBox);

  connect(m_checkBox, &QCheckBox::clicked, this, &LoopChooserItem::sendClickedSignal);
  connect(this, &LoopChooserItem::addToLoopClicked, m_loopChooserView, &LoopChooserView::onAddToLoopClicked);
  connect(this, &LoopChooserItem::removeFromLoopClicked, m_loopChooserView,
          &LoopChooserView::onRemoveFromLoopClicked);
}

void LoopChooserItem::setChecked(bool checked) {
  m_checkBox->setChecked(checked);
}

void LoopChooserItem::sendClickedSignal(bool checked) {
  if (checked) {
    emit addToLoopClicked(m_loop);
  } else {
    emit removeFromLoopClicked(m_loop);
  }
  // This comes after the signal so that directly connected receivers have already changed the
  // model. If they refused, the new row's box goes back to the loop the model reports.
  m_loopChooserView->layoutView();
}

LoopChooserView::LoopChooserView(QWidget* parent) : QWidget(parent), m_vLayout(makeChooserColumn(*this)) {}

void LoopChooserView::layoutModelObject(boost::optional<model::ModelObject>& modelObject) {
  // Cleared first, so an object that is no HVAC component leaves a blank page instead of the
  // previous component's loops.
  m_component = boost::none;
  if (modelObject) {
    if (auto component = modelObject->optionalCast<model::HVACComponent>()) {
      m_component = *component;
    }
  }
  layoutView();
}

void LoopChooserView::layoutView() {
  // Repainting is held back until the new rows stand, so the half-built column is not seen.
  setUpdatesEnabled(false);
  retireChooserRows(*m_vLayout);
  // These are only pointers to the rows just retired; the search for the checked loop must not
  // meet them.
  m_loopChooserItems.clear();

  // A component removed from the model since leaves the page blank.
  if (m_component && !m_component->handle().isNull()) {
    auto* header = new QLabel(toQString(m_component->iddObject().name()));
    header->setObjectName("IGHeader");
    m_vLayout->addWidget(header);

    for (const auto& loop : m_component->model().getConcreteModelObjects<model::PlantLoop>()) {
      auto* item = new LoopChooserItem(loop, this);
      m_loopChooserItems.push_back(item);
      m_vLayout->addWidget(item);
      item->setChecked(false);
    }
    m_vLayout->addStretch();

    // By handle: two loops may share a name.
    if (const auto plantLoop = m_component->plantLoop()) {
      for (LoopChooserItem* item : m_loopChooserItems) {
        if (item->loop().handle() == plantLoop->handle()) {
          item->setChecked(true);
          break;
        }
      }
    }
  }

  showChooserRows(*m_vLayout);
  setUpdatesEnabled(true);
}

bool LoopChooserView::canRequest(const model::Loop& loop) const {
  return m_component && !m_component->handle().isNull() && !loop.handle().isNull();
}

void LoopChooserView::onAddToLoopClicked(model::Loop& loop) {
  if (canRequest(loop)) {
    emit addToLoopClicked(loop, m_component);
  }
}

void LoopChooserView::onRemoveFromLoopClicked(model::Loop& loop) {
  if (canRequest(loop)) {
    emit removeFromLoopClicked(loop, m_component);
  }
}

}  // namespace vantora
