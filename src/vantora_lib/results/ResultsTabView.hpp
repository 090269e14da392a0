#ifndef VANTORA_LIB_RESULTS_RESULTSTABVIEW_HPP
#define VANTORA_LIB_RESULTS_RESULTSTABVIEW_HPP

// The Results Summary tab and its controller. The tab searches the saved
// model's companion folder once, when it is built; a model never saved shows
// an empty list.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/core/UUID.hpp>

namespace vantora {

class ResultsView;

class ResultsTabView : public MainTabView
{
  Q_OBJECT

 public:
  ResultsTabView(const QString& label, MainTabView::TabType type, QWidget* parent = nullptr);
  ~ResultsTabView() override = default;

  ResultsView* resultsView() const { return m_resultsView; }

 signals:
  void removeResultClicked();
  void importResultClicked();
  void treeChanged(const vantora::UUID& t_uuid);

 public slots:
  void onUnitSystemChange(bool t_isIP);

 private:
  ResultsView* m_resultsView;
};

class ResultsTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  explicit ResultsTabController(QWidget* viewParent = nullptr);
  ~ResultsTabController() override = default;

  ResultsTabView* resultsTabView() const;

 public slots:
  void onUnitSystemChange(bool isIP);
};

}  // namespace vantora

#endif  // VANTORA_LIB_RESULTS_RESULTSTABVIEW_HPP
