#ifndef VANTORA_LIB_LOADS_LOADSTABCONTROLLER_HPP
#define VANTORA_LIB_LOADS_LOADSTABCONTROLLER_HPP

// The Loads main tab: one view holding the Loads sub-tab, whose controller
// lives as long as the tab's controller.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <memory>

namespace vantora {

class LoadsController;

class LoadsTabView : public MainTabView
{
  Q_OBJECT

 public:
  // The model is not used; the view shows what its controller installs.
  LoadsTabView(const model::Model& model, const QString& tabLabel, QWidget* parent = nullptr);
  ~LoadsTabView() override = default;

 public slots:
  void toggleUnits(bool displayIP);
};

class LoadsTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  LoadsTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~LoadsTabController() override;

  LoadsController* loadsController() const { return m_loadsController.get(); }

 public slots:
  void toggleUnits(bool displayIP);

 private:
  std::shared_ptr<LoadsController> m_loadsController;
};

}  // namespace vantora

#endif  // VANTORA_LIB_LOADS_LOADSTABCONTROLLER_HPP
