#include "ObjectPaneView.hpp"

#include "ObjectPaneRows.hpp"

#include <vantora_lib/objectpane/GenericPaneView.hpp>

#include <QEnterEvent>
#include <QPointer>
#include <QScopeGuard>
#include <QVBoxLayout>

#include <memory>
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

void InspectorView::toggleUnits(bool /*displayIP*/) {}

void InspectorView::enterEvent(QEnterEvent* event) {
  m_mouseOverInspectorView = true;
  QWidget::enterEvent(event);
}

void InspectorView::leaveEvent(QEvent* event) {
  m_mouseOverInspectorView = false;
  QWidget::leaveEvent(event);
}

void InspectorView::layoutModelObject(model::OptionalModelObject& modelObject, bool readOnly, bool displayIP) {
  // The old view goes and the new one comes in one repaint.
  const QPointer<QWidget> parent = parentWidget();
  if (parent) {
    parent->setUpdatesEnabled(false);
  }
  const auto updatesOn = qScopeGuard([parent] {
    if (parent) {
      parent->setUpdatesEnabled(true);
    }
  });

  const InspectorRow* row = modelObject ? findInspectorRow(*modelObject) : nullptr;
  model::ModelObject* object = modelObject ? &*modelObject : nullptr;
  if (row != nullptr && row->hidesFanSchedule) {
    withFanScheduleHidden(*modelObject, [&] { showView(row, object, readOnly, displayIP); });
  } else {
    showView(row, object, readOnly, displayIP);
  }

  if (m_currentView != nullptr) {
    m_currentView->show();
    connect(m_currentView, &BaseInspectorView::removeButtonClicked, this, &InspectorView::removeButtonClicked);
    connect(m_currentView, &BaseInspectorView::workspaceObjectRemoved, this, &InspectorView::workspaceObjectRemoved);
  }
}

void InspectorView::showView(const InspectorRow* row, model::ModelObject* object, bool readOnly, bool displayIP) {
  retireCurrentView();

  std::unique_ptr<BaseInspectorView> view(row != nullptr ? row->makeView() : new GenericInspectorView());
  if (row == nullptr || row->hearsUnits) {
    connect(this, &InspectorView::toggleUnitsClicked, view.get(), &BaseInspectorView::toggleUnitsClicked);
  }
  const bool relays = row != nullptr && row->relay != nullptr;
  if (relays && row->relayTime == InspectorRow::RelayTime::BeforeLayout) {
    row->relay(*view, *this);
  }
  if (row != nullptr && row->laysOut && object != nullptr) {
    view->layoutModelObject(*object, readOnly, displayIP);
  }
  m_vLayout->addWidget(view.get());
  m_currentView = view.release();
  if (relays && row->relayTime == InspectorRow::RelayTime::AfterLayout) {
    row->relay(*m_currentView, *this);
  }
}

void InspectorView::retireCurrentView() {
  if (m_currentView == nullptr) {
    return;
  }
  // The request that led here may still be running inside the old view (its
  // remove button, a chooser click, its editor's removal notice): it falls
  // silent and leaves the page now, and goes once control is back in the
  // event loop. Without a parent it outlives this inspector safely too.
  BaseInspectorView* old = std::exchange(m_currentView, nullptr);
  disconnect(old, nullptr, this, nullptr);
  disconnect(this, nullptr, old, nullptr);
  m_vLayout->removeWidget(old);
  old->hide();
  old->setParent(nullptr);
  old->deleteLater();
}

}  // namespace vantora
