/*
 * Loads one measure step at a time into an editing page, and shows a placeholder page when there
 * is none. Loading drops the previous step, fills the text fields, computes the step's arguments
 * and makes one input controller with its view per argument. Since other code can run during that
 * work and load another step, a generation counter, raised each time a step is dropped, tells a
 * load that it has been overtaken and must stop.
 */
#include "EditController.hpp"

#include "EditViews.hpp"
#include "InputController.hpp"
#include "InputViews.hpp"
#include "WorkflowController.hpp"

#include <shared_gui_components/widgets/VTViewSwitcher.hpp>

#include <roriruveru/core/Logger.hpp>

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QVBoxLayout>

#include <exception>

namespace vantora {

namespace {

  const char* const kChannel = "vantora.EditController";

}  // namespace

EditController::EditController(bool applyMeasureNow)
  : m_viewSwitcher(new VTViewSwitcher()),
    m_measureView(new EditRubyMeasureView(applyMeasureNow)),
    m_nullView(new EditNullView(applyMeasureNow ? QStringLiteral("Select a Measure to Apply")
                                                : QStringLiteral("Select a Measure to Edit"))) {
  reset();
}

EditController::~EditController() {
  // Comes first because it still takes the input views out of the measure page's layout.
  forgetStep();
  // The switcher shows the two pages without owning them.
  delete m_viewSwitcher.data();
  delete m_measureView.data();
  delete m_nullView.data();
}

VTViewSwitcher* EditController::editView() const {
  return m_viewSwitcher.data();
}

EditNullView* EditController::nullView() const {
  return m_nullView.data();
}

EditRubyMeasureView* EditController::measureView() const {
  return m_measureView.data();
}

measuretab::MeasureStepItem* EditController::measureStepItem() const {
  return m_measureStepItem.data();
}

void EditController::reset() {
  if (m_viewSwitcher) {
    m_viewSwitcher->setView(m_nullView);
  }
  forgetStep();
}

void EditController::forgetStep() {
  // Makes any setMeasureStepItem call still under way further up the stack see a different number
  // and stop.
  ++m_generation;
  for (const QSharedPointer<InputController>& controller : m_inputControllers) {
    controller->release();
    if (m_measureView && controller->m_inputView) {
      m_measureView->m_inputsLayout->removeWidget(controller->m_inputView);
    }
  }
  // Released with deleteLater: one of them may be running a slot further up.
  m_inputControllers.clear();
  m_measureStepItem.clear();
  // Only what this editor connected: the edits' own connections stay.
  disconnect(m_nameConnection);
  disconnect(m_descriptionConnection);
}

void EditController::setMeasureStepItem(measuretab::MeasureStepItem* item, BaseApp* app) {
  if (item == nullptr || !m_measureView || !m_viewSwitcher) {
    reset();
    return;
  }
  forgetStep();
  // Read after forgetStep has raised the counter, so it belongs to this load. If this load holds 5
  // and another step is loaded while arguments() runs, the counter becomes 6, and this load
  // returns without adding its inputs to the other step's page.
  const unsigned generation = m_generation;
  m_measureStepItem = item;
  m_measureView->clear();
  m_viewSwitcher->setView(m_measureView);

  m_measureView->m_nameEdit->setText(item->name());
  m_nameConnection = connect(m_measureView->m_nameEdit, &QLineEdit::textEdited, item,
                             &measuretab::MeasureStepItem::setName);
  m_measureView->m_descriptionEdit->setPlainText(item->description());
  // Connected after the text is set, because textChanged also fires for setPlainText and would
  // write the loaded text straight back to the step. The name field needs no such order:
  // textEdited fires for the user's typing only.
  m_descriptionConnection =
    connect(m_measureView->m_descriptionEdit, &QTextEdit::textChanged, this, &EditController::updateDescription);
  m_measureView->m_modelerDescriptionEdit->setPlainText(item->modelerDescription());

  std::vector<measure::VTArgument> arguments;
  try {
    arguments = item->arguments();
  } catch (const std::exception& e) {
    logFree(Error, kChannel, std::string("Failed to compute arguments for measure step: ") + e.what());
    // A failure that arrives after another step was loaded must not put its message on that step's
    // page.
    if (generation == m_generation) {
      showInputsError(QString::fromStdString(e.what()));
    }
    return;
  }
  // Computing the arguments pumps events: another step may have been loaded.
  if (generation != m_generation) {
    return;
  }

  for (const measure::VTArgument& argument : arguments) {
    QSharedPointer<InputController> controller(new InputController(this, argument, app), &QObject::deleteLater);
    m_inputControllers.append(controller);
    m_measureView->addInputView(controller->m_inputView);
  }
  // Starts once all inputs exist. The loop walks a copy of the list, which keeps the controllers
  // alive and the iteration valid if updateIncomplete leads to forgetStep clearing the member; the
  // generation check then ends the loop.
  for (const QSharedPointer<InputController>& controller : QList(m_inputControllers)) {
    controller->updateIncomplete();
    if (generation != m_generation) {
      return;
    }
  }
}

void EditController::showInputsError(const QString& reason) {
  auto* label = new QLabel(QStringLiteral("Failed to compute arguments for measure: \n\n") + reason);
  label->setObjectName(QStringLiteral("InputsError"));
  label->setWordWrap(true);
  // Shows the exception text literally, even where it contains angle brackets that could pass for
  // rich text.
  label->setTextFormat(Qt::PlainText);
  label->setStyleSheet(QStringLiteral("QLabel { color: #DD0A05;}"));
  m_measureView->addInputView(label);
}

// textChanged carries no text, so the whole description is read from the edit at each change.
void EditController::updateDescription() {
  if (m_measureStepItem && m_measureView) {
    m_measureStepItem->setDescription(m_measureView->m_descriptionEdit->toPlainText());
  }
}

}  // namespace vantora
