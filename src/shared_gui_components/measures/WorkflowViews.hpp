#ifndef SHARED_GUI_COMPONENTS_MEASURES_WORKFLOWVIEWS_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_WORKFLOWVIEWS_HPP

// The widgets of the Measures tab's sections and steps, and the delegates
// that make them for the list items of WorkflowController. The views hold no
// workflow data: they show what their items report and pass every action
// to them. Every widget is owned by its Qt parent.

#include <shared_gui_components/lists/VTCollapsibleView.hpp>
#include <shared_gui_components/lists/VTListView.hpp>

#include <QAbstractButton>
#include <QWidget>

class QLabel;

namespace vantora {

class LightGradientHeader;
class MeasureType;
class SofterDuplicateButton;
class SofterRemoveButton;
class UpButton;
class DownButton;

namespace measuretab {

  class NewMeasureDropZone;
  class WorkflowSectionContentView;

  class WorkflowSectionItemDelegate : public VTItemDelegate
  {
    Q_OBJECT

   public:
    // A WorkflowSectionView for a section item, else an empty widget.
    QWidget* view(QSharedPointer<VTListItem> dataSource) override;
  };

  class MeasureStepItemDelegate : public VTItemDelegate
  {
    Q_OBJECT

   public:
    // A WorkflowStepView for a step item, else an empty widget.
    QWidget* view(QSharedPointer<VTListItem> dataSource) override;
  };

  // One section: a header with the section's label and icon over its steps
  // and the drop zone for new ones; expanded at first.
  class WorkflowSectionView : public VTCollapsibleView
  {
    Q_OBJECT

   public:
    explicit WorkflowSectionView(const MeasureType& measureType);
    ~WorkflowSectionView() override = default;

    LightGradientHeader* m_header;
    WorkflowSectionContentView* m_content;
  };

  class WorkflowSectionContentView : public QWidget
  {
    Q_OBJECT

   public:
    WorkflowSectionContentView();
    ~WorkflowSectionContentView() override = default;

    VTListView* m_workflowStepsView;
    NewMeasureDropZone* m_newMeasureDropZone;
  };

  // The name of a step with its warning icon; draws no text of its own.
  class WorkflowStepButton : public QAbstractButton
  {
    Q_OBJECT

   public:
    WorkflowStepButton();
    ~WorkflowStepButton() override = default;

    QLabel* m_nameLabel;
    QLabel* m_cautionLabel;

   public slots:
    void setHasEmphasis(bool hasEmphasis);

   protected:
    void paintEvent(QPaintEvent* event) override;
  };

  // One step's row: its name button, then remove, down and up buttons.
  class WorkflowStepView : public QWidget
  {
    Q_OBJECT

   public:
    WorkflowStepView();
    ~WorkflowStepView() override = default;

    WorkflowStepButton* m_workflowStepButton;
    SofterDuplicateButton* m_duplicateButton;
    SofterRemoveButton* m_removeButton;
    UpButton* m_upButton;
    DownButton* m_downButton;

   protected:
    void paintEvent(QPaintEvent* event) override;
  };

}  // namespace measuretab
}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_WORKFLOWVIEWS_HPP
