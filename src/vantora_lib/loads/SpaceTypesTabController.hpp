#ifndef VANTORA_LIB_LOADS_SPACETYPESTABCONTROLLER_HPP
#define VANTORA_LIB_LOADS_SPACETYPESTABCONTROLLER_HPP

// The Space Types main tab: one view holding the Space Types sub-tab, whose
// controller lives exactly as long as the tab's controller.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <memory>

namespace vantora {

class SpaceTypesController;

class SpaceTypesTabView : public MainTabView
{
  Q_OBJECT

 public:
  explicit SpaceTypesTabView(QWidget* parent = nullptr);
  ~SpaceTypesTabView() override = default;
};

class SpaceTypesTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  SpaceTypesTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~SpaceTypesTabController() override;

  SpaceTypesController* spaceTypesController() const { return m_spaceTypesController.get(); }

 private:
  std::shared_ptr<SpaceTypesController> m_spaceTypesController;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_SPACETYPESTABCONTROLLER_HPP
