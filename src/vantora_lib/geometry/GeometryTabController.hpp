#ifndef VANTORA_LIB_GEOMETRY_GEOMETRYTABCONTROLLER_HPP
#define VANTORA_LIB_GEOMETRY_GEOMETRYTABCONTROLLER_HPP

// The Geometry main tab and its two sub-tabs, "3D View" and "Editor". The tab
// keeps exactly one sub-tab alive: a choice destroys the page of the previous
// one and builds the new one, so every visit of "3D View" translates the
// model afresh.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <memory>

namespace vantora {

class GeometryTabView : public MainTabView
{
  Q_OBJECT

 public:
  // The model is not used; the controller adds the sub-tab buttons.
  GeometryTabView(const model::Model& model, const QString& tabLabel, QWidget* parent = nullptr);
  ~GeometryTabView() override = default;
};

class GeometryTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  GeometryTabController(bool isIP, const model::Model& model, QWidget* viewParent = nullptr);
  ~GeometryTabController() override;

  // The controller of the sub-tab shown; null before the first choice.
  VTQObjectController* currentController() const { return m_currentController.get(); }
  int currentIndex() const { return m_currentIndex; }
  bool isIP() const { return m_isIP; }

 public slots:
  void setSubTab(int index) override;
  // The editor asks about unmerged changes as it goes.
  void leaveSubTab(int index) override;

 private:
  void dropCurrentController();

  model::Model m_model;
  bool m_isIP;
  std::unique_ptr<VTQObjectController> m_currentController;
  int m_currentIndex = -1;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_GEOMETRYTABCONTROLLER_HPP
