#ifndef SHARED_GUI_COMPONENTS_MODELOBJECTPANEVIEW_HPP
#define SHARED_GUI_COMPONENTS_MODELOBJECTPANEVIEW_HPP

// The base of the inspectors of model objects. It keeps the inspected object
// by handle, relays each of its changes as onChange(), and asks the subclass
// to show it. The inspector is no SDK observer: it ends its one connection
// to the object's change signal itself, on every new selection, on clearing
// and in its destructor.

#include "VTObjectPaneView.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>

#include <boost/optional.hpp>

#include <QMetaType>

#include <set>

namespace vantora {

class ModelObjectInspectorView : public VTInspectorView
{
  Q_OBJECT

 public:
  ModelObjectInspectorView(const model::Model& model, bool addScrollArea, QWidget* parent = nullptr);
  ~ModelObjectInspectorView() override;

  boost::optional<model::ModelObject> modelObject() const { return m_modelObject; }

  // An inspector showing a grid of several selected objects answers true and
  // those objects, so that the sub-tab's buttons act on all of them.
  virtual bool supportsMultipleObjectSelection() const;
  virtual std::set<model::ModelObject> selectedObjects() const;

 signals:
  // The unit system to show; true means IP. Reaches toggleUnits.
  void toggleUnitsClicked(bool displayIP);
  void itemSelected(vantora::VTItem* item);
  void selectionCleared();
  void itemsRequested();
  // Declared again beside VTInspectorView's: the model sub-tab listens to this one.
  void dropZoneItemClicked(vantora::VTItem* item);
  // Fires during the SDK call that changed the inspected object.
  void onChange();

 public slots:
  void selectModelObject(const vantora::model::ModelObject& modelObject);

 protected slots:
  virtual void toggleUnits(bool displayIP);

 protected:
  void onSelectItem(VTItem* item) override;
  void onClearSelection() override;
  virtual void onSelectModelObject(const model::ModelObject& modelObject) = 0;

  model::Model m_model;

 private:
  void stopWatching();

  boost::optional<model::ModelObject> m_modelObject;
};

}  // namespace vantora

// The argument type of selectModelObject; copy, equality and ordering are the SDK's.
Q_DECLARE_METATYPE(vantora::model::ModelObject)

#endif  // SHARED_GUI_COMPONENTS_MODELOBJECTPANEVIEW_HPP
