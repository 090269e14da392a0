#ifndef VANTORA_LIB_FACILITY_FACILITYTABCONTROLLER_HPP
#define VANTORA_LIB_FACILITY_FACILITYTABCONTROLLER_HPP

// The Facility main tab: the building, its stories, its shading and its
// exterior equipment, one sub-tab page alive at a time.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>

namespace vantora {

class FacilityTabView : public MainTabView
{
  Q_OBJECT

 public:
  explicit FacilityTabView(QWidget* parent = nullptr);
  ~FacilityTabView() override = default;

 public slots:
  void toggleUnits(bool displayIP);
};

class FacilityTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  FacilityTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~FacilityTabController() override;

  QWidget* currentView() const { return m_currentView; }
  int currentIndex() const { return m_currentIndex; }
  bool isIP() const { return m_isIP; }

 public slots:
  // Keeps the flag current, so that a page built later starts in the units shown.
  void toggleUnits(bool displayIP);
  void setSubTab(int index) override;

 private:
  model::Model m_model;
  bool m_isIP;
  QWidget* m_currentView = nullptr;
  int m_currentIndex = -1;
  QMetaObject::Connection m_tabSelected;
};

}  // namespace vantora

#endif  // VANTORA_LIB_FACILITY_FACILITYTABCONTROLLER_HPP
