#ifndef SHARED_GUI_COMPONENTS_MEASURES_INPUTCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_MEASURES_INPUTCONTROLLER_HPP

// One argument in the measure-step editor: builds the input view for the
// argument's type and writes each edit of it into the step. It keeps its own
// copy of the argument, which always holds the last value the argument took.
// The EditController owns it; it owns its view.

#include <roriruveru/workflow/measure/VTArgument.hpp>

#include <QEnableSharedFromThis>
#include <QObject>
#include <QPointer>

namespace vantora {

class BaseApp;
class EditController;
class InputView;

namespace measuretab {
  class MeasureStepItem;
}

class InputController
  : public QObject
  , public QEnableSharedFromThis<InputController>
{
  Q_OBJECT

 public:
  // Writes go to the step that `editController` shows now.
  InputController(EditController* editController, const measure::VTArgument& argument, BaseApp* app);
  ~InputController() override;

  // Whether the step still needs a value for this argument.
  bool isArgumentIncomplete() const;
  // Colours the label by isArgumentIncomplete() and gives the view, as its
  // tool tip, why the step cannot run with the argument as it stands (no
  // value where one is required, a saved value the argument refuses). A
  // failure to compute the arguments is logged and leaves the mark as it was.
  void updateIncomplete();
  // The editor moved on: edits from now on are ignored, and the view leaves
  // sight at once (it goes with the controller).
  void release();
  bool isReleased() const { return m_released; }

  const measure::VTArgument& argument() const { return m_argument; }

  QPointer<InputView> m_inputView;

 public slots:
  // For the line edits: empty text clears the value. Text the argument
  // refuses leaves the step as it was and marks the label until the text
  // is taken.
  void setValue(const QString& text);
  void setValue(bool value);
  // For the choices: the entry's value, or none for the empty entry.
  void setValueForIndex(int index);

 private:
  void buildLineView(InputView* view);
  void buildChoiceView();
  void buildBoolView();
  // Hands the copy to the step, then refreshes the mark.
  void writeArgument();

  QPointer<EditController> m_editController;
  QPointer<measuretab::MeasureStepItem> m_measureStepItem;
  measure::VTArgument m_argument;
  bool m_released = false;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASURES_INPUTCONTROLLER_HPP
