#ifndef VANTORA_LIB_SPACES_SPACESTABCONTROLLER_HPP
#define VANTORA_LIB_SPACES_SPACESTABCONTROLLER_HPP

// The Spaces main tab: six sub-tabs, of which one grid is alive at a time;
// choosing a sub-tab deletes the shown grid and builds the chosen one.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>

namespace vantora {

class SpacesTabView : public MainTabView
{
  Q_OBJECT

 public:
  explicit SpacesTabView(QWidget* parent = nullptr);
  ~SpacesTabView() override = default;

 public slots:
  void toggleUnits(bool displayIP);
};

class SpacesTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  SpacesTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~SpacesTabController() override;

  QWidget* currentView() const { return m_currentView; }
  int currentIndex() const { return m_currentIndex; }

 public slots:
  void setSubTab(int index) override;
  // Grids built later keep the unit flag the tab was built with.
  void toggleUnits(bool displayIP);

 private:
  model::Model m_model;
  bool m_isIP;
  QWidget* m_currentView = nullptr;
  int m_currentIndex = -1;
  QMetaObject::Connection m_tabSelected;
};

}  // namespace vantora

#endif  // VANTORA_LIB_SPACES_SPACESTABCONTROLLER_HPP
