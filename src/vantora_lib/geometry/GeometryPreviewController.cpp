/*
 * Wraps the 3-D preview in a plain layout and hands that view to a controller, so that dropping
 * the controller ends the preview too.
 */
#include "GeometryPreviewController.hpp"

#include "PreviewWebView.hpp"

#include <QVBoxLayout>

namespace vantora {

GeometryPreviewView::GeometryPreviewView(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent), m_previewWebView(new PreviewWebView(isIP, model, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_previewWebView);
}

GeometryPreviewController::GeometryPreviewController(bool isIP, const model::Model& model)
  : m_view(new GeometryPreviewView(isIP, model)) {
  adoptQObject(m_view);
}

}  // namespace vantora
