/*
 * Sets up the Space Types main tab: it makes the tab's view, then the sub-tab's controller inside
 * it, and passes the sub-tab's signals on as its own. Remove clicks travel the other way, from the
 * tab down to the sub-tab.
 */
#include "SpaceTypesTabController.hpp"

#include "SpaceTypesController.hpp"

#include <shared_gui_components/items/VTItem.hpp>

#include <boost/assert.hpp>

namespace vantora {

SpaceTypesTabView::SpaceTypesTabView(QWidget* parent) : MainTabView(QStringLiteral("Space Types"), MAIN_TAB, parent) {}

// The base class receives its view before the member is initialised, which is why contentParent()
// can already be used there.
SpaceTypesTabController::SpaceTypesTabController(bool isIP, const model::Model& model, QWidget* viewParent)
  : MainTabController(new SpaceTypesTabView(viewParent)),
    m_spaceTypesController(std::make_shared<SpaceTypesController>(isIP, model, mainTabView()->contentParent())) {
  SpaceTypesController* controller = m_spaceTypesController.get();
  connect(controller, &ModelSubTabController::modelObjectSelected, this, &MainTabController::modelObjectSelected);
  connect(controller, &ModelSubTabController::dropZoneItemSelected, this, &MainTabController::dropZoneItemSelected);
  connect(controller, &SubTabController::downloadComponentsClicked, this,
          &MainTabController::downloadComponentsClicked);
  connect(controller, &SubTabController::openLibDlgClicked, this, &MainTabController::openLibDlgClicked);

  auto* subTabView = static_cast<ModelSubTabView*>(controller->subTabView());
  // Read by the assert alone, so without the attribute a build with asserts off could warn.
  [[maybe_unused]] const auto* spaceTypeInspectorView =
    qobject_cast<SpaceTypeInspectorView*>(subTabView->modelObjectInspectorView());
  BOOST_ASSERT(spaceTypeInspectorView);

  // The controller is also the connection's context object, so the connection ends with it and the
  // captured pointer is not used afterwards.
  connect(this, &MainTabController::itemRemoveClicked, controller,
          [controller](VTItem* item) { controller->onRemoveItem(item); });
  mainTabView()->addTabWidget(subTabView);
}

// The sub-tab's controller goes first; its page then dies with it, before the view.
SpaceTypesTabController::~SpaceTypesTabController() {
  m_spaceTypesController.reset();
}

}  // namespace vantora
