#ifndef SHARED_GUI_COMPONENTS_MODELOBJECTLISTVIEW_HPP
#define SHARED_GUI_COMPONENTS_MODELOBJECTLISTVIEW_HPP

// The list of a model's objects of one type, optionally after the cached
// online-library components of that type: ModelObjectListController makes
// the ids (library components, then objects, each group in descending name
// order, so the list shows objects first and in ascending order), and
// ModelObjectListView is the item list over it. The controller follows the
// application's object notices and reports again once per event-loop turn,
// however many objects of its type came or went in that turn.

#include "shared_gui_components/items/ModelObjectMetaTypes.hpp"
#include "VTItemList.hpp"
#include "VTVectorController.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <memory>
#include <optional>

namespace vantora {

namespace detail {
  class WorkspaceObject_Impl;
}

// Whether a list of `listedType` shows an HVAC component that sits inside
// another component (`inHVACComponent`) or inside zone equipment of the type
// `containingZoneHVACType`. Components inside nothing are always shown; of
// those inside something, only water-heater tanks inside a heat pump water
// heater are.
bool listsHVACComponent(const IddObjectType& listedType, bool inHVACComponent,
                        const std::optional<IddObjectType>& containingZoneHVACType);

class ModelObjectListController : public VTVectorController
{
  Q_OBJECT

 public:
  // With `isLibrary` the local library's components of the type come too.
  ModelObjectListController(const IddObjectType& iddObjectType, const model::Model& model, bool isLibrary = false);
  ~ModelObjectListController() override = default;

  IddObjectType iddObjectType() const { return m_iddObjectType; }

  std::vector<VTItemId> makeVector() override;

 private slots:
  void objectAdded(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl, vantora::IddObjectType iddObjectType,
                   vantora::UUID handle);
  void objectRemoved(std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl,
                     vantora::IddObjectType iddObjectType, vantora::UUID handle);

 private:
  void scheduleReport();
  void reportChanges();

  IddObjectType m_iddObjectType;
  model::Model m_model;
  bool m_isLibrary;
  bool m_reportPending = false;
  // The object to select after the pending report: the last one added,
  // unless an object of the type left after it.
  std::optional<UUID> m_addedHandle;
};

class ModelObjectListView : public VTItemList
{
  Q_OBJECT

 public:
  ModelObjectListView(const IddObjectType& iddObjectType, const model::Model& model, bool addScrollArea,
                      bool isLibrary, QWidget* parent = nullptr);
  ~ModelObjectListView() override = default;

  // The listed type; the default type, with the failure logged, when the
  // controller is of another kind.
  IddObjectType iddObjectType() const;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MODELOBJECTLISTVIEW_HPP
