/*
 * Makes the refrigeration and VRF pages, each by creating a controller and returning it together
 * with the view it supplies.
 */
#include "HVACSystemPages.hpp"

#include <vantora_lib/refrigeration/RefrigerationController.hpp>
#include <vantora_lib/refrigeration/RefrigerationGridView.hpp>
#include <vantora_lib/refrigeration/RefrigerationView.hpp>
#include <vantora_lib/refrigeration/VRFController.hpp>

namespace vantora::HVACSystemPages {

HVACSystemPage refrigerationPage() {
  auto controller = std::make_shared<RefrigerationController>();
  QPointer<QWidget> view = controller->refrigerationView();
  return {controller, view, {}};
}

HVACSystemPage noRefrigerationPage() {
  auto controller = std::make_shared<RefrigerationController>();
  QPointer<QWidget> view = controller->noRefrigerationView();
  return {controller, view, {}};
}

HVACSystemPage refrigerationGridPage(bool isIP, const model::Model& model) {
  auto controller = std::make_shared<RefrigerationGridController>(isIP, model);
  RefrigerationGridView* view = controller->refrigerationGridView();
  // The lambda keeps a plain pointer and must not run after the view is gone.
  // HVACSystemsController connects it with the view as context, so Qt ends the connection when the
  // view is deleted. The other pages leave this function empty.
  return {controller, view, [view](bool displayIP) { emit view->toggleUnitsClicked(displayIP); }};
}

HVACSystemPage vrfPage() {
  auto controller = std::make_shared<VRFController>();
  QPointer<QWidget> view = controller->vrfView();
  return {controller, view, {}};
}

}  // namespace vantora::HVACSystemPages
