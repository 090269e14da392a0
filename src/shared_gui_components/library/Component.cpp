/*
 * Builds a checkable card from a search result, a measure or another card, as a compact row or a
 * full details page. A constructor first copies the source's data into members; for results and
 * measures, findAvailable then tests the version bounds. Next comes the layout, and for a compact
 * result or measure a state method sets the check box and message. That order matters, since the
 * compact layout creates both widgets. In the full form they stay null and the check box methods
 * do nothing.
 */
#include "Component.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/VersionString.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vantora {

namespace {

  // Turns a value into table text and appends its units, so 2.5 with units "W" reads "2.5 W". A
  // type without a case gives empty text, plus the units if there are some.
  QString attributeValueText(const Attribute& attribute) {
    QString text;
    switch (attribute.valueType().value()) {
      case AttributeValueType::Boolean:
        text = attribute.valueAsBoolean() ? QStringLiteral("true") : QStringLiteral("false");
        break;
      case AttributeValueType::Double:
        // Six significant digits: 0.1234567 shows as 0.123457, and 1234567 as 1.23457e+06.
        text = QString::number(attribute.valueAsDouble(), 'g', 6);
        break;
      case AttributeValueType::Integer:
        text = QString::number(attribute.valueAsInteger());
        break;
      case AttributeValueType::Unsigned:
        text = QString::number(attribute.valueAsUnsigned());
        break;
      case AttributeValueType::String:
        text = toQString(attribute.valueAsString());
        break;
      default:
        break;
    }
    if (attribute.units()) {
      text += QStringLiteral(" ") + toQString(*attribute.units());
    }
    return text;
  }

  // The text a compatibility bound falls back to when the file names none.
  const std::string& fallbackVersion(const QMXFile& file) {
    // This text need not be a version; findAvailable catches the exception if it does not parse.
    return file.identifier();
  }

  const std::string& fallbackVersion(const QMXFileReference& file) {
    return file.softwareProgramVersion();
  }

  void appendRow(QTableWidget* table, const QString& first, const QString& second) {
    // The count before the insert is the index of the new row. The table takes ownership of both
    // items.
    const int row = table->rowCount();
    table->insertRow(row);
    table->setItem(row, 0, new QTableWidgetItem(first));
    table->setItem(row, 1, new QTableWidgetItem(second));
  }

  // The table shows every row and never scrolls.
  void fixHeight(QTableWidget* table) {
    // Takes every row to be as high as the first: 4 rows of 30 pixels give 120. Call it after the
    // last appendRow, because later rows would not be counted.
    const int rows = table->rowCount();
    table->setFixedHeight(rows == 0 ? 0 : table->rowHeight(0) * rows);
  }

}  // namespace

// Error and arguments stay empty here. findAvailable has to run before setSearchResultState, which
// reads m_available.
Component::Component(const QMXSearchResult& result, bool showAbridged, bool showCheckBox, QWidget* parent)
  : QAbstractButton(parent),
    m_componentType(toQString(result.componentType())),
    m_name(toQString(result.name())),
    m_uid(toQString(result.uid())),
    m_versionId(toQString(result.versionId())),
    m_description(toQString(result.description())),
    m_fidelityLevel(toQString(result.fidelityLevel())),
    m_attributes(result.attributes()),
    m_files(result.files()),
    m_provenances(result.provenances()),
    m_tags(result.tags()),
    m_showAbridged(showAbridged),
    m_showCheckBox(showCheckBox) {
  setCheckable(true);
  findAvailable(m_files);
  if (m_showAbridged) {
    createAbridgedLayout();
    setSearchResultState();
  } else {
    createCompleteLayout();
  }
}

// Uses the plain name when the display name is empty. The type text set here is one that
// createAbridgedLayout tests for. Provenances and tags stay empty, so the full form shows those
// headings with no entries.
Component::Component(const QMXMeasure& measure, bool showAbridged, bool showCheckBox, QWidget* parent)
  : QAbstractButton(parent),
    m_componentType(QStringLiteral("MeasureType")),
    m_name(toQString(measure.displayName().empty() ? measure.name() : measure.displayName())),
    m_uid(toQString(measure.uid())),
    m_versionId(toQString(measure.versionId())),
    m_description(toQString(measure.description())),
    m_error(measure.error()),
    m_attributes(measure.attributes()),
    m_arguments(measure.arguments()),
    m_fileReferences(measure.files()),
    m_showAbridged(showAbridged),
    m_showCheckBox(showCheckBox) {
  setCheckable(true);
  findAvailable(m_fileReferences);
  if (m_showAbridged) {
    createAbridgedLayout();
    setMeasureState();
  } else {
    createCompleteLayout();
  }
}

// A blank card: findAvailable is not run, so available() stays false.
Component::Component(bool showAbridged, bool showCheckBox, QWidget* parent)
  : QAbstractButton(parent), m_showAbridged(showAbridged), m_showCheckBox(showCheckBox) {
  setCheckable(true);
  if (m_showAbridged) {
    createAbridgedLayout();
  } else {
    createCompleteLayout();
  }
}

// Copies the data, not the state: the new card is unchecked, and available() and updateAvailable()
// are false whatever `other` says. It has no parent, so the caller must give it one or delete it.
Component::Component(const Component& other)
  : QAbstractButton(nullptr),
    m_componentType(other.m_componentType),
    m_name(other.m_name),
    m_uid(other.m_uid),
    m_versionId(other.m_versionId),
    m_description(other.m_description),
    m_fidelityLevel(other.m_fidelityLevel),
    m_error(other.m_error),
    m_attributes(other.m_attributes),
    m_arguments(other.m_arguments),
    m_files(other.m_files),
    m_fileReferences(other.m_fileReferences),
    m_provenances(other.m_provenances),
    m_tags(other.m_tags) {
  setCheckable(true);
  createCompleteLayout();
}

// Sets m_available from the first "script" file for "Vantora"; without such a file the card counts
// as available. With sdkVersion() at 3.5.0, a minimum of 3.6.0 or a maximum of 3.4.0 makes it
// unavailable, while a bound of exactly 3.5.0 passes.
template <typename File>
void Component::findAvailable(const std::vector<File>& files) {
  m_available = true;
  for (const File& file : files) {
    if (file.usageType() != "script" || file.softwareProgram() != "Vantora") {
      continue;
    }
    // A copy, because the fallback below may fill it in.
    boost::optional<VersionString> minimum = file.minCompatibleVersion();
    const boost::optional<VersionString>& maximum = file.maxCompatibleVersion();
    if (!minimum) {
      try {
        minimum = VersionString(fallbackVersion(file));
      } catch (const std::exception&) {
        // Fallback text that is no version means no lower bound, so the card is not rejected for
        // it.
        minimum = boost::none;
      }
    }
    if ((minimum && *minimum > sdkVersion()) || (maximum && *maximum < sdkVersion())) {
      m_available = false;
    }
    // Only the first script file counts.
    return;
  }
}

std::string Component::uid() const {
  return toString(m_uid);
}

// The signal goes out even if the state did not change, and ComponentList passes it on as
// componentClicked. Qt's own click handling calls the base version, so a mouse click still sends
// it only once.
void Component::setChecked(bool checked) {
  QAbstractButton::setChecked(checked);
  emit clicked(checked);
}

// False in the full form, which has no check box. A compact card has one even when it is hidden,
// and that one is read as usual.
bool Component::isCheckBoxChecked() const {
  return m_checkBox != nullptr && m_checkBox->isChecked();
}

bool Component::isCheckBoxEnabled() const {
  return m_checkBox != nullptr && m_checkBox->isEnabled();
}

void Component::setCheckBoxChecked(bool checked) {
  if (m_checkBox != nullptr) {
    m_checkBox->setChecked(checked);
  }
}

// Common path for the looks "Enabled", "Disabled" and "UpdateAvailable". The object name carries
// the look and the flag decides whether the box reacts, so the two can be set independently.
void Component::setCheckBoxState(const QString& name, bool enabled) {
  if (m_checkBox == nullptr) {
    return;
  }
  m_checkBox->setEnabled(enabled);
  m_checkBox->setObjectName(name);
  // The style sheet picks its rules by name; re-polish so they apply now.
  m_checkBox->style()->unpolish(m_checkBox);
  m_checkBox->style()->polish(m_checkBox);
}

void Component::setCheckBoxEnabled(bool enabled) {
  setCheckBoxState(enabled ? QStringLiteral("Enabled") : QStringLiteral("Disabled"), enabled);
}

void Component::setCheckBoxUpdateAvailable(bool enabled) {
  setCheckBoxState(QStringLiteral("UpdateAvailable"), enabled);
}

// The label starts hidden, so setting its text alone would show nothing.
void Component::showMessage(const QString& text) {
  if (m_msg != nullptr) {
    m_msg->setText(text);
    m_msg->setVisible(true);
  }
}

// Compares the card with the local library. An item found with the same uid and version is checked
// and locked; one found only by the second lookup is unchecked, enabled and marked as updatable;
// one not found is unchecked and enabled. Types other than "component" and "measure" leave the box
// as it was built.
void Component::setSearchResultState() {
  if (m_checkBox == nullptr || m_msg == nullptr) {
    return;
  }
  const std::string uid = toString(m_uid);
  const std::string versionId = toString(m_versionId);
  const LocalQMX& library = LocalQMX::instance();
  const bool isComponent = m_componentType == QLatin1String("component");
  const bool isMeasure = m_componentType == QLatin1String("measure");
  if (!isComponent && !isMeasure) {
    return;
  }
  // Comes before the lookups, so an incompatible measure is locked and unchecked even if the
  // library has it. Components are not turned away by version.
  if (isMeasure && !m_available) {
    m_checkBox->setChecked(false);
    setCheckBoxEnabled(false);
    showMessage(tr("This measure requires a newer version of Vantora"));
    return;
  }
  const bool exact = isComponent ? library.getComponent(uid, versionId).has_value()
                                 : library.getMeasure(uid, versionId).has_value();
  // Runs the second lookup only if the exact one failed, so an item already present in this
  // version is not offered as an update.
  const bool other = !exact && (isComponent ? library.getComponent(uid, "").has_value()
                                            : library.getMeasure(uid, "").has_value());
  if (exact) {
    m_checkBox->setChecked(true);
    setCheckBoxEnabled(false);
  } else if (other) {
    m_checkBox->setChecked(false);
    setCheckBoxUpdateAvailable(true);
    m_updateAvailable = true;
    showMessage(isComponent ? tr("An update is available for this component")
                            : tr("An update is available for this measure"));
  } else {
    m_checkBox->setChecked(false);
    setCheckBoxEnabled(true);
  }
}

// Makes no library lookup: each compatible measure without an error is marked as updatable.
// Incompatibility is tested first, so a measure with both problems shows the version message.
void Component::setMeasureState() {
  if (m_checkBox == nullptr || m_msg == nullptr) {
    return;
  }
  m_checkBox->setChecked(false);
  if (!m_available) {
    setCheckBoxEnabled(false);
    showMessage(tr("This measure requires a newer version of Vantora"));
  } else if (m_error) {
    setCheckBoxEnabled(false);
    showMessage(tr("This measure cannot be updated because it has an error"));
  } else {
    setCheckBoxUpdateAvailable(true);
    m_updateAvailable = true;
    showMessage(tr("An update is available for this measure"));
  }
}

void Component::createAbridgedLayout() {
  // Created even when it is not to be shown, since the state methods return early without it.
  m_checkBox = new QCheckBox(this);
  if (!m_showCheckBox) {
    m_checkBox->hide();
  }
  auto* textLayout = new QVBoxLayout();
  textLayout->addWidget(new QLabel(tr("Name: ") + m_name, this));
  if (m_componentType == QLatin1String("component")) {
    // A component shows only its first matching string attribute; the measure branch below has no
    // break and adds a line for each match.
    for (const Attribute& attribute : m_attributes) {
      if (attribute.name() == "Vantora Type" && attribute.valueType() == AttributeValueType::String) {
        textLayout->addWidget(new QLabel(tr("Type: ") + toQString(attribute.valueAsString()), this));
        break;
      }
    }
  } else if (m_componentType == QLatin1String("measure") || m_componentType == QLatin1String("MeasureType")) {
    for (const Attribute& attribute : m_attributes) {
      if (attribute.name() == "Measure Type" && attribute.valueType() == AttributeValueType::String) {
        textLayout->addWidget(new QLabel(tr("Measure Type: ") + toQString(attribute.valueAsString()), this));
      }
    }
  }
  m_msg = new QLabel(this);
  // The colour depends on whether the card has an error, not on the message, so the version
  // message is red too on a card with an error.
  m_msg->setStyleSheet(m_error ? QStringLiteral("color:#F00;font-style:italic;")
                               : QStringLiteral("color:#888;font-style:italic;"));
  m_msg->hide();
  textLayout->addWidget(m_msg);

  auto* mainLayout = new QHBoxLayout(this);
  mainLayout->addLayout(textLayout);
  mainLayout->addStretch();
  mainLayout->addWidget(m_checkBox);
}

// Gives an empty two-column, read-only table. With both scroll bars off, rows beyond the widget's
// height cannot be reached, so callers fill it and then call fixHeight.
QTableWidget* Component::newTable() {
  auto* table = new QTableWidget(0, 2, this);
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->setSelectionMode(QAbstractItemView::NoSelection);
  table->setAlternatingRowColors(true);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  table->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  table->horizontalHeader()->setStretchLastSection(true);
  return table;
}

void Component::addSpacer(QVBoxLayout* layout) {
  layout->addWidget(new QLabel(this));
}

void Component::addTitle(QVBoxLayout* layout, const QString& title) {
  auto* label = new QLabel(title, this);
  label->setObjectName(QStringLiteral("H1"));
  layout->addWidget(label);
}

// Works from the members alone, so they must be filled before the call. Attributes, Sources and
// Tags get a heading even when empty, Errors and Files only when there is something to list.
// Arguments is left out just for the type "component".
void Component::createCompleteLayout() {
  auto* layout = new QVBoxLayout(this);

  if (m_error) {
    addTitle(layout, tr("Errors"));
    layout->addWidget(new QLabel(toQString(*m_error), this));
    addSpacer(layout);
  }

  addTitle(layout, tr("Attributes"));
  QTableWidget* attributes = newTable();
  for (const Attribute& attribute : m_attributes) {
    appendRow(attributes, toQString(attribute.name()), attributeValueText(attribute));
  }
  fixHeight(attributes);
  layout->addWidget(attributes);
  addSpacer(layout);

  if (m_componentType != QLatin1String("component")) {
    addTitle(layout, tr("Arguments"));
    QTableWidget* arguments = newTable();
    for (const QMXMeasureArgument& argument : m_arguments) {
      // Units go in brackets after the type name: "Double" with units "m" becomes "Double (m)".
      QString type = toQString(argument.type().valueName());
      if (argument.units()) {
        type += QStringLiteral(" (") + toQString(*argument.units()) + QStringLiteral(")");
      }
      const std::string name = argument.displayName().empty() ? argument.name() : argument.displayName();
      appendRow(arguments, toQString(name), type);
    }
    fixHeight(arguments);
    layout->addWidget(arguments);
    addSpacer(layout);
  }

  // Search results fill m_files and measures fill m_fileReferences, so at most one of the two
  // loops adds labels.
  if (!m_files.empty() || !m_fileReferences.empty()) {
    addTitle(layout, tr("Files"));
    for (const QMXFile& file : m_files) {
      layout->addWidget(new QLabel(toQString(file.fileName()), this));
    }
    for (const QMXFileReference& file : m_fileReferences) {
      layout->addWidget(new QLabel(toQString(file.fileName()), this));
    }
    addSpacer(layout);
  }

  addTitle(layout, tr("Sources"));
  for (const QMXProvenance& provenance : m_provenances) {
    layout->addWidget(new QLabel(tr("Author: ") + toQString(provenance.author()), this));
    layout->addWidget(new QLabel(tr("Comment: ") + toQString(provenance.comment()), this));
    layout->addWidget(new QLabel(tr("Date & time: ") + toQString(provenance.dateTime()), this));
    addSpacer(layout);
  }
  // Each source ends with its own spacer; an empty list needs this one to keep the gap before
  // Tags.
  if (m_provenances.empty()) {
    addSpacer(layout);
  }

  addTitle(layout, tr("Tags"));
  for (const std::string& tag : m_tags) {
    layout->addWidget(new QLabel(toQString(tag), this));
    addSpacer(layout);
  }
}

// Fills a checked card with a gradient and draws a bottom line on every card. At a height of 100
// the colours turn at 10 and 15 pixels, the fill covers rows 0 to 98 and the line takes row 99.
// The fill is partly transparent, so what lies behind shows through.
void Component::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (isChecked()) {
    QLinearGradient gradient(QPointF(0, 0), QPointF(0, height()));
    gradient.setColorAt(0.0, QColor(113, 153, 200, 255));
    gradient.setColorAt(0.1, QColor(113, 153, 200, 150));
    gradient.setColorAt(0.15, QColor(210, 222, 236, 150));
    gradient.setColorAt(1.0, QColor(210, 222, 236, 150));
    painter.setPen(Qt::NoPen);
    painter.setBrush(gradient);
    painter.drawRect(0, 0, width(), height() - 1);
  }
  painter.setPen(Qt::black);
  painter.drawLine(0, height() - 1, width(), height() - 1);
}

}  // namespace vantora
