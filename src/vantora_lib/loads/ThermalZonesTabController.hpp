#ifndef VANTORA_LIB_LOADS_THERMALZONESTABCONTROLLER_HPP
#define VANTORA_LIB_LOADS_THERMALZONESTABCONTROLLER_HPP

// The Thermal Zones main tab: one view holding the Thermal Zones sub-tab,
// whose controller lives exactly as long as the tab's controller.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <memory>

namespace vantora {

class ThermalZonesController;

class ThermalZonesTabView : public MainTabView
{
  Q_OBJECT

 public:
  explicit ThermalZonesTabView(QWidget* parent = nullptr);
  ~ThermalZonesTabView() override = default;
};

class ThermalZonesTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  ThermalZonesTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~ThermalZonesTabController() override;

  ThermalZonesController* thermalZonesController() const { return m_thermalZonesController.get(); }

 private:
  std::shared_ptr<ThermalZonesController> m_thermalZonesController;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_THERMALZONESTABCONTROLLER_HPP
