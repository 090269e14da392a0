/*
 * Keeps the handle or key of the current system, fills the toolbar's system list from the model,
 * and shows the page that fits the system and the checked toolbar button. Choosing a system,
 * clicking a page button, and adding or removing a loop lead to updateLater(), and update() then
 * rebuilds list and page together from the event loop. A renamed loop refreshes the list alone.
 * Each page comes with the controller that keeps it alive, and the old pair is released before the
 * next is built.
 */
#include "HVACSystemsController.hpp"

#include "HVACControlsController.hpp"
#include "HVACControlsViews.hpp"
#include "HVACLayoutController.hpp"
#include "HVACSystemKeys.hpp"
#include "HVACSystemsView.hpp"
#include "NoControlsView.hpp"

#include <vantora_lib/document/RightColumn.hpp>
#include <vantora_lib/document/VTAppBase.hpp>
#include <vantora_lib/document/VTDocument.hpp>

#include <shared_gui_components/widgets/Buttons.hpp>
#include <shared_gui_components/tabs/HorizontalTabWidget.hpp>
#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <roriruveru/model/hvac/AirLoopHVAC.hpp>
#include <roriruveru/model/hvac/HVACTemplates.hpp>
#include <roriruveru/model/core/Model_Impl.hpp>
#include <roriruveru/model/hvac/PlantLoop.hpp>
#include <roriruveru/model/hvac/WaterUseConnections.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <QGraphicsScene>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <string>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.vantora_lib.HVACSystemsController";

  void trace(const std::string& message) {
    logFree(Trace, kChannel, message);
  }

  // Only these two types have entries of their own in the system list, so other objects coming or
  // going need no update.
  bool isLoopType(IddObjectType type) {
    return type == IddObjectType::VT_AirLoopHVAC || type == IddObjectType::VT_PlantLoop;
  }

  // The right column of the open document, when there is one.
  std::shared_ptr<RightColumn> rightColumn() {
    auto* application = VTAppBase::instance();
    const auto document = application != nullptr ? application->currentDocument() : nullptr;
    return document ? document->mainRightColumnController() : nullptr;
  }

  void showRightColumnPage(RightColumn::PageId page) {
    if (const auto column = rightColumn()) {
      column->mainRightColumnView()->setCurrentId(page);
    }
  }

  template <typename LoopType>
  std::vector<LoopType> loopsByName(const model::Model& model) {
    auto loops = model.getConcreteModelObjects<LoopType>();
    std::sort(loops.begin(), loops.end(), WorkspaceObjectNameLess());
    return loops;
  }

}  // namespace

HVACSystemsController::HVACSystemsController(bool isIP, const model::Model& model)
  : m_hvacSystemsView(new HVACSystemsView()), m_model(model), m_isIP(isIP) {
  m_model.getImpl()->addWorkspaceObject.connect<&HVACSystemsController::onObjectAdded>(this);
  m_model.getImpl()->removeWorkspaceObject.connect<&HVACSystemsController::onObjectRemoved>(this);

  auto* toolbar = m_hvacSystemsView->hvacToolbarView;
  connect(toolbar->addButton, &QPushButton::clicked, this, &HVACSystemsController::onAddSystemClicked);
  connect(toolbar->copyButton, &QPushButton::clicked, this, &HVACSystemsController::onCopySystemClicked);
  connect(toolbar->deleteButton, &QPushButton::clicked, this, &HVACSystemsController::onRemoveLoopClicked);
  connect(toolbar->systemComboBox, &QComboBox::currentIndexChanged, this,
          &HVACSystemsController::onSystemComboBoxIndexChanged);
  connect(toolbar->topologyButton, &QPushButton::clicked, this, &HVACSystemsController::onShowTopologyClicked);
  connect(toolbar->controlsButton, &QPushButton::clicked, this, &HVACSystemsController::onShowControlsClicked);
  connect(toolbar->gridButton, &QPushButton::clicked, this, &HVACSystemsController::onShowGridClicked);
  // Connected before any page exists. Qt calls slots in the order of connection, so m_isIP is
  // already current when a page's own toggle runs.
  connect(this, &HVACSystemsController::toggleUnitsClicked, this, &HVACSystemsController::toggleUnits);

  // onObjectAdded() sees only loops that arrive from now on, so those already in the model get
  // their name watch here.
  for (const auto& loop : loopsByName<model::AirLoopHVAC>(m_model)) {
    trace("HVACSystemsController Ctor: Attaching name change for AirLoopHVAC " + loop.nameString());
    watchLoopName(loop);
  }
  for (const auto& loop : loopsByName<model::PlantLoop>(m_model)) {
    trace("HVACSystemsController Ctor: Attaching name change for PlantLoop " + loop.nameString());
    watchLoopName(loop);
  }

  // Nothing is built before the first update.
  updateLater();
}

// The page's controller goes first: its views may still be in the page.
HVACSystemsController::~HVACSystemsController() {
  releasePage();
  delete m_hvacSystemsView.data();
}

HVACSystemsView* HVACSystemsController::hvacSystemsView() const {
  return m_hvacSystemsView;
}

std::optional<model::Loop> HVACSystemsController::currentLoop() const {
  const UUID handle = toUUID(m_currentHandle);
  // Empty for a key such as VRF, for a water use connections object, and for a loop no longer in
  // the model. Callers can therefore use the result as the test for a single loop being current.
  if (handle.isNull()) {
    return std::nullopt;
  }
  if (const auto object = m_model.getObject(handle)) {
    return object->optionalCast<model::Loop>();
  }
  return std::nullopt;
}

void HVACSystemsController::showSystem(const QString& handle) {
  // The page changes only at the next update, so a scene or the list may call this from its own
  // signal. The handle is not checked; one that finds no object ends up as service hot water.
  m_currentHandle = handle;
  updateLater();
}

void HVACSystemsController::clearSceneSelection() {
  // A page whose view is not a graphics view has no scene selection, and the cast of a null view
  // is null too, so both are passed over.
  if (auto* graphicsView = qobject_cast<QGraphicsView*>(m_page.view.data())) {
    if (auto* scene = graphicsView->scene()) {
      scene->clearSelection();
    }
  }
}

void HVACSystemsController::updateLater() {
  // Calls made before the event loop runs share one build. Copying a loop asks twice, through the
  // added notification and through showSystem(), yet the page is built once.
  m_dirty = true;
  QTimer::singleShot(0, this, &HVACSystemsController::update);
}

void HVACSystemsController::update() {
  // A request made while a page is built posts its own update, which runs after this one.
  if (m_updating || !m_dirty || !m_hvacSystemsView) {
    return;
  }
  m_updating = true;
  // Cleared first, so a request made during the build sets it again and the timer it posts finds
  // work to do.
  m_dirty = false;

  // The inspected object may belong to the old page or have left the model, so the inspector is
  // emptied at each update.
  model::OptionalModelObject nothing;
  if (const auto column = rightColumn()) {
    column->inspectModelObject(nothing, false);
  }

  trace("update() called");
  auto* toolbar = m_hvacSystemsView->hvacToolbarView;
  // Setting the list's index would otherwise call onSystemComboBoxIndexChanged() and request
  // another update. repopulateSystemComboBox() blocks as well but restores the state it found, so
  // signals stay blocked until the page is in place.
  const bool wasBlocked = toolbar->systemComboBox->blockSignals(true);
  repopulateSystemComboBox();
  // A copy, because building the page may lead to showSystem(), which overwrites m_currentHandle
  // while buildPage() still reads its argument.
  const QString handle = m_currentHandle;

  // The refrigeration grid page hides these buttons, so each update starts by bringing them back.
  for (QPushButton* button :
       {toolbar->zoomInButton, toolbar->zoomOutButton, toolbar->addButton, toolbar->copyButton, toolbar->deleteButton}) {
    button->show();
  }
  toolbar->showControls(true);

  releasePage();
  m_page = buildPage(handle);
  if (m_page.view) {
    m_hvacSystemsView->mainViewSwitcher->setView(m_page.view);
    if (m_page.toggleUnits) {
      // With the view as context the connection ends when the view is deleted, so replacing a page
      // needs no disconnect.
      connect(this, &HVACSystemsController::toggleUnitsClicked, m_page.view.data(), m_page.toggleUnits);
    }
  }

  toolbar->systemComboBox->blockSignals(wasBlocked);
  ++m_buildCount;
  m_updating = false;
}

HVACSystemPage HVACSystemsController::buildPage(const QString& handle) {
  auto* toolbar = m_hvacSystemsView->hvacToolbarView;
  const auto enableZoom = [toolbar](bool enabled) {
    toolbar->zoomInButton->setEnabled(enabled);
    toolbar->zoomOutButton->setEnabled(enabled);
  };
  const bool layout = toolbar->topologyButton->isChecked();
  // Topology wins over grid, and controls is what remains when neither button is checked.
  const bool grid = !layout && toolbar->gridButton->isChecked();

  // The keys are compared before anything looks for an object, as they do not name one.
  if (handle == REFRIGERATION) {
    enableZoom(false);
    if (layout) {
      return HVACSystemPages::refrigerationPage();
    }
    if (grid) {
      for (QPushButton* button : {toolbar->zoomInButton, toolbar->zoomOutButton, toolbar->addButton,
                                  toolbar->copyButton, toolbar->deleteButton}) {
        button->hide();
      }
      return HVACSystemPages::refrigerationGridPage(m_isIP, m_model);
    }
    return controlsPage();
  }

  if (handle == VRF) {
    enableZoom(false);
    if (layout) {
      return HVACSystemPages::vrfPage();
    }
    // The grids cover refrigeration only, so this system gets the page that says they do not
    // apply.
    return grid ? HVACSystemPages::noRefrigerationPage() : controlsPage();
  }

  // What is left is a loop, service hot water or one water use connections object. One layout page
  // serves them all, since its controller picks the scene from the current handle.
  if (layout) {
    enableZoom(true);
    showRightColumnPage(RightColumn::LIBRARY);
    return layoutPage();
  }
  if (grid) {
    return HVACSystemPages::noRefrigerationPage();
  }
  // Only a real loop turns the right column to My Model; for the others controlsPage() falls back
  // to the no-controls view.
  if (currentLoop()) {
    enableZoom(false);
    showRightColumnPage(RightColumn::MY_MODEL);
  }
  return controlsPage();
}

// The loop drawing; its controller connects the zoom buttons.
HVACSystemPage HVACSystemsController::layoutPage() {
  // The controller posts its first build to the event loop, so the view is placed in the tab
  // before it has a scene.
  auto controller = std::make_shared<HVACLayoutController>(this);
  return {controller, controller->hvacGraphicsView(), {}};
}

// The controls of an air or a plant loop; the no-controls page for the rest.
HVACSystemPage HVACSystemsController::controlsPage() {
  auto controller = std::make_shared<HVACControlsController>(this);
  // The default, replaced only when the current system is an air or a plant loop.
  QWidget* view = controller->m_noControlsView;
  if (const auto loop = currentLoop()) {
    if (loop->optionalCast<model::AirLoopHVAC>()) {
      view = controller->m_hvacAirLoopControlsView;
    } else if (loop->optionalCast<model::PlantLoop>()) {
      view = controller->m_hvacPlantLoopControlsView;
    }
  }
  return {controller, view, {}};
}

void HVACSystemsController::releasePage() {
  HVACSystemPage old = std::move(m_page);
  // Emptied before the controller is destroyed, so code called during its destruction finds no
  // page instead of a half-deleted one.
  m_page = {};
  // The controller goes first because it may delete its own view, as HVACLayoutController does.
  // The QPointer is then null and the block below is skipped; a view that is left over is hidden
  // at once and deleted from the event loop.
  old.controller.reset();
  if (old.view) {
    old.view->hide();
    old.view->deleteLater();
  }
}

void HVACSystemsController::repopulateSystemComboBox() {
  trace("repopulateSystemComboBox() called");
  // A loop can be renamed after the view is gone, and that notification leads straight here.
  if (!m_hvacSystemsView) {
    return;
  }
  auto* comboBox = m_hvacSystemsView->hvacToolbarView->systemComboBox;
  const bool wasBlocked = comboBox->blockSignals(true);

  comboBox->clear();
  // The handle travels as item data and the name is only text, so entries are told apart even if
  // their names are equal.
  const auto append = [comboBox](const QString& text, const QString& data) {
    comboBox->insertItem(comboBox->count(), QIcon(), text, data);
  };
  for (const auto& loop : loopsByName<model::AirLoopHVAC>(m_model)) {
    append(toQString(loop.nameString()), toQString(loop.handle()));
  }
  for (const auto& loop : loopsByName<model::PlantLoop>(m_model)) {
    append(toQString(loop.nameString()), toQString(loop.handle()));
  }
  // These three stay below the loops; onRemoveLoopClicked() relies on there being an entry after
  // the first loop.
  append(QStringLiteral("Service Hot Water"), SHW);
  append(QStringLiteral("Refrigeration"), REFRIGERATION);
  append(QStringLiteral("VRF"), VRF);

  QString shown = m_currentHandle;
  // A single connections object has no entry, so the list shows the service hot water entry it
  // belongs under.
  if (const auto object = m_model.getObject(toUUID(m_currentHandle));
      object && object->optionalCast<model::WaterUseConnections>()) {
    shown = SHW;
  }
  int index = comboBox->findData(shown);
  // Reached when the current loop has been removed or the handle is null. Only the list's
  // selection falls back; m_currentHandle keeps its value.
  if (index < 0) {
    index = comboBox->findData(SHW);
  }
  comboBox->setCurrentIndex(index);

  comboBox->blockSignals(wasBlocked);
}

void HVACSystemsController::addToModel(AddToModelEnum addToModelEnum) {
  std::optional<model::Loop> loop;
  try {
    switch (addToModelEnum) {
      case EmptyAirLoop:
        loop = model::AirLoopHVAC(m_model, false);
        break;
      case DualDuctAirLoop:
        loop = model::AirLoopHVAC(m_model, true);
        break;
      case SystemType3:
        loop = model::addSystemType3(m_model);
        break;
      case SystemType4:
        loop = model::addSystemType4(m_model);
        break;
      case SystemType5:
        loop = model::addSystemType5(m_model);
        break;
      case SystemType6:
        loop = model::addSystemType6(m_model);
        break;
      case SystemType7:
        loop = model::addSystemType7(m_model);
        break;
      case SystemType8:
        loop = model::addSystemType8(m_model);
        break;
      case SystemType9:
        loop = model::addSystemType9(m_model);
        break;
      case SystemType10:
        loop = model::addSystemType10(m_model);
        break;
      case EmptyPlantLoop:
        loop = model::PlantLoop(m_model);
        break;
      case ServiceHotWaterLoop:
        loop = model::addSHWLoop(m_model);
        break;
      // These two add nothing, so loop stays empty and the current system does not change.
      case SystemType1:
      case SystemType2:
        break;
    }
  } catch (const std::exception& e) {
    logFree(Error, kChannel, std::string("Adding a system failed: ") + e.what());
  }
  // The new loop's added notification schedules the update that shows it.
  if (loop) {
    // Set directly because that update is already posted; it runs after this handler returns and
    // so reads the new handle.
    m_currentHandle = toQString(loop->handle());
  }
}

void HVACSystemsController::onAddSystemClicked() {
  LoopLibraryDialog dialog(m_hvacSystemsView);
  if (DialogService::instance().exec(dialog) == QDialog::Accepted) {
    // An accepted dialog may still hold no choice, and then nothing is added.
    if (const auto choice = dialog.addToModelEnum()) {
      addToModel(*choice);
    }
  }
}

void HVACSystemsController::onCopySystemClicked() {
  const auto loop = currentLoop();
  if (!loop) {
    return;
  }
  try {
    // The clone goes into the same model, where onObjectAdded() starts watching its name. If
    // cloning throws, showSystem() is not reached and the original stays current.
    const model::Loop copy = loop->clone(loop->model());
    showSystem(toQString(copy.handle()));
  } catch (const std::exception& e) {
    logFree(Error, kChannel, std::string("Copying a system failed: ") + e.what());
    // The reason is the SDK's, in its words.
    DialogService::instance().plainTextBox(
      QMessageBox::Warning, m_hvacSystemsView, tr("Copy System"),
      tr("The system \"%1\" could not be copied.").arg(toQString(loop->nameString())) + QStringLiteral("\n\n")
        + QString::fromUtf8(e.what()));
  }
}

void HVACSystemsController::onRemoveLoopClicked() {
  const auto loop = currentLoop();
  if (!loop || loop->handle().isNull() || !m_hvacSystemsView) {
    return;
  }
  // The entry above takes its place; the first loop's place goes to the
  // entry below it (the fixed entries always follow the loops).
  auto* comboBox = m_hvacSystemsView->hvacToolbarView->systemComboBox;
  // Looked up before the removal, while the loop is still in the list and its neighbour can be
  // found.
  const int index = comboBox->findData(toQString(loop->handle()));
  if (index >= 0) {
    // With loops A and B, removing B at index 1 shows A, and removing A at index 0 shows B. With A
    // alone, index 1 is the Service Hot Water entry.
    showSystem(comboBox->itemData(index > 0 ? index - 1 : 1).toString());
  } else {
    updateLater();
  }
  // Read before remove(), since the loop may no longer be able to give its name afterwards.
  const QString name = toQString(loop->nameString());
  QString why;
  try {
    // The optional is const, so remove() is called on a copy. The copy refers to the same model
    // object, which is why loop->handle() below tells whether it is gone.
    if (!model::Loop(*loop).remove().empty()) {
      return;
    }
    why = tr("Another object of the model needs a part of it.");
  } catch (const std::exception& e) {
    logFree(Error, kChannel, std::string("Removing a system failed: ") + e.what());
    why = QString::fromUtf8(e.what());
  }
  // The loop left in spite of an empty result or an exception, so the neighbour chosen above stays
  // current and no message appears.
  if (loop->handle().isNull()) {
    return;
  }
  // The loop stays, and so does the page that shows it.
  showSystem(toQString(loop->handle()));
  DialogService::instance().plainTextBox(QMessageBox::Warning, m_hvacSystemsView, tr("Remove System"),
                                         tr("The system \"%1\" could not be removed.").arg(name)
                                           + QStringLiteral("\n\n") + why);
}

void HVACSystemsController::onShowTopologyClicked() {
  // The checked button is the only record of the chosen page kind and buildPage() reads it, so the
  // three handlers just ask for an update.
  updateLater();
}

void HVACSystemsController::onShowControlsClicked() {
  updateLater();
}

void HVACSystemsController::onShowGridClicked() {
  updateLater();
}

void HVACSystemsController::onSystemComboBoxIndexChanged(int i) {
  if (!m_hvacSystemsView) {
    return;
  }
  // Runs for a choice made in the list; refills in this class change the index with signals
  // blocked.
  showSystem(m_hvacSystemsView->hvacToolbarView->systemComboBox->itemData(i).toString());
}

void HVACSystemsController::toggleUnits(bool displayIP) {
  // No rebuild is needed: a page that shows units has its own connection to the same signal. The
  // stored value serves the next refrigeration grid page.
  m_isIP = displayIP;
}

void HVACSystemsController::onObjectAdded(const WorkspaceObject& object, const IddObjectType& type,
                                          const UUID& /*handle*/) {
  if (!isLoopType(type)) {
    return;
  }
  // The new loop may not be fully set up yet; the posted update reads it once the adding code has
  // returned.
  updateLater();
  trace("onObjectAdded: Attaching name change for " + object.briefDescription());
  watchLoopName(object);
}

void HVACSystemsController::onObjectRemoved(const WorkspaceObject& /*object*/, const IddObjectType& type,
                                            const UUID& /*handle*/) {
  // The removed loop may be the current one. The update then finds no object for its handle, and
  // the list falls back to service hot water.
  if (isLoopType(type)) {
    updateLater();
  }
}

void HVACSystemsController::watchLoopName(const WorkspaceObject& loop) {
  // The slot is not told which loop changed, which is enough because the whole list is refilled.
  loop.getImpl()->onNameChange.connect<&HVACSystemsController::onLoopNameChanged>(this);
}

// A new name re-sorts the list at once; the page stays.
void HVACSystemsController::onLoopNameChanged() {
  // The selection is found again by handle, not by position: a loop renamed from A to Z moves down
  // among its kind and remains the selected entry.
  repopulateSystemComboBox();
}

}  // namespace vantora
