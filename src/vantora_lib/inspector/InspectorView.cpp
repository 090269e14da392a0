#include "InspectorView.hpp"

#include <vantora_lib/hvac/BaseInspectorView.hpp>

#include <QPointer>
#include <QVBoxLayout>

#include <utility>

namespace vantora {

InspectorView::InspectorView(QWidget* parent) : QWidget(parent), m_vLayout(new QVBoxLayout()) {
  m_vLayout->setContentsMargins(0, 0, 0, 0);
  m_vLayout->setSpacing(0);
  setLayout(m_vLayout);
}

void InspectorView::update() {
  if (m_currentView != nullptr) {
    m_currentView->update();
  }
}

void InspectorView::relay(const std::function<void()>& emitSignal) {
  // A receiver may close the column, and this view with it.
  const QPointer<InspectorView> self(this);
  ++m_relaying;
  emitSignal();
  if (self) {
    --m_relaying;
  }
}

void InspectorView::toggleUnits(bool /*displayIP*/) {}

void InspectorView::layoutModelObject(model::OptionalModelObject& modelObject, bool readOnly, bool displayIP) {
  QWidget* parent = parentWidget();
  // The old view goes and the new one comes in one repaint.
  if (parent != nullptr) {
    parent->setUpdatesEnabled(false);
  }

  if (m_currentView != nullptr) {
    BaseInspectorView* old = std::exchange(m_currentView, nullptr);
    if (m_relaying > 0) {
      // The removal notice or the remove click that led here is still running
      // in the old view: it leaves the page now and goes once that is over.
      disconnect(old, nullptr, this, nullptr);
      disconnect(this, nullptr, old, nullptr);
      m_vLayout->removeWidget(old);
      old->hide();
      old->deleteLater();
    } else {
      delete old;
    }
  }

  auto* view = new GenericInspectorView();
  m_currentView = view;
  connect(this, &InspectorView::toggleUnitsClicked, view, &BaseInspectorView::toggleUnitsClicked);
  if (modelObject) {
    view->layoutModelObject(*modelObject, readOnly, displayIP);
  }
  m_vLayout->addWidget(view);

  view->show();
  connect(view, &BaseInspectorView::removeButtonClicked, this,
          [this](bool checked) { relay([this, checked] { emit removeButtonClicked(checked); }); });
  connect(view, &BaseInspectorView::workspaceObjectRemoved, this,
          [this] { relay([this] { emit workspaceObjectRemoved(); }); });

  if (parent != nullptr) {
    parent->setUpdatesEnabled(true);
  }
}

}  // namespace vantora
