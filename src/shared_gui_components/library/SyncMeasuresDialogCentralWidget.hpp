/*
 * Declares the pane that holds the full list of measures, shows one page of it and carries out the
 * update. Its owner supplies the list through setMeasures() and listens to the signals, which
 * report a clicked card, a page request, an empty page and the wish to close.
 */
#ifndef SHARED_GUI_COMPONENTS_LIBRARY_SYNCMEASURESDIALOGCENTRALWIDGET_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_SYNCMEASURESDIALOGCENTRALWIDGET_HPP

// The left pane of the sync dialog: the measures offered, ten cards to a
// page, and "Update", which copies the checked ones of the page shown into
// the project.

#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <QWidget>

#include <vector>

class QPushButton;

namespace vantora {

class CollapsibleComponentList;
class Component;
class ComponentList;
class MeasureManager;
class ProgressBarWithError;

class SyncMeasuresDialogCentralWidget : public QWidget
{
  Q_OBJECT

 public:
  SyncMeasuresDialogCentralWidget(const WorkflowJSON& workflow, MeasureManager* measureManager,
                                  QWidget* parent = nullptr);
  ~SyncMeasuresDialogCentralWidget() override = default;

  void setMeasures(const std::vector<QMXMeasure>& measures);
  // The card whose details are shown, which is not the same as the cards with a ticked box.
  Component* checkedComponent() const;

  ProgressBarWithError* progressBar() const { return m_progressBar; }
  QPushButton* lowerPushButton() const { return m_lowerPushButton; }
  CollapsibleComponentList* collapsibleComponentList() const { return m_collapsibleComponentList; }
  int pageIdx() const { return m_pageIdx; }

 signals:
  void componentClicked(bool checked);
  // Counts pages from 0.
  void getComponentsByPage(int pageNum);
  void noComponents();
  // Emitted at the end of every Update, whether or not it succeeded.
  void closeDlg();

 public slots:
  void upperPushButtonClicked();
  void lowerPushButtonClicked();
  void on_getComponentsByPage(int pageIdx);

 private:
  void createLayout();
  void showPage(int pageIdx);

  ProgressBarWithError* m_progressBar = nullptr;
  QPushButton* m_lowerPushButton = nullptr;
  CollapsibleComponentList* m_collapsibleComponentList = nullptr;
  // Holds the cards of the current page only.
  ComponentList* m_componentList = nullptr;
  // Must match the cards on show, because Update adds ten times this to a card's position.
  int m_pageIdx = 0;
  // All pages together, in the order the cards are laid out.
  std::vector<QMXMeasure> m_measures;
  WorkflowJSON m_workflow;
  // May be null; Update then changes nothing.
  MeasureManager* m_measureManager;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_SYNCMEASURESDIALOGCENTRALWIDGET_HPP
