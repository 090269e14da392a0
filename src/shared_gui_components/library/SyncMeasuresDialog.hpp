/*
 * Declares a modal dialog that is filled by the time its constructor returns. The central widget
 * on the left offers the outdated measures, and its signals drive the slots here, which swap the
 * card in the right pane or close the dialog.
 */
#ifndef SHARED_GUI_COMPONENTS_LIBRARY_SYNCMEASURESDIALOG_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_SYNCMEASURESDIALOG_HPP

// Lists the user's and the library's measures whose copy in the project is
// another version, and puts the checked ones into the project.

#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <QDialog>

#include <vector>

class QScrollArea;

namespace vantora {

class Component;
class MeasureManager;
class SyncMeasuresDialogCentralWidget;

class SyncMeasuresDialog : public QDialog
{
  Q_OBJECT

 public:
  SyncMeasuresDialog(const WorkflowJSON& workflow, MeasureManager* measureManager, QWidget* parent = nullptr);
  ~SyncMeasuresDialog() override = default;

  SyncMeasuresDialogCentralWidget* centralWidget() const { return m_centralWidget; }
  // Valid until the next card is shown, when the right pane deletes this one.
  Component* expandedComponent() const { return m_expandedComponent; }
  const std::vector<QMXMeasure>& measuresNeedingUpdates() const { return m_measuresNeedingUpdates; }

 public slots:
  void on_componentClicked(bool checked);
  void on_noComponents();
  void closeDlg();

 private:
  void createLayout();
  void findUpdates();
  void showDetails(Component* card);

  SyncMeasuresDialogCentralWidget* m_centralWidget = nullptr;
  QScrollArea* m_rightScrollArea = nullptr;
  Component* m_expandedComponent = nullptr;
  // The result of findUpdates(), in the manager's order; the central widget gets the same list.
  std::vector<QMXMeasure> m_measuresNeedingUpdates;
  WorkflowJSON m_workflow;
  // May be null, in which case no updates are found.
  MeasureManager* m_measureManager;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_SYNCMEASURESDIALOG_HPP
