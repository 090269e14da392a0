/*
 * Wraps the geometry editor in a plain layout and hands that view to a controller, so that the
 * editor lives and dies with its sub-tab.
 */
#include "GeometryEditorController.hpp"

#include "EditorWebView.hpp"

#include <QVBoxLayout>

namespace vantora {

GeometryEditorView::GeometryEditorView(bool isIP, const model::Model& model, QWidget* parent)
  : QWidget(parent), m_editorWebView(new EditorWebView(isIP, model, this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_editorWebView);
}

GeometryEditorController::GeometryEditorController(bool isIP, const model::Model& model)
  : m_view(new GeometryEditorView(isIP, model)) {
  adoptQObject(m_view);
}

}  // namespace vantora
