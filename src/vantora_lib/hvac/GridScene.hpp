#ifndef VANTORA_LIB_HVAC_GRIDSCENE_HPP
#define VANTORA_LIB_HVAC_GRIDSCENE_HPP

// The scene every HVAC diagram is drawn in. It says nothing itself: the
// diagram items connect their signals to these, so what a modeller does to
// an item reaches whoever listens to the scene.

#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QGraphicsScene>

#include <boost/optional.hpp>

namespace vantora {

namespace model {
  // The same optional as the sub-tab views and the right column take.
  using OptionalModelObject = boost::optional<ModelObject>;
}  // namespace model

class GridScene
  : public QGraphicsScene
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit GridScene(QObject* parent = nullptr);
  ~GridScene() override = default;

 signals:
  // An item with an object was selected (its object) or deselected (none).
  void modelObjectSelected(vantora::model::OptionalModelObject& modelObject, bool readOnly);
  // A remove button, or a node's setpoint-manager removal, was used.
  void removeModelObjectClicked(vantora::model::ModelObject& modelObject);
  // A library item was copied onto the item whose object is `contextComp`.
  void hvacComponentDropped(vantora::VTItemId itemid, vantora::model::HVACComponent& contextComp);
  // A library item was copied onto an item without an object.
  void hvacComponentDropped(vantora::VTItemId itemid);
  // A link to another system was followed.
  void innerNodeClicked(vantora::model::ModelObject& modelObject);
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_GRIDSCENE_HPP
