/*
 * Lets one construction slot of a model object be shown, filled by a drop and reset, with the slot
 * described by a row of plain function pointers. A drop travels through `onDrop`: the holder is
 * checked, then the dropped id, then a question may be asked about sub-objects shared between
 * sets, and only then is a library copy brought in and handed to the row's setter. The question
 * can swap the holder for an unshared copy, so the setter has to run on whatever holder comes out
 * of it. The constructors at the end differ only in the row they pick, which `slotOf` builds from
 * template arguments.
 */
#include "ConstructionSetControllers.hpp"

#include <shared_gui_components/DropAdditions.hpp>

#include <model_editor/DialogService.hpp>
#include <shared_gui_components/items/ModelObjectItem.hpp>

#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/idd/VT_DefaultConstructionSet_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_DefaultSubSurfaceConstructions_FieldEnums.hpp>
#include <roriruveru/model/idd/VT_DefaultSurfaceConstructions_FieldEnums.hpp>

#include <QWidget>

#include <set>

namespace vantora {

namespace {

  // Each distinct set of arguments instantiates its own function and so its own static row. The
  // row lives until the program ends, which lets a controller keep a mere reference to it. The
  // lambdas capture nothing, because only then do they convert to the plain function pointers of
  // `ConstructionSlot`; the member pointers reach them as template arguments instead.
  template <typename H, auto Get, auto Set, auto Reset, int Index, bool Asks>
  const ConstructionSlot& slotOf() {
    static const ConstructionSlot slot{
      H::iddObjectType(),
      [](const model::ModelObject& holder) -> std::optional<model::ConstructionBase> {
        // The cast relies on the holder being of type `H`; `holder()` compares the type with the
        // row before any of these three functions is called.
        return (holder.cast<H>().*Get)();
      },
      [](const model::ModelObject& holder, const model::ConstructionBase& construction) {
        // The holder arrives const, so the setter is called through a local typed object that is
        // not.
        H typed = holder.cast<H>();
        return (typed.*Set)(construction);
      },
      [](const model::ModelObject& holder) {
        H typed = holder.cast<H>();
        (typed.*Reset)();
      },
      Index, Asks};
    return slot;
  }

  using Surfaces = model::DefaultSurfaceConstructions;
  using SubSurfaces = model::DefaultSubSurfaceConstructions;
  using Set = model::DefaultConstructionSet;
  using SurfaceField = VT_DefaultSurfaceConstructionsFields;
  using SubSurfaceField = VT_DefaultSubSurfaceConstructionsFields;
  using SetField = VT_DefaultConstructionSetFields;

  // The dropped id names a construction, in a model or as the primary object
  // of a library component; nothing is copied to find out.
  bool namesConstruction(const VTItemId& itemId) {
    // An id that resolves to a model object is settled here, whatever the answer; the component
    // lookup is tried only when there is no such object.
    if (const auto object = ItemLookups::getModelObject(itemId)) {
      return object->optionalCast<model::ConstructionBase>().has_value();
    }
    if (const auto component = ItemLookups::getComponent(itemId)) {
      return component->primaryObject().optionalCast<model::ConstructionBase>().has_value();
    }
    return false;
  }

  // The number leaves out the set on screen: a sub-object used by three sets is announced as
  // shared by 2 others.
  QString sharedQuestion(int otherSets) {
    return QStringLiteral("This construction is shared by ") + QString::number(otherSets)
           + QStringLiteral(" other construction sets.\n\n")
           + QStringLiteral("Click \"Yes\" to change the construction in all construction sets.\n")
           + QStringLiteral("Click \"No\" to change it in only this construction set.\n")
           + QStringLiteral("Click \"Cancel\" to do nothing.");
  }

}  // namespace

// Only the reference is stored, so the row must outlive the controller; the static rows of
// `slotOf` do.
ConstructionSlotController::ConstructionSlotController(const ConstructionSlot& slot) : m_slot(slot) {}

std::optional<model::ModelObject> ConstructionSlotController::holder() const {
  // The order matters: the optional is tested before it is dereferenced, and a null handle, which
  // marks an object no longer in its model, is caught before the type is read. Callers treat an
  // empty result as "nothing attached" and do nothing.
  if (!m_modelObject || m_modelObject->handle().isNull() || m_modelObject->iddObjectType() != m_slot.holder) {
    return std::nullopt;
  }
  return m_modelObject;
}

int ConstructionSlotController::setsUsing(const model::ModelObject& subObject) {
  // Gathering handles in a std::set counts a construction set once even if it appears several
  // times among the sources, for instance because it uses the same sub-object in two roles.
  std::set<Handle> sets;
  for (const auto& source : subObject.sources()) {
    if (source.iddObjectType() == Set::iddObjectType()) {
      sets.insert(source.handle());
    }
  }
  return static_cast<int>(sets.size());
}

// Gives one item when the slot is filled, and an empty list when it is unset or no valid holder is
// attached.
std::vector<VTItemId> ConstructionSlotController::makeVector() {
  if (const auto h = holder()) {
    if (const auto construction = m_slot.get(*h)) {
      return {itemIdFromModelObject(*construction, false)};
    }
  }
  return {};
}

// The item is not consulted, since the slot holds at most one construction and resetting the field
// is enough to empty it.
void ConstructionSlotController::onRemoveItem(VTItem* /*item*/) {
  if (const auto h = holder()) {
    m_slot.reset(*h);
  }
}

// The setter overwrites the slot's single value, so a replacement is simply a drop and passes the
// same checks and the same question.
void ConstructionSlotController::onReplaceItem(VTItem* /*currentItem*/, const VTItemId& replacementItemId) {
  onDrop(replacementItemId);
}

// Returns true when the caller may go on writing to `holder`, which may by then be a different
// object from the one passed in.
bool ConstructionSlotController::confirmSharedChange(model::ModelObject& holder) {
  // A count of 1 is the shown set alone, so the question starts at 2. Rows with `asksWhenShared`
  // off go ahead whatever the count.
  const int sets = setsUsing(holder);
  if (!m_slot.asksWhenShared || sets <= 1) {
    return true;
  }
  // The controller's parent supplies the window for the dialog; if it is no widget, the cast gives
  // null and the dialog gets no parent.
  auto* zone = qobject_cast<QWidget*>(parent());
  const auto answer = DialogService::instance().question(
    zone ? zone->window() : nullptr, QStringLiteral("Shared Construction Set Resources"), sharedQuestion(sets - 1),
    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No);
  if (answer == QMessageBox::Yes) {
    // Yes keeps the shared sub-object as the holder, so the one write that follows shows in all
    // the sets that use it.
    return true;
  }
  // Cancel, or a box closed unanswered, leaves the model as it was.
  if (answer != QMessageBox::No || !m_unshare) {
    // No also ends here when no unshare callback was given, because writing on without a copy
    // would change the other sets too.
    return false;
  }
  const auto copy = m_unshare(holder);
  if (!copy) {
    return false;
  }
  // This writes into the caller's local holder, so `onDrop` sets the construction on the copy and
  // the other sets keep theirs.
  holder = *copy;
  return true;
}

void ConstructionSlotController::onDrop(const VTItemId& itemId) {
  // Kept as a local optional that is not const, because the shared question may replace its
  // content.
  auto h = holder();
  // Checked before the shared question: a drop that names no construction would change nothing.
  if (!h || !namesConstruction(itemId) || !confirmSharedChange(*h)) {
    return;
  }
  // Created after the question, so that a cancelled drop has brought nothing into the model. It
  // records what the next call adds, for the removal below.
  DropAdditions additions(h->model());
  const auto construction = constructionFromItemId(itemId, additions);
  // A refused construction takes its library copy back out of the model.
  if (!construction || !m_slot.set(*h, *construction)) {
    additions.removeAdded();
  }
}

void ConstructionSlotController::onChangeRelationship(const model::ModelObject& /*modelObject*/, int index,
                                                      Handle /*newHandle*/, Handle /*oldHandle*/) {
  // Other fields of the same holder report here as well; without this test, a new floor
  // construction would also refresh the wall zone.
  if (index == m_slot.fieldIndex) {
    emit itemIds(makeVector());
  }
}

// Surface rows hold their value in a sub-object that several construction sets can refer to, hence
// the final `true`. The getter, setter, reset and field must all name the same slot: a wrong field
// index would still store the drop but leave the zone unrefreshed.
WallConstructionVC::WallConstructionVC()
  : ConstructionSlotController(slotOf<Surfaces, &Surfaces::wallConstruction, &Surfaces::setWallConstruction,
                                      &Surfaces::resetWallConstruction, SurfaceField::WallConstructionName, true>()) {}

FloorConstructionVC::FloorConstructionVC()
  : ConstructionSlotController(
    slotOf<Surfaces, &Surfaces::floorConstruction, &Surfaces::setFloorConstruction,
           &Surfaces::resetFloorConstruction, SurfaceField::FloorConstructionName, true>()) {}

// Roofs and ceilings share one field, so this row serves both.
RoofConstructionVC::RoofConstructionVC()
  : ConstructionSlotController(
    slotOf<Surfaces, &Surfaces::roofCeilingConstruction, &Surfaces::setRoofCeilingConstruction,
           &Surfaces::resetRoofCeilingConstruction, SurfaceField::RoofCeilingConstructionName, true>()) {}

// From here to the tubular daylight diffuser the holder is the sub-surface object, so these
// controllers stay empty when attached to a surface one.
FixedWindowVC::FixedWindowVC()
  : ConstructionSlotController(
    slotOf<SubSurfaces, &SubSurfaces::fixedWindowConstruction, &SubSurfaces::setFixedWindowConstruction,
           &SubSurfaces::resetFixedWindowConstruction, SubSurfaceField::FixedWindowConstructionName, true>()) {}

OperableWindowVC::OperableWindowVC()
  : ConstructionSlotController(
    slotOf<SubSurfaces, &SubSurfaces::operableWindowConstruction, &SubSurfaces::setOperableWindowConstruction,
           &SubSurfaces::resetOperableWindowConstruction, SubSurfaceField::OperableWindowConstructionName, true>()) {}

DoorVC::DoorVC()
  : ConstructionSlotController(slotOf<SubSurfaces, &SubSurfaces::doorConstruction, &SubSurfaces::setDoorConstruction,
                                      &SubSurfaces::resetDoorConstruction, SubSurfaceField::DoorConstructionName,
                                      true>()) {}

GlassDoorConstructionVC::GlassDoorConstructionVC()
  : ConstructionSlotController(
    slotOf<SubSurfaces, &SubSurfaces::glassDoorConstruction, &SubSurfaces::setGlassDoorConstruction,
           &SubSurfaces::resetGlassDoorConstruction, SubSurfaceField::GlassDoorConstructionName, true>()) {}

OverheadDoorConstructionVC::OverheadDoorConstructionVC()
  : ConstructionSlotController(
    slotOf<SubSurfaces, &SubSurfaces::overheadDoorConstruction, &SubSurfaces::setOverheadDoorConstruction,
           &SubSurfaces::resetOverheadDoorConstruction, SubSurfaceField::OverheadDoorConstructionName, true>()) {}

SkylightConstructionVC::SkylightConstructionVC()
  : ConstructionSlotController(
    slotOf<SubSurfaces, &SubSurfaces::skylightConstruction, &SubSurfaces::setSkylightConstruction,
           &SubSurfaces::resetSkylightConstruction, SubSurfaceField::SkylightConstructionName, true>()) {}

TubularDaylightDomeConstructionVC::TubularDaylightDomeConstructionVC()
  : ConstructionSlotController(slotOf<SubSurfaces, &SubSurfaces::tubularDaylightDomeConstruction,
                                      &SubSurfaces::setTubularDaylightDomeConstruction,
                                      &SubSurfaces::resetTubularDaylightDomeConstruction,
                                      SubSurfaceField::TubularDaylightDomeConstructionName, true>()) {}

TubularDaylightDiffuserConstructionVC::TubularDaylightDiffuserConstructionVC()
  : ConstructionSlotController(slotOf<SubSurfaces, &SubSurfaces::tubularDaylightDiffuserConstruction,
                                      &SubSurfaces::setTubularDaylightDiffuserConstruction,
                                      &SubSurfaces::resetTubularDaylightDiffuserConstruction,
                                      SubSurfaceField::TubularDaylightDiffuserConstructionName, true>()) {}

// From here on the holder is the construction set itself, not a sub-object. The final `false`
// makes `confirmSharedChange` agree without a question, and the drop writes straight to the set.
InteriorPartitionsVC::InteriorPartitionsVC()
  : ConstructionSlotController(
    slotOf<Set, &Set::interiorPartitionConstruction, &Set::setInteriorPartitionConstruction,
           &Set::resetInteriorPartitionConstruction, SetField::InteriorPartitionConstructionName, false>()) {}

SpaceShadingVC::SpaceShadingVC()
  : ConstructionSlotController(slotOf<Set, &Set::spaceShadingConstruction, &Set::setSpaceShadingConstruction,
                                      &Set::resetSpaceShadingConstruction, SetField::SpaceShadingConstructionName,
                                      false>()) {}

BuildingShadingVC::BuildingShadingVC()
  : ConstructionSlotController(
    slotOf<Set, &Set::buildingShadingConstruction, &Set::setBuildingShadingConstruction,
           &Set::resetBuildingShadingConstruction, SetField::BuildingShadingConstructionName, false>()) {}

SiteShadingVC::SiteShadingVC()
  : ConstructionSlotController(slotOf<Set, &Set::siteShadingConstruction, &Set::setSiteShadingConstruction,
                                      &Set::resetSiteShadingConstruction, SetField::SiteShadingConstructionName,
                                      false>()) {}

AdiabaticSurfaceVC::AdiabaticSurfaceVC()
  : ConstructionSlotController(
    slotOf<Set, &Set::adiabaticSurfaceConstruction, &Set::setAdiabaticSurfaceConstruction,
           &Set::resetAdiabaticSurfaceConstruction, SetField::AdiabaticSurfaceConstructionName, false>()) {}

}  // namespace vantora
