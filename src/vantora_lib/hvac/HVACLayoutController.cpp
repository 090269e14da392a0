/*
 * Builds the drawing for the system the tab controller has made current and answers the signals of
 * that drawing. updateLater() sets a flag and posts update(), so a scene is normally replaced from
 * the event loop and not inside the call that asked for it. A drop runs through place(), and what
 * it brought into the model is taken back when the place is refused. A removal first tries to take
 * the object off the shown loop alone, and only then out of the model. Navigation hands a handle
 * to the tab controller, which later replaces this whole controller by one for the new system.
 */
#include "HVACLayoutController.hpp"

#include "HVACSystemsController.hpp"
#include "HVACSystemsView.hpp"
#include "LoopScene.hpp"
#include "ServiceWaterScenes.hpp"

#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <shared_gui_components/DropAdditions.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/core/Component.hpp>
#include <roriruveru/model/core/ComponentData.hpp>
#include <roriruveru/model/hvac/Node.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/Splitter.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/hvac/WaterToAirComponent.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/model/hvac/ZoneHVACComponent.hpp>
#include <roriruveru/model/loads/WaterUseEquipment.hpp>
#include <roriruveru/model/loads/WaterUseEquipmentDefinition.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <string>
#include <vector>

namespace vantora {

namespace {

  const std::string kChannel = "vantora.vantora_lib.HVACLayoutController";
  const QString kNotAllowed = QStringLiteral("The selected component is not allowed at this location.");

  // Null when there is no application object or no current document, so callers need a single test
  // for both.
  std::shared_ptr<VTDocument> currentDocument() {
    auto* application = VTAppBase::instance();
    return application ? application->currentDocument() : nullptr;
  }

  void logFailure(const char* what, const std::exception& e) {
    logFree(Error, kChannel, std::string(what) + " failed: " + e.what());
  }

  // A zone unit is asked for first; the other kind of container counts only when there is none. An
  // empty result means the component stands on its own.
  std::optional<model::HVACComponent> unitOf(const model::HVACComponent& component) {
    if (auto unit = component.containingZoneHVACComponent()) {
      return *unit;
    }
    return component.containingHVACComponent();
  }

  bool isPartOfUnit(const model::HVACComponent& component) {
    return unitOf(component).has_value();
  }

  QString quoted(const model::ModelObject& object) {
    return QStringLiteral("\"%1\"").arg(QString::fromStdString(object.nameString()));
  }

  // Why the model kept an object that was asked to leave.
  QString whyItStays(const model::ModelObject& object) {
    // The unit is tested before isRemovable(), so a part that fails both tests is explained by the
    // unit that holds it, which is what the modeller can act on.
    if (auto component = object.optionalCast<model::HVACComponent>()) {
      if (auto unit = unitOf(*component)) {
        // One arg() call fills both %1 markers: for a unit named FC the text reads: It is part of
        // "FC", which cannot do without it; it leaves with "FC".
        return HVACLayoutController::tr("It is part of %1, which cannot do without it; it leaves with %1.")
          .arg(quoted(*unit));
      }
      if (!component->isRemovable()) {
        return HVACLayoutController::tr("The loop is made of it.");
      }
    }
    return HVACLayoutController::tr("Another object of the model needs it.");
  }

  // Places `object` at the drop context `comp`; false when it may not go there.
  bool place(model::ModelObject& object, model::HVACComponent& comp) {
    // The dropped object's type decides first. An HVAC component can go to a node or a splitter
    // and is refused anywhere else, without reaching the water use branch below; other objects
    // need a water use connections object as target.
    if (auto component = object.optionalCast<model::HVACComponent>()) {
      if (auto node = comp.optionalCast<model::Node>()) {
        // A zone is an HVAC component too, so it has to be picked out before the general
        // addToNode() call to go in through multiAddToNode().
        if (auto zone = component->optionalCast<model::ThermalZone>()) {
          return zone->multiAddToNode(*node);
        }
        return component->addToNode(*node);
      }
      if (auto splitter = comp.optionalCast<model::Splitter>()) {
        if (auto plant = splitter->plantLoop()) {
          // The splitter's own side of the plant loop decides the side of the new branch: a drop
          // on the supply splitter adds a supply branch, one on the demand splitter a demand
          // branch.
          if (plant->supplyComponent(splitter->handle())) {
            return plant->addSupplyBranchForComponent(*component);
          }
          if (plant->demandComponent(splitter->handle())) {
            return plant->addDemandBranchForComponent(*component, false);
          }
          return false;
        }
        // On an air loop the splitter takes thermal zones only; any other component falls through
        // to the refusal below.
        if (auto air = splitter->airLoopHVAC()) {
          if (auto zone = component->optionalCast<model::ThermalZone>()) {
            return air->multiAddBranchForZone(*zone);
          }
        }
      }
      return false;
    }
    auto connections = comp.optionalCast<model::WaterUseConnections>();
    if (!connections) {
      return false;
    }
    if (auto equipment = object.optionalCast<model::WaterUseEquipment>()) {
      return connections->addWaterUseEquipment(*equipment);
    }
    if (auto definition = object.optionalCast<model::WaterUseEquipmentDefinition>()) {
      // A definition cannot be connected itself, so an equipment object is made from it first.
      // That object already exists when the connection is tried, and this function does not remove
      // it on a refusal; undoing is left to the caller.
      model::WaterUseEquipment equipment(*definition);
      equipment.resetFlowRateFractionSchedule();
      return connections->addWaterUseEquipment(equipment);
    }
    return false;
  }

}  // namespace

HVACLayoutController::HVACLayoutController(HVACSystemsController* hvacSystemsController)
  : m_hvacGraphicsView(new HVACGraphicsView()), m_hvacSystemsController(hvacSystemsController) {
  // The buttons belong to the tab's toolbar and are there before and after this page. With the
  // graphics view as receiver, Qt drops both connections when the view is deleted, so buttons do
  // not keep zooming an old page.
  if (m_hvacSystemsController) {
    if (HVACSystemsView* page = m_hvacSystemsController->hvacSystemsView()) {
      HVACToolbarView* toolbar = page->hvacToolbarView;
      connect(toolbar->zoomOutButton, &QPushButton::clicked, m_hvacGraphicsView.data(), &HVACGraphicsView::zoomOut);
      connect(toolbar->zoomInButton, &QPushButton::clicked, m_hvacGraphicsView.data(), &HVACGraphicsView::zoomIn);
    }
  }
  updateLater();
}

HVACLayoutController::~HVACLayoutController() {
  // The view goes before the scene it displays. Both are held by QPointer, so if Qt has already
  // deleted one of them the pointer is null and the delete does nothing.
  delete m_hvacGraphicsView.data();
  // A scene left behind would go on rebuilding and registering its drawing
  // with the right column for a system nobody sees.
  delete m_scene.data();
}

void HVACLayoutController::updateLater() {
  // Each call posts a timer, but the first one to fire clears the flag and the rest return at
  // once: three calls in a row give one rebuild. With this object as context, a pending timer is
  // dropped if the controller is deleted first.
  m_dirty = true;
  QTimer::singleShot(0, this, &HVACLayoutController::update);
}

void HVACLayoutController::update() {
  // A nested call during a build returns here and leaves m_dirty as it is, so the check at the end
  // of the outer call still sees the request.
  if (!m_dirty || m_updating) {
    return;
  }
  {
    // The rollback resets the flag even when rebuild() throws; otherwise each later update would
    // return early.
    const QScopedValueRollback<bool> updating(m_updating, true);
    // Cleared before the build and not after it, or a request made while building would be lost.
    m_dirty = false;
    rebuild();
  }
  // Asked for again while building: once more, from the event loop.
  if (m_dirty) {
    QTimer::singleShot(0, this, &HVACLayoutController::update);
  }
}

void HVACLayoutController::rebuild() {
  if (!m_hvacSystemsController || !m_hvacGraphicsView) {
    return;
  }
  const model::Model model = m_hvacSystemsController->model();
  if (m_scene) {
    // The old scene may still be delivering the signal that led here.
    disconnect(m_scene, nullptr, this, nullptr);
    // Deleting later lets the old scene finish the signal it may be in the middle of. m_scene is
    // pointed at the new scene right after, so the destructor deals with the latest one only.
    m_scene->deleteLater();
  }
  // The result may be null, for an object that is neither a loop nor a water use connections
  // object; the view is then left without a scene.
  m_scene = makeScene(model);
  m_hvacGraphicsView->setScene(m_scene);
}

GridScene* HVACLayoutController::makeScene(const model::Model& model) {
  HVACToolbarView* toolbar = nullptr;
  if (HVACSystemsView* page = m_hvacSystemsController->hvacSystemsView()) {
    toolbar = page->hvacToolbarView;
  }
  // The current handle may be a key such as SHW instead of an object's handle. Any text that finds
  // no object in the model, including the handle of a loop removed meanwhile, leads to the service
  // water scene.
  const auto object = model.getObject(toUUID(m_hvacSystemsController->currentHandle()));
  if (!object) {
    if (toolbar) {
      toolbar->showControls(true);
    }
    return makeServiceWaterScene(model);
  }
  if (auto loop = object->optionalCast<model::Loop>()) {
    if (toolbar) {
      toolbar->showControls(true);
    }
    return makeLoopScene(*loop);
  }
  if (auto connections = object->optionalCast<model::WaterUseConnections>()) {
    if (toolbar) {
      toolbar->showControls(false);
      // The system list has no entry for a single connections object, so the label carries its
      // name.
      toolbar->label->setText(QString::fromStdString(connections->nameString()));
    }
    return makeWaterUseConnectionsScene(*connections);
  }
  return nullptr;
}

GridScene* HVACLayoutController::makeLoopScene(const model::Loop& loop) {
  auto* scene = new LoopScene(loop);
  connect(scene, &GridScene::modelObjectSelected, this, &HVACLayoutController::onModelObjectSelected);
  connect(scene, &GridScene::removeModelObjectClicked, this, &HVACLayoutController::removeModelObject);
  connect(scene, &GridScene::innerNodeClicked, this, &HVACLayoutController::goToOtherLoop);
  // GridScene has two signals of this name, told apart by qOverload. This one also delivers the
  // component dropped on, which place() needs as its target.
  connect(scene, qOverload<VTItemId, model::HVACComponent&>(&GridScene::hvacComponentDropped), this,
          &HVACLayoutController::addLibraryObjectToModelNode);
  return scene;
}

GridScene* HVACLayoutController::makeServiceWaterScene(const model::Model& model) {
  auto* scene = new ServiceWaterScene(model);
  // A drop here has no target component, so the overload with the item alone is connected, and to
  // a different slot.
  connect(scene, qOverload<VTItemId>(&GridScene::hvacComponentDropped), this,
          &HVACLayoutController::addLibraryObjectToTopLevel);
  connect(scene, &GridScene::modelObjectSelected, this, &HVACLayoutController::onModelObjectSelected);
  connect(scene, &GridScene::removeModelObjectClicked, this, &HVACLayoutController::removeModelObject);
  return scene;
}

GridScene* HVACLayoutController::makeWaterUseConnectionsScene(const model::WaterUseConnections& waterUseConnections) {
  auto* scene = new WaterUseConnectionsDetailScene(waterUseConnections);
  connect(scene, qOverload<VTItemId, model::HVACComponent&>(&GridScene::hvacComponentDropped), this,
          &HVACLayoutController::addLibraryObjectToModelNode);
  connect(scene, &GridScene::modelObjectSelected, this, &HVACLayoutController::onModelObjectSelected);
  connect(scene, &WaterUseConnectionsDetailScene::goToServiceWaterSceneClicked, this,
          &HVACLayoutController::goToServiceWaterScene);
  connect(scene, &GridScene::innerNodeClicked, this, &HVACLayoutController::goToOtherLoop);
  connect(scene, &GridScene::removeModelObjectClicked, this, &HVACLayoutController::removeModelObject);
  return scene;
}

// ---------------------------------------------------------------------------

void HVACLayoutController::onModelObjectSelected(model::OptionalModelObject& modelObject, bool readOnly) {
  // A water use connections object is opened as a system of its own and not inspected.
  // showSystem() only stores the handle and posts an update, so the scene sending this signal
  // outlives the call.
  if (modelObject && modelObject->optionalCast<model::WaterUseConnections>()) {
    if (m_hvacSystemsController) {
      m_hvacSystemsController->showSystem(toQString(modelObject->handle()));
    }
    return;
  }
  if (auto document = currentDocument()) {
    if (auto column = document->mainRightColumnController()) {
      column->inspectModelObject(modelObject, readOnly);
    }
  }
}

void HVACLayoutController::addLibraryObjectToModelNode(VTItemId itemId, model::HVACComponent& comp) {
  const auto document = currentDocument();
  // A null handle means the target has left its model, so there is nothing to drop on.
  if (!document || comp.handle().isNull()) {
    return;
  }
  // What the drop brings marks the document only once it is placed.
  DropAdditions additions(comp.model());
  std::optional<model::ModelObject> object;
  bool added = false;
  try {
    if (auto found = document->findModelObject(itemId)) {
      // An object already in the model is placed itself; one found elsewhere is copied in first,
      // and the copy is placed. Library components are looked up only when findModelObject() knows
      // nothing of the item.
      object = document->isFromModel(itemId) ? *found : additions.copyIn(*found);
    } else if (auto component = document->findComponent(itemId)) {
      // Every insertion a fresh identity, or a second drop would answer the first copy.
      component->componentData().setUUID(toString(createUUID()));
      if (auto data = additions.insert(*component)) {
        object = data->primaryComponentObject();
      }
    }
    // An item that yields no object ends here without a message, as no placement was tried.
    if (!object) {
      return;
    }
    added = place(*object, comp);
  } catch (const std::exception& e) {
    logFailure("A drop", e);
    added = false;
  }
  // Success skips the undo below. A refusal by place() and an exception both go through it and end
  // in the same message.
  if (added) {
    return;
  }
  // The undo has a try block of its own, so a failure in it is logged, the modeller still gets the
  // message, and no exception escapes into Qt's event handling.
  try {
    additions.removeAdded();
  } catch (const std::exception& e) {
    logFailure("Undoing a refused drop", e);
  }
  refuseDrop();
}

void HVACLayoutController::addLibraryObjectToTopLevel(VTItemId itemId) {
  const auto document = currentDocument();
  if (!document || !m_hvacSystemsController) {
    return;
  }
  model::Model model = m_hvacSystemsController->model();
  DropAdditions additions(model);
  try {
    if (auto found = document->findModelObject(itemId)) {
      // Only water use connections from the component library are accepted, and they are cloned
      // straight into the model. An object of the model itself or of another type falls through to
      // the refusal.
      if (document->isFromComponentLibrary(itemId)) {
        if (auto connections = found->optionalCast<model::WaterUseConnections>()) {
          connections->clone(model);
          return;
        }
      }
    }
  } catch (const std::exception& e) {
    logFailure("A drop on the service water systems", e);
    try {
      additions.removeAdded();
    } catch (const std::exception& again) {
      logFailure("Undoing a refused drop", again);
    }
  }
  refuseDrop();
}

void HVACLayoutController::removeModelObject(model::ModelObject& modelObject) {
  if (modelObject.handle().isNull()) {
    return;
  }
  // Done before the removal, so the inspector does not go on showing an object that is about to
  // leave.
  clearInspector();
  QString why;
  try {
    if (m_hvacSystemsController) {
      if (auto shownLoop = m_hvacSystemsController->currentLoop()) {
        // True means the object has left the shown loop and stays in the model, which completes
        // the request. False goes on to a full removal.
        if (removeFromShownLoop(modelObject, *shownLoop)) {
          return;
        }
      }
    }
    // remove() returns what it took out, so an empty list means the model kept the object, unless
    // its handle has become null, which shows that it is gone after all.
    if (!modelObject.remove().empty() || modelObject.handle().isNull()) {
      return;
    }
    why = whyItStays(modelObject);
  } catch (const std::exception& e) {
    logFailure("A removal", e);
    // An exception may arrive after the object has already left; there is then nothing to report
    // as kept.
    if (modelObject.handle().isNull()) {
      return;
    }
    why = QString::fromUtf8(e.what());
  }
  refuseRemoval(modelObject, why);
}

bool HVACLayoutController::removeFromShownLoop(model::ModelObject& modelObject, const model::Loop& shownLoop) {
  // A unit cannot do without its part (a fan coil's coil, a water heater's
  // tank): the part leaves the plant loop shown and stays in its unit.
  if (auto component = modelObject.optionalCast<model::HVACComponent>(); component && isPartOfUnit(*component)) {
    if (auto plant = shownLoop.optionalCast<model::PlantLoop>()) {
      if (plant->supplyComponent(component->handle())) {
        return plant->removeSupplyBranchWithComponent(*component);
      }
      if (plant->demandComponent(component->handle())) {
        return plant->removeDemandBranchWithComponent(*component);
      }
    }
    // A part whose unit is not met on the shown plant loop goes on to a full removal; if the model
    // keeps it, whyItStays() names the unit.
    return false;
  }
  if (auto waterToWater = modelObject.optionalCast<model::WaterToWaterComponent>()) {
    const auto plant = waterToWater->plantLoop();
    const auto secondary = waterToWater->secondaryPlantLoop();
    const auto tertiary = waterToWater->tertiaryPlantLoop();
    // True when at least two of the three connections exist. Plant and tertiary without secondary
    // gives true; secondary alone gives false, and the object then leaves the model.
    const bool onSeveral = plant ? (secondary || tertiary) : (secondary && tertiary);
    if (!onSeveral) {
      return false;
    }
    // Only the connection to the shown loop is cut; the others stay. If none of the three is the
    // shown loop, the answer is false.
    if (plant && *plant == shownLoop) {
      waterToWater->removeFromPlantLoop();
    } else if (secondary && *secondary == shownLoop) {
      waterToWater->removeFromSecondaryPlantLoop();
    } else if (tertiary && *tertiary == shownLoop) {
      waterToWater->removeFromTertiaryPlantLoop();
    } else {
      return false;
    }
    return true;
  }
  if (auto waterToAir = modelObject.optionalCast<model::WaterToAirComponent>()) {
    const auto plant = waterToAir->plantLoop();
    const auto air = waterToAir->airLoopHVAC();
    // A component on just one of the two loops has nowhere to stay, so it is left to the full
    // removal.
    if (!plant || !air) {
      return false;
    }
    if (*plant == shownLoop) {
      waterToAir->removeFromPlantLoop();
      return true;
    }
    if (*air == shownLoop) {
      waterToAir->removeFromAirLoopHVAC();
      return true;
    }
    return false;
  }
  if (auto zone = modelObject.optionalCast<model::ThermalZone>()) {
    // A zone on an air loop gives up its branch and remains in the model; a zone without one goes
    // on to the full removal.
    if (auto air = zone->airLoopHVAC()) {
      air->removeBranchForZone(*zone);
      return true;
    }
  }
  return false;
}

void HVACLayoutController::goToOtherLoop(model::ModelObject& modelObject) {
  if (!m_hvacSystemsController) {
    return;
  }
  if (auto connections = modelObject.optionalCast<model::WaterUseConnections>()) {
    if (auto loop = connections->loop()) {
      showLoop(*loop);
    }
    return;
  }
  if (auto loop = modelObject.optionalCast<model::Loop>()) {
    showLoop(*loop);
    return;
  }
  // From here on the target depends on which loop is shown, so the service water pages, where
  // currentLoop() is empty, stop at this point.
  const auto shownLoop = m_hvacSystemsController->currentLoop();
  if (!shownLoop) {
    return;
  }
  if (auto waterToAir = modelObject.optionalCast<model::WaterToAirComponent>()) {
    // The link leads to the side not shown: from an air loop to the plant loop, otherwise to the
    // air loop. With no loop on that side nothing happens.
    if (shownLoop->optionalCast<model::AirLoopHVAC>()) {
      if (auto plant = waterToAir->plantLoop()) {
        showLoop(*plant);
      }
    } else if (auto air = waterToAir->airLoopHVAC()) {
      showLoop(*air);
    }
    return;
  }
  if (auto waterToWater = modelObject.optionalCast<model::WaterToWaterComponent>()) {
    const auto plant = waterToWater->plantLoop();
    const auto secondary = waterToWater->secondaryPlantLoop();
    // Plant and secondary lead to each other. When the partner is missing the code does not return
    // but goes on to the tertiary check.
    if (plant && *plant == *shownLoop) {
      if (secondary) {
        showLoop(*secondary);
        return;
      }
    } else if (secondary && *secondary == *shownLoop) {
      if (plant) {
        showLoop(*plant);
        return;
      }
    }
    const auto tertiary = waterToWater->tertiaryPlantLoop();
    if (tertiary && *tertiary == *shownLoop) {
      // Seen from the tertiary loop, the component's side there picks the target: supply leads to
      // the secondary loop, demand to the plant loop. If that loop is missing, the page stays.
      const bool onTertiarySupply = tertiary->supplyComponent(waterToWater->handle()).has_value();
      if (onTertiarySupply && secondary) {
        showLoop(*secondary);
      } else if (!onTertiarySupply && plant) {
        showLoop(*plant);
      }
    }
  }
}

void HVACLayoutController::goToServiceWaterScene() {
  if (m_hvacSystemsController) {
    // A null handle finds no object, so makeScene() draws the service water scene and the system
    // list falls back to its SHW entry.
    m_hvacSystemsController->showSystem(toQString(UUID()));
  }
}

void HVACLayoutController::showLoop(const model::Loop& loop) {
  // The controller pointer is not tested here; goToOtherLoop() has done so before calling.
  m_hvacSystemsController->showSystem(toQString(loop.handle()));
}

void HVACLayoutController::refuseDrop() {
  QWidget* parent = m_hvacSystemsController ? m_hvacSystemsController->hvacSystemsView() : nullptr;
  DialogService::instance().plainTextBox(QMessageBox::NoIcon, parent, QString(), kNotAllowed);
}

void HVACLayoutController::refuseRemoval(const model::ModelObject& modelObject, const QString& why) {
  // The reason is appended after arg() has run, so a marker such as %1 inside it stays plain text.
  // With no tab controller the box simply has no parent.
  QWidget* parent = m_hvacSystemsController ? m_hvacSystemsController->hvacSystemsView() : nullptr;
  // Names come from the model, so the box shows them as written.
  DialogService::instance().plainTextBox(QMessageBox::Warning, parent, tr("Remove Component"),
                                         tr("%1 could not be removed.").arg(quoted(modelObject))
                                           + QStringLiteral("\n\n") + why);
}

void HVACLayoutController::clearInspector() {
  if (auto document = currentDocument()) {
    if (auto column = document->mainRightColumnController()) {
      // An empty optional asks the inspector to show nothing.
      model::OptionalModelObject none;
      column->inspectModelObject(none, false);
    }
  }
}

}  // namespace vantora
