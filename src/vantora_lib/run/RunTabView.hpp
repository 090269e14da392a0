#ifndef VANTORA_LIB_RUN_RUNTABVIEW_HPP
#define VANTORA_LIB_RUN_RUNTABVIEW_HPP

// The Run Simulation main tab: its view holds one RunView, which works on the
// current document rather than on the model it is given.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Path.hpp>

namespace vantora {

class RunView;

class RunTabView : public MainTabView
{
  Q_OBJECT

 public:
  RunTabView(const model::Model& model, QWidget* parent = nullptr);
  ~RunTabView() override = default;

  RunView* runView() const { return m_runView; }

 private:
  RunView* m_runView = nullptr;
};

class RunTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  explicit RunTabController(const model::Model& model, QWidget* viewParent = nullptr);
  ~RunTabController() override = default;

 signals:
  // For the document to connect; the run panel itself reports through the
  // document's save.
  void resultsGenerated(const vantora::path& t_sqlFile, const vantora::path& t_radianceOutputFile);
  void toolsUpdated();
};

}  // namespace vantora

#endif  // VANTORA_LIB_RUN_RUNTABVIEW_HPP
