#ifndef VANTORA_LIB_MEASURES_SCRIPTSTABVIEW_HPP
#define VANTORA_LIB_MEASURES_SCRIPTSTABVIEW_HPP

// The Measures tab: the model's workflow in three sections of measure steps,
// and a footer button that brings the project's measures up to date with
// the library. The controller saves the model copy that arguments are
// computed against, refreshes the measure lists and owns the list model.

#include <vantora_lib/maintab/MainTabController.hpp>
#include <vantora_lib/maintab/MainTabView.hpp>

#include <QPointer>
#include <QSharedPointer>

#include <memory>

class QShowEvent;

namespace vantora {

class GrayButton;
class SyncMeasuresDialog;
class VTListView;

namespace measuretab {
  class WorkflowController;
  class WorkflowSectionItemDelegate;
}  // namespace measuretab

class ScriptsTabView : public MainTabView
{
  Q_OBJECT

 public:
  explicit ScriptsTabView(QWidget* parent = nullptr);
  ~ScriptsTabView() override;

  // The list of the workflow's sections; the controller gives it its model.
  VTListView* sectionListView() const { return m_workflowView; }
  GrayButton* updateMeasuresButton() const { return m_updateMeasuresButton; }

 public slots:
  // Runs the sync dialog with the document disabled, then empties the Edit
  // panel and rebuilds the sections.
  void openUpdateMeasuresDlg();

 protected:
  // Every show rebuilds the sections, so that steps changed elsewhere show.
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* m_mainContent;
  VTListView* m_workflowView;
  GrayButton* m_updateMeasuresButton;
  // The last dialog opened stays until the next one or the view goes.
  std::shared_ptr<SyncMeasuresDialog> m_syncMeasuresDialog;
};

class ScriptsTabController : public MainTabController
{
  Q_OBJECT

 public:
  // The tab's view is built under `viewParent`, when given.
  explicit ScriptsTabController(QWidget* viewParent = nullptr);
  ~ScriptsTabController() override;

  ScriptsTabView* scriptsTabView() const { return m_scriptsTabView; }

 private:
  QPointer<ScriptsTabView> m_scriptsTabView;
  QSharedPointer<measuretab::WorkflowController> m_workflowController;
  QSharedPointer<measuretab::WorkflowSectionItemDelegate> m_workflowSectionItemDelegate;
};

}  // namespace vantora

#endif  // VANTORA_LIB_MEASURES_SCRIPTSTABVIEW_HPP
