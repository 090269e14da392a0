/*
 * Connects one argument to one editor widget: the constructor picks the view by type, fills it
 * from the saved or default value, and then connects the user's edits to the setters. A setter
 * first changes the controller's own copy of the argument, then writeArgument() passes that copy
 * to the step and updateIncomplete() refreshes the mark. Since calls into the step can pump
 * events, these two hold a shared reference to the controller and look again at the released flag
 * or the view afterwards. After release() the setters do nothing.
 */
#include "InputController.hpp"

#include "EditController.hpp"
#include "InputViews.hpp"
#include "WorkflowController.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QIcon>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <exception>
#include <optional>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.EditController";

  // Blank text counts as absent, so that a label does not end in an empty " ()" for blank units.
  std::optional<QString> presentText(const std::optional<std::string>& text) {
    if (!text || text->empty()) {
      return std::nullopt;
    }
    return QString::fromStdString(*text);
  }

  // A template because setName() is declared by each concrete view and not by InputView.
  template <typename View>
  void nameView(View* view, const measure::VTArgument& argument) {
    view->setName(QString::fromStdString(argument.displayName()), presentText(argument.units()),
                  presentText(argument.description()));
  }

  // The saved value, else the default, as text; empty with neither.
  QString initialText(const measure::VTArgument& argument) {
    if (argument.hasValue()) {
      return QString::fromStdString(argument.valueAsString());
    }
    if (argument.hasDefaultValue()) {
      return QString::fromStdString(argument.defaultValueAsString());
    }
    return {};
  }

  // The entry whose value is `text`, else the one that shows it, else -1.
  int findChoice(const InputComboBox& comboBox, const QString& text) {
    // Values go first because one entry's value may be another's display name: with values a, b
    // shown as b, c, the text "b" finds index 1 by value, where a search by name would give 0.
    const int byValue = comboBox.findData(text);
    return byValue >= 0 ? byValue : comboBox.findText(text);
  }

}  // namespace

InputController::InputController(EditController* editController, const measure::VTArgument& argument,
                                 BaseApp* /*app*/)
  : m_editController(editController),
    m_measureStepItem(editController != nullptr ? editController->measureStepItem() : nullptr),
    m_argument(argument) {
  // The step was looked up once, in the initializer above, so it must be loaded in the editor by
  // now. With no editor or no step, edits change only the copy.
  switch (m_argument.type().value()) {
    case measure::VTArgumentType::Double:
      buildLineView(new DoubleInputView());
      break;
    case measure::VTArgumentType::Integer:
      buildLineView(new IntegerInputView());
      break;
    // A path is given as its text: without an editor a required path could
    // never be filled in.
    case measure::VTArgumentType::String:
    case measure::VTArgumentType::Path:
      buildLineView(new StringInputView());
      break;
    case measure::VTArgumentType::Choice:
      buildChoiceView();
      break;
    case measure::VTArgumentType::Boolean:
      buildBoolView();
      break;
    default:
      // Quantities and separators keep the value saved in the step.
      m_inputView = new InputView();
      break;
  }
}

InputController::~InputController() {
  // The pointer is null if the inputs area has already deleted the view, and deleting null does
  // nothing.
  delete m_inputView.data();
}

void InputController::buildLineView(InputView* view) {
  // The cast is unchecked: `view` has to be a LineInputView, as in each call from the constructor.
  auto* lineView = static_cast<LineInputView*>(view);
  m_inputView = lineView;
  nameView(lineView, m_argument);
  lineView->m_lineEdit->setText(initialText(m_argument));
  // textEdited fires for typing but not for setText(), so filling the field never writes to the
  // step.
  connect(lineView->m_lineEdit, &QLineEdit::textEdited, this, qOverload<const QString&>(&InputController::setValue));
}

void InputController::buildChoiceView() {
  auto* view = new ChoiceInputView();
  m_inputView = view;
  nameView(view, m_argument);
  InputComboBox& comboBox = *view->m_comboBox;

  const std::vector<std::string>& values = m_argument.choiceValues();
  const std::vector<std::string>& displayNames = m_argument.choiceValueDisplayNames();
  // Surplus entries of the longer list are dropped: three values with two display names give two
  // entries.
  const std::size_t count = std::min(values.size(), displayNames.size());
  for (std::size_t i = 0; i < count; ++i) {
    // The list shows the display name and keeps the value as item data, where findChoice() and
    // setValueForIndex() look it up.
    comboBox.addItem(QIcon(), QString::fromStdString(displayNames[i]), QString::fromStdString(values[i]));
  }

  // An empty first entry stands for "no value" unless a default picks an entry.
  const std::optional<QString> defaultText = m_argument.hasDefaultValue()
                                               ? std::optional<QString>(QString::fromStdString(m_argument.defaultValueAsString()))
                                               : std::nullopt;
  if (!defaultText || findChoice(comboBox, *defaultText) < 0) {
    comboBox.insertItem(0, QString());
  }

  // Searched only now, because a blank entry inserted at 0 moves the others: the first choice is
  // then at index 1.
  int index = -1;
  if (m_argument.hasValue()) {
    index = findChoice(comboBox, QString::fromStdString(m_argument.valueAsString()));
  } else if (defaultText) {
    index = findChoice(comboBox, *defaultText);
  }
  // With neither a value nor a default that matches, -1 becomes 0, which is the blank entry.
  comboBox.setCurrentIndex(std::max(index, 0));
  // currentIndexChanged also fires for changes made by code, so it is connected after the initial
  // selection; otherwise opening the editor would write to the step.
  connect(&comboBox, &QComboBox::currentIndexChanged, this, &InputController::setValueForIndex);
}

void InputController::buildBoolView() {
  auto* view = new BoolInputView();
  m_inputView = view;
  nameView(view, m_argument);
  bool checked = false;
  if (m_argument.hasValue()) {
    checked = m_argument.valueAsBool();
  } else if (m_argument.hasDefaultValue()) {
    checked = m_argument.defaultValueAsBool();
  } else {
    // Only the copy: the step is written when the box is clicked.
    m_argument.setValue(false);
  }
  view->m_checkBox->setChecked(checked);
  // clicked comes from the user's click and not from setChecked(), so showing the initial state
  // writes nothing.
  connect(view->m_checkBox, &QAbstractButton::clicked, this, qOverload<bool>(&InputController::setValue));
}

bool InputController::isArgumentIncomplete() const {
  if (!m_measureStepItem) {
    return false;
  }
  // Nothing is caught here, unlike in updateIncomplete(): an exception from the step reaches the
  // caller.
  const std::vector<measure::VTArgument> incomplete = m_measureStepItem->incompleteArguments();
  return std::any_of(incomplete.begin(), incomplete.end(),
                     [this](const measure::VTArgument& argument) { return argument.name() == m_argument.name(); });
}

// Needs a controller already held by a QSharedPointer, so it cannot be called from the
// constructor.
void InputController::updateIncomplete() {
  // The arguments may be computed afresh here, pumping events meanwhile.
  const QSharedPointer<InputController> self = sharedFromThis();
  try {
    bool incomplete = false;
    QString reason;
    if (m_measureStepItem) {
      // If no problem carries this argument's name, the flag stays false and the reason empty,
      // which clears an earlier mark and tool tip. If several do, the last one counts.
      for (const auto& problem : m_measureStepItem->argumentProblems()) {
        if (problem.argument.name() == m_argument.name()) {
          incomplete = problem.missing;
          reason = problem.reason;
        }
      }
    }
    // Tested after the step has answered, since the view may have been deleted while events were
    // pumped.
    if (m_inputView) {
      m_inputView->showProblem(incomplete, reason);
    }
  } catch (const std::exception& e) {
    logFree(Error, kChannel, std::string("Cannot tell whether argument '") + m_argument.name()
                               + "' needs a value: " + e.what());
  }
}

void InputController::release() {
  m_released = true;
  if (m_inputView) {
    disconnect(m_inputView, nullptr, this, nullptr);
    // The edit signals come from the widgets inside the view, so cutting the view's own
    // connections is not enough.
    for (QObject* child : m_inputView->findChildren<QObject*>()) {
      disconnect(child, nullptr, this, nullptr);
    }
    m_inputView->hide();
  }
}

void InputController::setValue(const QString& text) {
  if (m_released) {
    return;
  }
  if (text.isEmpty()) {
    m_argument.clearValue();
  } else if (!m_argument.setValue(text.toStdString())) {
    // "-", "1e", "nan", an integer out of range: the step keeps its value
    // until the text is one the argument takes.
    if (m_inputView) {
      // The two-argument arg() replaces both markers in one pass, so a "%2" typed by the user is
      // shown as typed.
      m_inputView->showProblem(true, tr("\u201C%1\u201D is not %2: the step keeps its last value until the text is %2.")
                                .arg(text, measuretab::MeasureStepItem::expectedValueText(m_argument)));
    }
    // Leaving without writeArgument() also keeps the message, which a refresh of the mark would
    // replace. Typing 1e3 shows the path: "1" is written, "1e" is marked while the step keeps 1,
    // then "1e3" is written and the mark is worked out anew.
    return;
  }
  writeArgument();
}

void InputController::setValue(bool value) {
  if (m_released) {
    return;
  }
  m_argument.setValue(value);
  writeArgument();
}

void InputController::setValueForIndex(int index) {
  // The combo box reports -1 when nothing is selected; that is not the blank entry and changes
  // nothing.
  if (m_released || index < 0 || !m_inputView) {
    return;
  }
  // Requires a ChoiceInputView, which holds for the connection made in buildChoiceView(). The
  // blank entry has no item data, so it reads as empty text and clears the value.
  const QString value = static_cast<ChoiceInputView*>(m_inputView.data())->m_comboBox->itemData(index).toString();
  if (value.isEmpty()) {
    m_argument.clearValue();
  } else {
    m_argument.setValue(value.toStdString());
  }
  writeArgument();
}

void InputController::writeArgument() {
  // Writing may compute the arguments, pumping events: the editor may be
  // reset meanwhile, and this controller must outlive the call.
  const QSharedPointer<InputController> self = sharedFromThis();
  if (!m_measureStepItem) {
    return;
  }
  // This runs inside Qt signal handlers, and an exception must not travel through Qt's event loop;
  // it is logged instead.
  try {
    m_measureStepItem->setArgument(m_argument);
  } catch (const std::exception& e) {
    logFree(Error, kChannel, std::string("Failed to set argument '") + m_argument.name() + "': " + e.what());
  }
  // Read again because release() may have been called while the step was being written.
  if (!m_released) {
    updateIncomplete();
  }
}

}  // namespace vantora
