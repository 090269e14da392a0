/*
 * Lays out tabbed inspector pages for components with a water side: their fields, a plant loop
 * chooser and, for water coils, the fields of the coil's controller. Both views pass the chooser's
 * add and remove signals on as their own, so a listener needs to connect only to the view. The
 * coil view also listens for changes of its object and rebuilds the controller page through a
 * queued call, while the heat pump view lays its pages out only when it is given an object.
 */
#include "WaterToAirPaneView.hpp"

#include "ObjectPanePages.hpp"
#include "vantora_lib/hvac/LoopChooserView.hpp"

#include <model_editor/FieldsGadget.hpp>
#include <shared_gui_components/tabs/LibraryTabWidget.hpp>

#include <roriruveru/model/hvac/ControllerWaterCoil.hpp>
#include <roriruveru/model/hvac/WaterCoils.hpp>
#include <roriruveru/model/hvac/WaterHeaterHeatPump.hpp>
#include <roriruveru/model/hvac/WaterToWaterComponent.hpp>

#include <QMetaObject>

#include <exception>
#include <optional>

namespace vantora {

namespace {

  // Tries one coil class and hands its controller back as a plain ModelObject, so the caller can
  // try cooling and heating coils in turn with one result type. None means either that the object
  // is of another class or that the coil has no controller.
  template <typename Coil>
  boost::optional<model::ModelObject> controllerOf(const model::ModelObject& object) {
    if (const auto coil = object.optionalCast<Coil>()) {
      if (const auto controller = coil->controllerWaterCoil()) {
        return model::ModelObject(*controller);
      }
    }
    return boost::none;
  }

  // The heater's tank when it can join a plant loop. A heater read from a
  // file may lack the tank it always has, which the getter throws.
  std::optional<model::WaterToWaterComponent> waterSideTank(const model::ModelObject& object) {
    const auto heater = object.optionalCast<model::WaterHeaterHeatPump>();
    if (!heater) {
      return std::nullopt;
    }
    try {
      return heater->tank().optionalCast<model::WaterToWaterComponent>();
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

}  // namespace

WaterToAirInspectorView::WaterToAirInspectorView(QWidget* parent)
  : BaseInspectorView(parent),
    m_inspectorGadget(makeFieldsPage(*this)),
    m_controllerInspectorGadget(makeFieldsPage(*this, false)),
    m_loopChooserView(new LoopChooserView()) {
  addPage(*this, m_inspectorGadget, tabImages::properties);
  addPage(*this, m_loopChooserView, tabImages::link);
  addPage(*this, m_controllerInspectorGadget, tabImages::controller);
  libraryTabWidget()->setCurrentIndex(0);
  connect(m_loopChooserView, &LoopChooserView::addToLoopClicked, this, &WaterToAirInspectorView::addToLoopClicked);
  connect(m_loopChooserView, &LoopChooserView::removeFromLoopClicked, this,
          &WaterToAirInspectorView::removeFromLoopClicked);
}

void WaterToAirInspectorView::layoutModelObject(model::ModelObject& modelObject, bool readOnly, bool displayIP) {
  // The object and the unit choice are stored before layoutControllerObject runs, because it takes
  // no arguments and reads both members, also when it is run later from the event queue.
  m_modelObject = modelObject;
  m_displayIP = displayIP;
  layoutFieldsPage(*m_inspectorGadget, modelObject, readOnly, displayIP);
  m_loopChooserView->layoutModelObject(m_modelObject);
  layoutControllerObject();
  modelObject.getImpl()->onChange.connect<&WaterToAirInspectorView::onWorkspaceObjectChanged>(this);
}

void WaterToAirInspectorView::onWorkspaceObjectChanged() {
  // If three fields change in one turn, the first change sets the flag and queues a layout, and
  // the other two return here, so the page is rebuilt once.
  if (m_controllerRefreshPosted) {
    return;
  }
  m_controllerRefreshPosted = true;
  // Queued on this view, so it runs after the change is complete and never
  // after the view is gone.
  QMetaObject::invokeMethod(this, &WaterToAirInspectorView::layoutControllerObject, Qt::QueuedConnection);
}

void WaterToAirInspectorView::layoutControllerObject() {
  // Cleared before the layout so that a later change can post again; if it stayed set,
  // onWorkspaceObjectChanged would return early from then on and the page would stop following the
  // coil.
  m_controllerRefreshPosted = false;
  // Emptied ahead of the early return, so a component that is gone or has lost its controller does
  // not leave old fields showing.
  m_controllerInspectorGadget->clear(true);
  if (!m_modelObject || m_modelObject->handle().isNull()) {
    return;
  }
  auto controller = controllerOf<model::CoilCoolingWater>(*m_modelObject);
  if (!controller) {
    controller = controllerOf<model::CoilHeatingWater>(*m_modelObject);
  }
  if (controller) {
    layoutFieldsPage(*m_controllerInspectorGadget, *controller, false, m_displayIP);
  }
}

WaterHeaterHeatPumpInspectorView::WaterHeaterHeatPumpInspectorView(QWidget* parent)
  : BaseInspectorView(parent), m_inspectorGadget(makeFieldsPage(*this)), m_loopChooserView(new LoopChooserView()) {
  addPage(*this, m_inspectorGadget, tabImages::properties);
  addPage(*this, m_loopChooserView, tabImages::link);
  libraryTabWidget()->setCurrentIndex(0);
  connect(m_loopChooserView, &LoopChooserView::addToLoopClicked, this,
          &WaterHeaterHeatPumpInspectorView::addToLoopClicked);
  connect(m_loopChooserView, &LoopChooserView::removeFromLoopClicked, this,
          &WaterHeaterHeatPumpInspectorView::removeFromLoopClicked);
}

void WaterHeaterHeatPumpInspectorView::layoutModelObject(model::ModelObject& modelObject, bool readOnly,
                                                         bool displayIP) {
  m_modelObject = modelObject;
  layoutFieldsPage(*m_inspectorGadget, modelObject, readOnly, displayIP);

  if (const auto tank = waterSideTank(modelObject)) {
    boost::optional<model::ModelObject> shown(*tank);
    m_loopChooserView->layoutModelObject(shown);
    return;
  }
  libraryTabWidget()->hideTab(m_loopChooserView, true);
}

}  // namespace vantora
