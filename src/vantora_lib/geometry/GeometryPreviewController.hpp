#ifndef VANTORA_LIB_GEOMETRY_GEOMETRYPREVIEWCONTROLLER_HPP
#define VANTORA_LIB_GEOMETRY_GEOMETRYPREVIEWCONTROLLER_HPP

// The "3D View" sub-tab of the Geometry tab: a fresh 3-D preview of the model
// for every visit.

#include <shared_gui_components/VTQObjectController.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <QPointer>
#include <QWidget>

namespace vantora {

class PreviewWebView;

class GeometryPreviewView : public QWidget
{
  Q_OBJECT

 public:
  GeometryPreviewView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~GeometryPreviewView() override = default;

  PreviewWebView* previewWebView() const { return m_previewWebView; }

 private:
  PreviewWebView* m_previewWebView;
};

class GeometryPreviewController : public VTQObjectController
{
  Q_OBJECT

 public:
  GeometryPreviewController(bool isIP, const model::Model& model);
  ~GeometryPreviewController() override = default;

  // Owned by the controller; null once deleted elsewhere.
  GeometryPreviewView* view() const { return m_view; }

 private:
  QPointer<GeometryPreviewView> m_view;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_GEOMETRYPREVIEWCONTROLLER_HPP
