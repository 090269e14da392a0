/*
 * Turns the current model's workflow into list rows and writes the user's changes back to it. The
 * root controller makes one section for each entry of a fixed table, and the step controller in
 * each section reads the steps of its type afresh. Changes to a list read the whole vector, alter
 * it, set it back and then emit a signal so that views can follow. A step item edits its own step
 * directly and goes through its controller only to move or remove it. Selecting an item also
 * drives the Edit panel.
 */
#include "WorkflowController.hpp"

#include "EditController.hpp"

#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/DisabledDocument.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureDragData.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/filetypes/WorkflowJSON.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <QDropEvent>
#include <QMimeData>

#include <boost/assert.hpp>
#include <boost/optional.hpp>

#include <algorithm>
#include <exception>
#include <utility>

namespace vantora::measuretab {

namespace {

  struct Section
  {
    // The bare enum value; the root controller's constructor makes the MeasureType from it.
    MeasureType::domain type;
    const char* label;
  };

  // Row order of the tab; there is no section for utility measures.
  constexpr Section kSections[] = {
    {MeasureType::ModelMeasure, "Vantora Measures"},
    {MeasureType::EnergyPlusMeasure, "EnergyPlus Measures"},
    {MeasureType::ReportingMeasure, "Reporting Measures"},
  };

  const char* const kFailedToAdd = "Failed to add measure";

  // Shows a failure under the shared title; without an app the box has no parent window.
  void showFailedToAdd(BaseApp* app, const QString& text) {
    // The text may carry a measure's own texts or a server's answer.
    DialogService::instance().plainTextBox(QMessageBox::Information, app ? app->mainWidget() : nullptr,
                                           QObject::tr(kFailedToAdd), text);
  }

  // Step controllers and step items both get the workflow here. A result also proves that app is
  // not null, which MeasureStepItem::arguments() relies on.
  boost::optional<WorkflowJSON> workflowOf(BaseApp* app) {
    if (app == nullptr) {
      return boost::none;
    }
    if (auto model = app->currentModel()) {
      return model->workflowJSON();
    }
    return boost::none;
  }

}  // namespace

// WorkflowController

WorkflowController::WorkflowController(BaseApp* app) {
  for (const auto& section : kSections) {
    // The table holds plain literals, so the labels are translated here, when the sections are
    // made.
    addItem(QSharedPointer<WorkflowSectionItem>::create(MeasureType(section.type), tr(section.label), app));
  }
}

// Besides storing the section, this ties it to the root and hands the root's selection controller
// to the section's step controller. That sharing is what lets a selection in one section replace
// the one in another.
void WorkflowController::addItem(const QSharedPointer<VTListItem>& item) {
  auto section = item.objectCast<WorkflowSectionItem>();
  if (!section) {
    return;
  }
  m_workflowSectionItems.push_back(section);
  section->setController(this);
  section->measureStepController()->setSelectionController(selectionController());
}

// Sections are stored, so the same index gives the same object, unlike the step rows, which are
// made anew.
QSharedPointer<VTListItem> WorkflowController::itemAt(int i) {
  if (i < 0 || i >= count()) {
    return {};
  }
  return m_workflowSectionItems[static_cast<size_t>(i)];
}

int WorkflowController::count() {
  return static_cast<int>(m_workflowSectionItems.size());
}

// WorkflowSectionItem

WorkflowSectionItem::WorkflowSectionItem(const MeasureType& measureType, const QString& label, BaseApp* app)
  : m_label(label),
    m_measureType(measureType),
    m_measureStepController(QSharedPointer<MeasureStepController>::create(measureType, app)) {}

// MeasureStepController

MeasureStepController::MeasureStepController(const MeasureType& measureType, BaseApp* app)
  : m_measureType(measureType), m_app(app) {}

boost::optional<WorkflowJSON> MeasureStepController::workflow() const {
  return workflowOf(m_app);
}

int MeasureStepController::count() {
  const auto workflow = this->workflow();
  return workflow ? static_cast<int>(workflow->getMeasureSteps(m_measureType).size()) : 0;
}

// The steps are read again here, so an index from an earlier count() may be out of date. With two
// steps left, 0 and 1 give items and 2 gives null.
QSharedPointer<VTListItem> MeasureStepController::itemAt(int i) {
  const auto workflow = this->workflow();
  if (!workflow || i < 0) {
    return {};
  }
  const std::vector<MeasureStep> steps = workflow->getMeasureSteps(m_measureType);
  if (i >= static_cast<int>(steps.size())) {
    return {};
  }
  auto item = QSharedPointer<MeasureStepItem>::create(m_measureType, steps[static_cast<size_t>(i)], m_app);
  // The item finds its list through this link; without it, moving and removing the step would do
  // nothing.
  item->setController(this);
  return item;
}

// The order is insert, check the type, compute the arguments, name the step, append it. The
// workflow's steps are written only at the end, so a return on failure leaves them untouched. The
// drop is accepted before all this, so it counts as taken even if the measure cannot be added.
void MeasureStepController::addItemForDroppedMeasure(QDropEvent* event) {
  event->accept();

  const QByteArray payload = event->mimeData()->data(MeasureDragData::mimeType(m_measureType));
  const UUID id = MeasureDragData(payload).id();

  // Lives until the method returns, so the document stays disabled through the message boxes of
  // the failure paths too.
  const DisabledDocument disabled(m_app ? m_app->currentItemResolver() : nullptr);
  if (m_app == nullptr) {
    return;
  }
  MeasureManager& manager = m_app->measureManager();

  // Declared outside the try block because the code after it still needs the measure.
  boost::optional<QMXMeasure> projectMeasure;
  try {
    projectMeasure = manager.insertReplaceMeasure(id);
  } catch (const std::exception& e) {
    showFailedToAdd(m_app, tr("Failed to add measure: \n\n") + toQString(std::string(e.what())));
    return;
  }

  // The drop's format was chosen by the section's type, but what counts is the type of the measure
  // now in the project.
  if (projectMeasure->measureType() != m_measureType) {
    showFailedToAdd(m_app, tr("Failed to add measure at this workflow location."));
    return;
  }

  // The step names its measure by the last part of the folder's path: a folder
  // measures/AddOverhangs gives AddOverhangs.
  MeasureStep step(projectMeasure->directory().filename().string());

  try {
    // Fills the argument cache and proves the arguments can be computed.
    manager.getArguments(*projectMeasure);
  } catch (const std::exception& e) {
    showFailedToAdd(m_app, tr("Failed to compute arguments for measure: \n\n") + toQString(std::string(e.what())));
    return;
  }

  step.setName(manager.suggestMeasureName(*projectMeasure));
  step.setDescription(projectMeasure->description());
  step.setModelerDescription(projectMeasure->modelerDescription());

  // The questions above pump events: fetch the workflow only now.
  if (auto workflow = this->workflow()) {
    // The new step goes last: A, B becomes A, B, new. Steps of the other types are not part of
    // this vector.
    std::vector<MeasureStep> steps = workflow->getMeasureSteps(m_measureType);
    steps.push_back(step);
    // The call stays outside the assertion because BOOST_ASSERT can expand to nothing, and the
    // steps would then not be saved.
    const bool result = workflow->setMeasureSteps(m_measureType, steps);
    BOOST_ASSERT(result);
    (void)result;
  }
  emit modelReset();
}

void MeasureStepController::moveUp(const MeasureStep& step) {
  swap(step, -1);
}

void MeasureStepController::moveDown(const MeasureStep& step) {
  swap(step, 1);
}

// Finds the step by equality and exchanges it with the one offset places away. Of three steps, the
// last moved up has i = 2 and j = 1, so rows 1 and 2 are reported as changed; the first moved up
// gives j = -1 and nothing happens.
void MeasureStepController::swap(const MeasureStep& step, int offset) {
  auto workflow = this->workflow();
  if (!workflow) {
    return;
  }
  std::vector<MeasureStep> steps = workflow->getMeasureSteps(m_measureType);
  const auto found = std::find(steps.begin(), steps.end(), step);
  if (found == steps.end()) {
    return;
  }
  const int i = static_cast<int>(found - steps.begin());
  const int j = i + offset;
  if (j < 0 || j >= static_cast<int>(steps.size())) {
    return;
  }
  std::swap(steps[static_cast<size_t>(i)], steps[static_cast<size_t>(j)]);
  if (auto current = this->workflow()) {
    current->setMeasureSteps(m_measureType, steps);
  }
  emit itemChanged(std::min(i, j));
  emit itemChanged(std::max(i, j));
}

void MeasureStepController::removeItemForStep(const MeasureStep& step) {
  auto workflow = this->workflow();
  if (!workflow) {
    return;
  }
  const std::vector<MeasureStep> steps = workflow->getMeasureSteps(m_measureType);
  std::vector<MeasureStep> kept;
  std::copy_if(steps.begin(), steps.end(), std::back_inserter(kept), [&](const MeasureStep& s) { return s != step; });
  // Equal sizes mean that the step is not in this list, so neither the workflow nor the views are
  // disturbed.
  if (kept.size() == steps.size()) {
    return;
  }
  workflow->setMeasureSteps(m_measureType, kept);
  emit modelReset();
}

// MeasureStepItem

MeasureStepItem::MeasureStepItem(const MeasureType& measureType, const MeasureStep& step, BaseApp* app)
  : m_measureType(measureType), m_step(step), m_app(app) {}

QString MeasureStepItem::name() const {
  const auto name = m_step.name();
  return name ? toQString(*name) : QString();
}

QString MeasureStepItem::description() const {
  const auto description = m_step.description();
  return description ? toQString(*description) : QString();
}

QString MeasureStepItem::modelerDescription() const {
  const auto description = m_step.modelerDescription();
  return description ? toQString(*description) : QString();
}

// The manager supplies the arguments, and the values saved in the step are then laid over the
// returned list. An argument with default 2.0 and a saved 3.5 comes back with 3.5; one without a
// saved value stays as the manager gave it.
std::vector<measure::VTArgument> MeasureStepItem::arguments() const {
  const auto workflow = workflowOf(m_app);
  if (!workflow) {
    return {};
  }
  const auto measure = workflow->getQMXMeasure(m_step);
  if (!measure) {
    return {};
  }
  std::vector<measure::VTArgument> arguments = m_app->measureManager().getArguments(*measure);
  for (auto& argument : arguments) {
    // A value of the wrong type for the argument is refused and the default shows.
    if (const auto saved = m_step.getArgument(argument.name())) {
      takeSavedValue(argument, *saved);
    }
  }
  return arguments;
}

// The type of the saved value, not that of the argument, picks the setValue overload. A saved
// string is thus offered to a Double argument as a string, and the argument's own answer is
// returned.
bool MeasureStepItem::takeSavedValue(measure::VTArgument& argument, const Variant& saved) {
  switch (saved.variantType().value()) {
    case VariantType::Boolean:
      return argument.setValue(saved.valueAsBoolean());
    case VariantType::Double:
      return argument.setValue(saved.valueAsDouble());
    case VariantType::Integer:
      return argument.setValue(saved.valueAsInteger());
    case VariantType::String:
      return argument.setValue(saved.valueAsString());
  }
  return false;
}

std::vector<measure::VTArgument> MeasureStepItem::incompleteArguments() const {
  std::vector<measure::VTArgument> result;
  // Filtering the full list keeps the rule for a missing value in one place. The list is a
  // temporary, so its arguments can be moved out.
  for (auto& problem : argumentProblems()) {
    if (problem.missing) {
      result.push_back(std::move(problem.argument));
    }
  }
  return result;
}

// A required argument with neither a default nor a saved value is missing; without a saved value,
// an optional one or one with a default is no problem. Saved values are tried again here because
// arguments() does not report which ones were refused.
std::vector<MeasureStepItem::ArgumentProblem> MeasureStepItem::argumentProblems() const {
  std::vector<ArgumentProblem> problems;
  for (const auto& argument : arguments()) {
    const auto saved = m_step.getArgument(argument.name());
    if (!saved) {
      if (argument.required() && !argument.hasDefaultValue()) {
        problems.push_back({argument, true, tr("Needs a value: the measure does not run without one.")});
      }
      continue;
    }
    // The trial runs on a copy, so the argument reported is the one that arguments() returned.
    measure::VTArgument trial = argument;
    if (!takeSavedValue(trial, *saved)) {
      problems.push_back({argument, false, tr("The value saved in the step, %1, is not %2, so the measure does not run "
                                       "with it. Give it a new value.")
                                      .arg(savedValueText(*saved), expectedValueText(argument))});
    }
  }
  return problems;
}

QString MeasureStepItem::savedValueText(const Variant& saved) {
  switch (saved.variantType().value()) {
    case VariantType::Boolean:
      return saved.valueAsBoolean() ? QStringLiteral("true") : QStringLiteral("false");
    case VariantType::Double:
      return QString::number(saved.valueAsDouble());
    case VariantType::Integer:
      return QString::number(saved.valueAsInteger());
    case VariantType::String:
      break;
  }
  // Only strings get here. The quotation marks set the text apart from the sentence it is put
  // into, and show even an empty one.
  return QStringLiteral("\u201C") + toQString(saved.valueAsString()) + QStringLiteral("\u201D");
}

QString MeasureStepItem::expectedValueText(const measure::VTArgument& argument) {
  switch (argument.type().value()) {
    case measure::VTArgumentType::Boolean:
      return tr("true or false");
    case measure::VTArgumentType::Double:
    case measure::VTArgumentType::Quantity:
      return tr("a number");
    case measure::VTArgumentType::Integer:
      return tr("a whole number");
    case measure::VTArgumentType::Choice:
      return tr("one of its choices");
    default:
      return tr("a text");
  }
}

bool MeasureStepItem::hasIncompleteArguments() const {
  return !incompleteArguments().empty();
}

// The signal is sent even when the name is unchanged; the row's name label follows it.
void MeasureStepItem::setName(const QString& name) {
  m_step.setName(toString(name));
  emit nameChanged(name);
}

void MeasureStepItem::setDescription(const QString& description) {
  m_step.setDescription(toString(description));
}

// The argument's type decides the form in which the value is saved: a Quantity becomes a double,
// while a Choice, Path or Separator becomes a string.
void MeasureStepItem::setArgument(const measure::VTArgument& argument) {
  if (argument.hasValue()) {
    switch (argument.type().value()) {
      case measure::VTArgumentType::Boolean:
        m_step.setArgument(argument.name(), argument.valueAsBool());
        break;
      case measure::VTArgumentType::Double:
      case measure::VTArgumentType::Quantity:
        m_step.setArgument(argument.name(), argument.valueAsDouble());
        break;
      case measure::VTArgumentType::Integer:
        m_step.setArgument(argument.name(), argument.valueAsInteger());
        break;
      case measure::VTArgumentType::String:
      case measure::VTArgumentType::Choice:
      case measure::VTArgumentType::Path:
      case measure::VTArgumentType::Separator:
        m_step.setArgument(argument.name(), argument.valueAsString());
        break;
    }
  } else {
    // With no saved value the argument falls back to its default, if it has one.
    m_step.removeArgument(argument.name());
  }
  // Worked out after the change: clearing a required argument that has no default sends true.
  emit argumentsChanged(hasIncompleteArguments());
}

// Null when the item has no controller or one of another class; moveUp(), moveDown() and remove()
// then leave the workflow alone.
MeasureStepController* MeasureStepItem::stepController() const {
  return qobject_cast<MeasureStepController*>(controller().data());
}

void MeasureStepItem::moveUp() {
  if (auto* steps = stepController()) {
    steps->moveUp(m_step);
  }
}

void MeasureStepItem::moveDown() {
  if (auto* steps = stepController()) {
    steps->moveDown(m_step);
  }
}

void MeasureStepItem::remove() {
  if (m_app != nullptr) {
    if (auto editor = m_app->measuresEditController()) {
      // Steps are compared, not item pointers: rows are made afresh, so the panel may hold a
      // different item for the same step.
      if (auto* shown = editor->measureStepItem(); shown != nullptr && shown->step() == m_step) {
        editor->reset();
      }
    }
  }
  if (auto* steps = stepController()) {
    steps->removeItemForStep(m_step);
  }
}

void MeasureStepItem::setSelected(bool isSelected) {
  VTListItem::setSelected(isSelected);

  const auto list = controller();
  // The Edit panel shows one step at a time, so it is left alone in lists that allow several
  // selections.
  if (!list || !list->selectionController() || list->selectionController()->allowMultipleSelections()
      || m_app == nullptr) {
    return;
  }
  auto editor = m_app->measuresEditController();
  if (isSelected) {
    m_app->chooseEditTab();
    if (editor) {
      editor->setMeasureStepItem(this, m_app);
    }
  } else if (editor) {
    editor->reset();
  }
}

}  // namespace vantora::measuretab
