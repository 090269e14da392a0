#ifndef SHARED_GUI_COMPONENTS_MODELSUBTABVIEW_HPP
#define SHARED_GUI_COMPONENTS_MODELSUBTABVIEW_HPP

// The sub-tab page of model objects: its inspector is a model-object
// inspector, and a click on a drop-zone item inside that inspector becomes
// dropZoneItemSelected, which says whether the item is read-only (shows a
// defaulted value).

#include "SubTabView.hpp"

#include <roriruveru/model/core/ModelObject.hpp>

#include <boost/optional.hpp>

namespace vantora {

namespace model {
  using OptionalModelObject = boost::optional<ModelObject>;
}

class ModelObjectInspectorView;

class ModelSubTabView : public SubTabView
{
  Q_OBJECT

 public:
  ModelSubTabView(VTItemSelector* itemSelector, ModelObjectInspectorView* modelObjectInspectorView,
                  bool gridSubTabLayout = false, QWidget* parent = nullptr);
  ~ModelSubTabView() override = default;

  ModelObjectInspectorView* modelObjectInspectorView() const { return m_modelObjectInspectorView; }

 signals:
  // Emitted by subclasses and connected by the main tab's controller.
  void modelObjectSelected(vantora::model::OptionalModelObject& modelObject, bool readOnly);
  void dropZoneItemSelected(vantora::VTItem* item, bool readOnly);
  // Declared again beside SubTabView's: the inspector's model-object clicks arrive here.
  void dropZoneItemClicked(vantora::VTItem* item);
  void toggleUnitsClicked(bool displayIP);

 protected slots:
  // Nothing without a current document.
  void onDropZoneItemClicked(vantora::VTItem* item) override;

 private:
  ModelObjectInspectorView* m_modelObjectInspectorView;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MODELSUBTABVIEW_HPP
