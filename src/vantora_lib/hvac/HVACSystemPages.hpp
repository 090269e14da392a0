#ifndef VANTORA_LIB_HVAC_HVACSYSTEMPAGES_HPP
#define VANTORA_LIB_HVAC_HVACSYSTEMPAGES_HPP

// The pages of the HVAC Systems tab: what keeps a page alive (its
// controller), the widget the tab shows, and how the unit choice reaches it.
// The refrigeration and VRF pages are made here, one function each.

#include <roriruveru/model/core/Model.hpp>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

namespace vantora {

struct HVACSystemPage
{
  // Released when the page is replaced; its views go with it.
  std::shared_ptr<QObject> controller;
  // Deleted when the page is replaced, if its controller has not done so.
  QPointer<QWidget> view;
  // The unit choice, for pages that show values with units; called while
  // the view exists.
  std::function<void(bool displayIP)> toggleUnits;
};

namespace HVACSystemPages {

  // The refrigeration systems drawing.
  HVACSystemPage refrigerationPage();
  // The page shown where refrigeration grids do not apply.
  HVACSystemPage noRefrigerationPage();
  // The grids of refrigerated cases and walk-ins.
  HVACSystemPage refrigerationGridPage(bool isIP, const model::Model& model);
  // The VRF systems drawing.
  HVACSystemPage vrfPage();

}  // namespace HVACSystemPages

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACSYSTEMPAGES_HPP
