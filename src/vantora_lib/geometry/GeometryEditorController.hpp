#ifndef VANTORA_LIB_GEOMETRY_GEOMETRYEDITORCONTROLLER_HPP
#define VANTORA_LIB_GEOMETRY_GEOMETRYEDITORCONTROLLER_HPP

// The "Editor" sub-tab of the Geometry tab: the geometry editor, alive while
// the sub-tab is shown; leaving it destroys the editor, which then asks about
// unmerged changes and writes the floor plan.

#include <shared_gui_components/VTQObjectController.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <QPointer>
#include <QWidget>

namespace vantora {

class EditorWebView;

class GeometryEditorView : public QWidget
{
  Q_OBJECT

 public:
  GeometryEditorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~GeometryEditorView() override = default;

  EditorWebView* editorWebView() const { return m_editorWebView; }

 private:
  EditorWebView* m_editorWebView;
};

class GeometryEditorController : public VTQObjectController
{
  Q_OBJECT

 public:
  GeometryEditorController(bool isIP, const model::Model& model);
  ~GeometryEditorController() override = default;

  // Owned by the controller; null once deleted elsewhere.
  GeometryEditorView* view() const { return m_view; }

 private:
  QPointer<GeometryEditorView> m_view;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_GEOMETRYEDITORCONTROLLER_HPP
