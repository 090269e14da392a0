/*
 * Fills the view with one LibraryTabWidget, without margins, and relays its remove signal as the
 * view's own, so listeners need only the view.
 */
#include "BaseObjectPaneView.hpp"

#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

#include <QVBoxLayout>

namespace vantora {

BaseInspectorView::BaseInspectorView(QWidget* /*parent*/)
  : QWidget(nullptr), m_vLayout(new QVBoxLayout()), m_libraryTabWidget(new LibraryTabWidget()) {
  setLayout(m_vLayout);
  m_vLayout->setContentsMargins(0, 0, 0, 0);
  m_vLayout->setSpacing(0);
  connect(m_libraryTabWidget, &LibraryTabWidget::removeButtonClicked, this, &BaseInspectorView::removeButtonClicked);
  m_vLayout->addWidget(m_libraryTabWidget);
}

// Ignores the unit choice; views that depend on it override this.
void BaseInspectorView::toggleUnits(bool /*displayIP*/) {}

}  // namespace vantora
