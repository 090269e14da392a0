/*
 * Builds the list of output variables as rows with a switch and a frequency box, and turns what
 * the user does in a row into added, changed or removed OutputVariable objects. VariablesList
 * merges the names the model's objects offer with the requests the model already holds, then makes
 * one VariableListItem per merged entry. Model signals pass through scheduleRefresh, which uses
 * m_dirty to queue at most one rebuild. A rebuild deletes the rows and makes new ones, so a
 * pointer to a row must not be kept across it. The tab view hosts the list in a scroll area, and
 * the controller wraps the view.
 */
#include "VariablesTabView.hpp"

#include <shared_gui_components/editors/VTComboBox2.hpp>
#include <shared_gui_components/editors/VTSwitch2.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/StringHelpers.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <map>
#include <set>

namespace vantora {

namespace {

  // Names and key values are shown as typed, never as markup.
  QLabel* plainLabel(const QString& text) {
    // Made without a parent; the layout it is added to gives it one. By default QLabel guesses the
    // format, so a name that looks like HTML would be rendered as such.
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    return label;
  }

  // One future row. An empty variable means that the model holds no request for this name and key,
  // so the row starts switched off.
  struct Entry
  {
    std::string name;
    std::string keyValue;
    std::optional<model::OutputVariable> variable;
  };

}  // namespace

// ---- VariableListItem -------------------------------------------------------

VariableListItem::VariableListItem(const std::string& name, const std::string& keyValue,
                                   const std::optional<model::OutputVariable>& variable, const model::Model& model)
  : m_name(name), m_keyValue(keyValue), m_variable(variable), m_model(model) {
  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);

  m_onOffButton = new VTSwitch2();
  m_onOffButton->setChecked(m_variable.has_value());
  connect(m_onOffButton, &VTSwitch2::clicked, this, &VariableListItem::onOffClicked);
  layout->addWidget(m_onOffButton);
  layout->addWidget(plainLabel(toQString(m_name + ",")));
  layout->addWidget(plainLabel(toQString(m_keyValue)));
  layout->addStretch(10);

  m_frequencyComboBox = new VTComboBox2(nullptr, false);
  m_frequencyComboBox->setFixedWidth(200);
  // Shown while the row is off: the box is empty and disabled until then.
  m_frequencyComboBox->setPlaceholderText(tr("Switch on to choose"));
  connect(m_frequencyComboBox, &VTComboBox2::currentTextChanged, this, &VariableListItem::indexChanged);
  layout->addWidget(m_frequencyComboBox);
  if (m_variable) {
    bindFrequency();
  }
  // Applies the initial state by the same path as a click: with a live request it enables the box
  // and returns, without one it unbinds and disables the box and adds nothing to the model.
  onOffClicked(m_variable.has_value());
}

void VariableListItem::bindFrequency() {
  // m_variable must hold a request here. The lambdas capture their own copy of it, so resetting
  // m_variable later does not reach them; the box has to be unbound for that.
  model::OutputVariable variable = *m_variable;
  m_frequencyComboBox->bindRequired<std::string>(
    variable, [](std::string text) { return toString(text); }, &model::OutputVariable::reportingFrequencyValues,
    [variable]() { return variable.reportingFrequency(); },
    [variable](std::string frequency) mutable { return variable.setReportingFrequency(frequency); },
    std::function<void()>([variable]() mutable { variable.resetReportingFrequency(); }),
    std::function<bool()>([variable]() { return variable.isReportingFrequencyDefaulted(); }));
}

// A request removed elsewhere leaves a stale handle: the row only forgets it.
bool VariableListItem::holdsLiveRequest() {
  if (m_variable && m_variable->handle().isNull()) {
    m_variable.reset();
  }
  return m_variable.has_value();
}

void VariableListItem::setVariableEnabled(bool enabled) {
  m_onOffButton->setChecked(enabled);
  onOffClicked(enabled);
}

void VariableListItem::onOffClicked(bool on) {
  logFree(Debug, "vantora.VariableListItem", "onOffClicked " + std::to_string(on ? 1 : 0));
  showFrequencyState(on);
  if (on) {
    // A row that is already on comes through here again, for example by "All On", and must not add
    // a second request.
    if (holdsLiveRequest()) {
      return;
    }
    model::OutputVariable variable(m_name, m_model);
    // The frequency is set before bindFrequency, so the box finds a value to read once it is
    // bound.
    variable.setReportingFrequency("Hourly");
    variable.setKeyValue(m_keyValue);
    m_variable = variable;
    bindFrequency();
    showFrequencyState(true);
  } else {
    // The box is unbound while the request still exists, since its bound getters and setters act
    // on that request. A request already removed elsewhere is forgotten, not removed a second
    // time.
    m_frequencyComboBox->unbind();
    showFrequencyState(false);
    if (holdsLiveRequest()) {
      m_variable->remove();
    }
    m_variable.reset();
  }
}

void VariableListItem::showFrequencyState(bool on) {
  m_frequencyComboBox->setEnabled(on);
  m_frequencyComboBox->setToolTip(on ? tr("How often the variable is reported")
                                     : tr("Switch this variable on to choose how often it is reported"));
}

// Writes the new text to a live request. If the request has vanished while the switch is still on,
// the row takes its off look and leaves the model alone; with the switch off, nothing happens.
void VariableListItem::indexChanged(const QString& frequency) {
  if (holdsLiveRequest()) {
    m_variable->setReportingFrequency(toString(frequency));
  } else if (m_onOffButton->isChecked()) {
    m_onOffButton->setChecked(false);
    showFrequencyState(false);
  }
}

// ---- VariablesList ------------------------------------------------------------

VariablesList::VariablesList(model::Model model, QWidget* parent)
  : QWidget(parent), m_model(std::move(model)), m_dirty(true) {
  // m_dirty starts as true, so a model signal that arrives before the first updateVariableList has
  // finished queues nothing.
  auto impl = m_model.getImpl();
  impl->addWorkspaceObject.connect<&VariablesList::onAdded>(this);
  impl->removeWorkspaceObject.connect<&VariablesList::onRemoved>(this);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(10, 10, 10, 10);
  layout->setSpacing(10);
  layout->addWidget(new QLabel(QStringLiteral("<b>") + tr("Possible Output Variables") + QStringLiteral("</b>")));

  m_allOnButton = new QPushButton(tr("All On"));
  m_allOffButton = new QPushButton(tr("All Off"));
  auto* buttons = new QVBoxLayout();
  for (auto* button : {m_allOnButton, m_allOffButton}) {
    button->setFlat(true);
    button->setObjectName(QStringLiteral("StandardGrayButton"));
    buttons->addWidget(button);
  }
  auto* buttonRow = new QHBoxLayout();
  buttonRow->addLayout(buttons);
  buttonRow->addStretch();
  layout->addLayout(buttonRow);
  connect(m_allOnButton, &QPushButton::clicked, this, &VariablesList::allOnClicked);
  connect(m_allOffButton, &QPushButton::clicked, this, &VariablesList::allOffClicked);

  // The rows get a layout of their own, so that a rebuild can empty it without touching the
  // heading and the buttons.
  m_listLayout = new QVBoxLayout();
  layout->addLayout(m_listLayout);

  updateVariableList();
}

VariablesList::~VariablesList() = default;

void VariablesList::onAdded(const WorkspaceObject& /*object*/, const IddObjectType& type, const UUID& /*handle*/) {
  logFree(Debug, "vantora.VariablesList", "onAdded: " + type.valueName());
  scheduleRefresh(type);
}

void VariablesList::onRemoved(const WorkspaceObject& /*object*/, const IddObjectType& type, const UUID& /*handle*/) {
  logFree(Debug, "vantora.VariablesList", "onRemoved " + type.valueName());
  scheduleRefresh(type);
}

// The list's own requests never refresh it; a burst gives one refresh.
void VariablesList::scheduleRefresh(const IddObjectType& type) {
  if (type == model::OutputVariable::iddObjectType() || m_dirty) {
    return;
  }
  // The flag stays set until the rebuild ends: ten objects added in one go queue a single rebuild,
  // which runs once control is back in the event loop. Passing this as the context drops the call
  // if the list is destroyed first.
  m_dirty = true;
  QTimer::singleShot(0, this, &VariablesList::updateVariableList);
}

void VariablesList::allOnClicked() {
  enableAll(true);
}

void VariablesList::allOffClicked() {
  enableAll(false);
}

void VariablesList::enableAll(bool on) {
  // The slot is called directly, so the result does not hinge on whether setChecked emits clicked.
  // The objects added or removed here are OutputVariable requests, which scheduleRefresh ignores,
  // so they do not cause the rows to be rebuilt.
  for (auto* item : m_variableListItems) {
    item->onOffButton()->setChecked(on);
    item->onOffClicked(on);
  }
}

void VariablesList::updateVariableList() {
  // The pointers go first, as the loop below deletes the rows they point to. The layout also holds
  // separators and a final stretch; the stretch has no widget, and deleting a null pointer does
  // nothing.
  m_variableListItems.clear();
  while (auto* item = m_listLayout->takeAt(0)) {
    delete item->widget();
    delete item;
  }

  // Byte-wise order of name and key value, a proper prefix first.
  std::map<std::string, Entry> entries;

  // The names an object offers depend only on its type: each type is asked
  // once, of its first object. The store's own entries are walked, since a
  // large model holds a hundred thousand objects and only the first of each
  // type needs wrapping.
  std::set<int> askedTypes;
  for (const auto& impl : m_model.getImpl<detail::Workspace_Impl>()->objects()) {
    // insert reports false for a type met before. A type counts as asked even when its first
    // object is not a ModelObject.
    if (!askedTypes.insert(impl->iddObjectType().value()).second) {
      continue;
    }
    const auto object = m_model.getObject(impl->handle());
    const auto modelObject = object ? object->optionalCast<model::ModelObject>() : std::nullopt;
    if (!modelObject) {
      continue;
    }
    for (const auto& name : modelObject->outputVariableNames()) {
      // A name offered by several types keeps its first entry, so it gets one row with key "*".
      entries.try_emplace(name + "*", Entry{name, "*", std::nullopt});
    }
  }

  for (const auto& object : m_model.getObjectsByType(model::OutputVariable::iddObjectType())) {
    auto request = object.cast<model::OutputVariable>();
    const std::string name = request.variableName();
    const std::string keyValue = request.keyValue();
    // An offered name A is filed as "A*". A request for A with key "*" finds that entry and fills
    // in its variable, so the row starts on; one with key "Z1" is filed as "AZ1" and gets its own
    // row further down.
    auto [it, inserted] = entries.try_emplace(name + keyValue, Entry{name, keyValue, request});
    if (inserted) {
      continue;
    }
    if (it->second.variable) {
      // A second request for the same name and key: the first one stays.
      request.remove();
    } else {
      it->second.variable = request;
    }
  }

  for (const auto& [key, entry] : entries) {
    auto* separator = new QFrame();
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    m_listLayout->addWidget(separator);
    auto* row = new VariableListItem(entry.name, entry.keyValue, entry.variable, m_model);
    m_listLayout->addWidget(row);
    m_variableListItems.push_back(row);
  }
  m_listLayout->addStretch(0);
  // Cleared last: from here on an added or removed object of another type can queue the next
  // rebuild.
  m_dirty = false;
}

// ---- VariablesTabView, VariablesTabController --------------------------------

VariablesTabView::VariablesTabView(model::Model model, QWidget* parent)
  : MainTabView(tr("Output Variables"), MAIN_TAB, parent) {
  // The list is built in place, so that it is styled once; the scroll area
  // moves in while empty (see SimSettingsTabView).
  auto* scrollArea = new QScrollArea();
  scrollArea->setWidgetResizable(true);
  addTabWidget(scrollArea);
  m_variablesList = new VariablesList(std::move(model), scrollArea->viewport());
  scrollArea->setWidget(m_variablesList);
  // Must follow setWidget, which turns autoFillBackground on for the widget it is given.
  m_variablesList->setAutoFillBackground(false);
}

VariablesTabController::VariablesTabController(const model::Model& model, QWidget* viewParent)
  : MainTabController(new VariablesTabView(model, viewParent)) {}

}  // namespace vantora
