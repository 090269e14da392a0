#ifndef VANTORA_LIB_HVAC_HVACSYSTEMSTABCONTROLLER_HPP
#define VANTORA_LIB_HVAC_HVACSYSTEMSTABCONTROLLER_HPP

// The HVAC Systems main tab: one view holding the page of the systems
// controller, which lives as long as the tab's controller.

#include <vantora_lib/maintab/MainTabController.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <memory>

namespace vantora {

class HVACSystemsController;

class HVACSystemsTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  HVACSystemsTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~HVACSystemsTabController() override;

  HVACSystemsController* hvacSystemsController() const { return m_hvacSystemsController.get(); }

  // Clears the selection of the loop drawing shown.
  void clearSceneSelection();

 public slots:
  void toggleUnits(bool displayIP);

 private:
  std::shared_ptr<HVACSystemsController> m_hvacSystemsController;
  bool m_isIP;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACSYSTEMSTABCONTROLLER_HPP
