/*
 * Keeps at most one page in the stack: a selection finds the object's type in the table, builds
 * and fills a page and swaps it in, while clearing leaves the page there with its own selection
 * cleared.
 */
#include "PageTableView.hpp"

#include <QStackedWidget>

#include <algorithm>

namespace vantora {

PageTableInspectorView::PageTableInspectorView(const std::vector<InspectorPageKind>& pages, bool isIP,
                                               const model::Model& model, QWidget* parent)
  : ModelObjectInspectorView(model, false, parent), m_pages(pages), m_isIP(isIP) {}

ModelObjectInspectorView* PageTableInspectorView::currentPage() const {
  return qobject_cast<ModelObjectInspectorView*>(m_stackedWidget->widget(0));
}

void PageTableInspectorView::replaceCurrentPage(QWidget* page) {
  // widget(0) is null once the stack is empty, which ends the loop. removeWidget does not destroy
  // the widget, hence the delete; `page` must not already be in the stack.
  while (QWidget* old = m_stackedWidget->widget(0)) {
    m_stackedWidget->removeWidget(old);
    delete old;
  }
  if (page) {
    m_stackedWidget->addWidget(page);
    m_stackedWidget->setCurrentWidget(page);
  }
}

void PageTableInspectorView::onClearSelection() {
  if (auto* page = currentPage()) {
    page->clearSelection();
  }
  m_stackedWidget->setCurrentIndex(0);
}

void PageTableInspectorView::onSelectModelObject(const model::ModelObject& modelObject) {
  const auto type = modelObject.iddObjectType();
  const auto kind =
    std::find_if(m_pages.begin(), m_pages.end(), [&type](const InspectorPageKind& k) { return k.type == type; });
  // A type without a page empties the stack, so currentPage() is null again.
  if (kind == m_pages.end()) {
    replaceCurrentPage(nullptr);
    return;
  }
  ModelObjectInspectorView* page = kind->makePage(m_isIP, m_model);
  connect(this, &ModelObjectInspectorView::toggleUnitsClicked, page, &ModelObjectInspectorView::toggleUnitsClicked);
  page->selectModelObject(modelObject);
  replaceCurrentPage(page);
}

void PageTableInspectorView::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
}

}  // namespace vantora
