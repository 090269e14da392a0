#ifndef VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSETCONTROLLERS_HPP
#define VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSETCONTROLLERS_HPP

// The controllers of a construction set's 25 single-construction zones. One
// base, driven by a row (holder type, getter, setter, reset, field index,
// whether a drop asks about shared sub-objects), shows the slot's
// construction, sets it from a drop, resets it from the remove button and
// re-reports when that one field changes. The sixteen named classes only
// choose their row.

#include <shared_gui_components/lists/ModelObjectVectorController.hpp>

#include <roriruveru/model/idd/IddEnums.hpp>

#include <functional>
#include <optional>

namespace vantora {

struct ConstructionSlot
{
  IddObjectType holder;
  std::optional<model::ConstructionBase> (*get)(const model::ModelObject& holder);
  bool (*set)(const model::ModelObject& holder, const model::ConstructionBase& construction);
  void (*reset)(const model::ModelObject& holder);
  int fieldIndex;
  // A drop on a sub-object that several sets use asks first.
  bool asksWhenShared;
};

class ConstructionSlotController : public ModelObjectVectorController
{
  Q_OBJECT

 public:
  // Gives the shown set a copy of the shared sub-object in this zone's role,
  // re-attaches the role's zones to it and returns it; empty to stop.
  using Unshare = std::function<std::optional<model::ModelObject>(const model::ModelObject& shared)>;

  ~ConstructionSlotController() override = default;

  const ConstructionSlot& slotRow() const { return m_slot; }
  void setUnshare(Unshare unshare) { m_unshare = std::move(unshare); }
  // The attached holder, when it is alive and of the row's type.
  std::optional<model::ModelObject> holder() const;
  // The construction sets that use the sub-object.
  static int setsUsing(const model::ModelObject& subObject);

  std::vector<VTItemId> makeVector() override;
  void onRemoveItem(VTItem* item) override;
  void onReplaceItem(VTItem* currentItem, const VTItemId& replacementItemId) override;
  void onDrop(const VTItemId& itemId) override;

 protected:
  explicit ConstructionSlotController(const ConstructionSlot& slot);

  void onChangeRelationship(const model::ModelObject& modelObject, int index, Handle newHandle,
                            Handle oldHandle) override;

 private:
  // False when the modeller cancels; `holder` becomes the copy after No.
  bool confirmSharedChange(model::ModelObject& holder);

  const ConstructionSlot& m_slot;
  Unshare m_unshare;
};

// Named for the zones and the meta-object; each chooses its row.
class WallConstructionVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  WallConstructionVC();
};

class FloorConstructionVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  FloorConstructionVC();
};

class RoofConstructionVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  RoofConstructionVC();
};

class FixedWindowVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  FixedWindowVC();
};

class OperableWindowVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  OperableWindowVC();
};

class DoorVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  DoorVC();
};

class GlassDoorConstructionVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  GlassDoorConstructionVC();
};

class OverheadDoorConstructionVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  OverheadDoorConstructionVC();
};

class SkylightConstructionVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  SkylightConstructionVC();
};

class TubularDaylightDomeConstructionVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  TubularDaylightDomeConstructionVC();
};

class TubularDaylightDiffuserConstructionVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  TubularDaylightDiffuserConstructionVC();
};

class InteriorPartitionsVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  InteriorPartitionsVC();
};

class SpaceShadingVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  SpaceShadingVC();
};

class BuildingShadingVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  BuildingShadingVC();
};

class SiteShadingVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  SiteShadingVC();
};

class AdiabaticSurfaceVC : public ConstructionSlotController
{
  Q_OBJECT
 public:
  AdiabaticSurfaceVC();
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSETCONTROLLERS_HPP
