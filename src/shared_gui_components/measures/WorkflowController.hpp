#ifndef SHARED_GUI_COMPONENTS_MEASURES_WORKFLOWCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_WORKFLOWCONTROLLER_HPP

// The list model of the Measures tab: one section per measure type the tab
// offers, each with the measure steps of the current model's workflow. No
// class here keeps a copy of the steps: every count, row and change asks the
// application for the current model's workflow at that moment. The root
// controller owns its sections, each section its step controller; a step
// item is made afresh for every row asked for and owned by whoever holds it.

#include <shared_gui_components/lists/VTListController.hpp>

#include <roriruveru/workflow/measure/MeasureEnums.hpp>
#include <roriruveru/workflow/measure/VTArgument.hpp>
#include <roriruveru/workflow/filetypes/WorkflowStep.hpp>

#include <QSharedPointer>
#include <QString>

#include <boost/optional/optional_fwd.hpp>

#include <vector>

class QDropEvent;

namespace vantora {

class BaseApp;
class WorkflowJSON;

namespace measuretab {

  class MeasureStepController;
  class WorkflowSectionItem;

  // The root list: the model, EnergyPlus and reporting sections, in that
  // order, sharing one selection so that at most one step is selected.
  class WorkflowController : public VTListController
  {
    Q_OBJECT

   public:
    // `app` is not owned; it is handed to the sections.
    explicit WorkflowController(BaseApp* app);
    ~WorkflowController() override = default;

    // Takes only section items; any other item is ignored.
    void addItem(const QSharedPointer<VTListItem>& item);

    QSharedPointer<VTListItem> itemAt(int i) override;
    int count() override;

   private:
    std::vector<QSharedPointer<WorkflowSectionItem>> m_workflowSectionItems;
  };

  class WorkflowSectionItem : public VTListItem
  {
    Q_OBJECT

   public:
    WorkflowSectionItem(const MeasureType& measureType, const QString& label, BaseApp* app);
    ~WorkflowSectionItem() override = default;

    QString label() const { return m_label; }
    QSharedPointer<MeasureStepController> measureStepController() const { return m_measureStepController; }

   private:
    QString m_label;
    MeasureType m_measureType;
    QSharedPointer<MeasureStepController> m_measureStepController;
  };

  class WorkflowStepController : public VTListController
  {
    Q_OBJECT

   public:
    ~WorkflowStepController() override = default;
  };

  // The steps of one measure type in the current model's workflow.
  class MeasureStepController : public WorkflowStepController
  {
    Q_OBJECT

   public:
    MeasureStepController(const MeasureType& measureType, BaseApp* app);
    ~MeasureStepController() override = default;

    MeasureType measureType() const { return m_measureType; }

    // Zero without a model.
    int count() override;
    // A new item over step i, registered with this controller; null out of range.
    QSharedPointer<VTListItem> itemAt(int i) override;

    // Swap the step with its neighbour; nothing at the ends or for a step
    // of another list. Emits itemChanged for the upper row, then the lower.
    void moveUp(const MeasureStep& step);
    void moveDown(const MeasureStep& step);
    // Removes every handle onto the step, then resets the list. The
    // measure's folder stays in the project.
    void removeItemForStep(const MeasureStep& step);

   public slots:
    // Puts the dropped library measure into the project and appends a step
    // for it, disabling the document meanwhile. Failures are shown to the
    // user and leave the workflow's steps as they were.
    void addItemForDroppedMeasure(QDropEvent* event);

   private:
    boost::optional<WorkflowJSON> workflow() const;
    void swap(const MeasureStep& step, int offset);

    MeasureType m_measureType;
    BaseApp* m_app;
  };

  // One measure step. Reads and writes go straight to the step, which is a
  // handle onto the workflow's own. arguments(), incompleteArguments(),
  // hasIncompleteArguments() and setArgument() throw vantora::Exception when
  // the measure manager cannot compute the measure's arguments.
  class MeasureStepItem : public VTListItem
  {
    Q_OBJECT

   public:
    // The step need not be in the model's workflow.
    MeasureStepItem(const MeasureType& measureType, const MeasureStep& step, BaseApp* app);
    ~MeasureStepItem() override = default;

    MeasureType measureType() const { return m_measureType; }
    MeasureStep step() const { return m_step; }

    // Empty when the step has none.
    QString name() const;
    QString description() const;
    QString modelerDescription() const;

    // The measure's arguments, with the values saved in the step, in the
    // measure manager's order; empty when the project lacks the measure.
    std::vector<measure::VTArgument> arguments() const;
    // The required arguments without default or saved value.
    std::vector<measure::VTArgument> incompleteArguments() const;
    bool hasIncompleteArguments() const;

    // An argument the step cannot run with as it stands, and why, in words
    // for the user.
    struct ArgumentProblem
    {
      measure::VTArgument argument;
      // It is one of the incomplete arguments; else its saved value is refused.
      bool missing;
      QString reason;
    };
    // The incomplete arguments, and those whose saved value the argument
    // refuses (a value of another type, a choice it does not offer), in the
    // arguments' order.
    std::vector<ArgumentProblem> argumentProblems() const;
    // What the argument takes, in words: "a number", "one of its choices"...
    static QString expectedValueText(const measure::VTArgument& argument);

   signals:
    // Fires after the step took the name.
    void nameChanged(const QString& name);
    // Fires after the step took or dropped the value; true while arguments
    // still need a value.
    void argumentsChanged(bool isIncomplete);

   public slots:
    void setName(const QString& name);
    void setDescription(const QString& description);
    // Saves the argument's value in the step under its name, or removes the
    // saved value when the argument has none.
    void setArgument(const measure::VTArgument& argument);

    void moveUp();
    void moveDown();
    // Empties the Edit panel first when it shows this step.
    void remove();

    // Besides the selection, loads the step into the Edit panel or empties it.
    void setSelected(bool isSelected) override;

   private:
    MeasureStepController* stepController() const;
    // False, the argument unchanged, when it refuses the value.
    static bool takeSavedValue(measure::VTArgument& argument, const Variant& saved);
    static QString savedValueText(const Variant& saved);

    MeasureType m_measureType;
    MeasureStep m_step;
    BaseApp* m_app;
  };

}  // namespace measuretab
}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_WORKFLOWCONTROLLER_HPP
