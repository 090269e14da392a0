#include "VTQuantityEdit2.hpp"

#include "EditorStyle.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/core/DocumentFormat.hpp>
#include <roriruveru/core/units/UnitConversion.hpp>
#include <roriruveru/core/units/UnitFormatting.hpp>

#include <QDoubleValidator>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>

#include <boost/assert.hpp>

namespace vantora {

QuantityLineEdit::QuantityLineEdit(QWidget* parent) : QLineEdit(parent) {
  setEditorStyleSheet(this, numberEditStyleSheet());
}

void QuantityLineEdit::updateStyle() {
  setStyleProperty(this, styleBits({m_locked, m_focused, m_isAuto, m_isDefaulted}));
}

void QuantityLineEdit::focusInEvent(QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = true;
    updateStyle();
    emit inFocus(true, !text().isEmpty());
  }
  QLineEdit::focusInEvent(event);
}

void QuantityLineEdit::focusOutEvent(QFocusEvent* event) {
  if (isClickFocusChange(event, m_hasClickFocus)) {
    m_focused = false;
    updateStyle();
    emit inFocus(false, false);
  }
  QLineEdit::focusOutEvent(event);
}

VTQuantityEdit2::VTQuantityEdit2(const std::string& modelUnits, const std::string& siUnits, const std::string& ipUnits,
                                 bool isIP, QWidget* parent)
  : QWidget(parent),
    // Made as children at once: taking a parentless widget into the layout
    // costs more than the rest of the edit.
    m_lineEdit(new QuantityLineEdit(this)),
    m_units(new QLabel(this)),
    m_text(QStringLiteral("UNINITIALIZED")),
    m_isIP(isIP),
    m_modelUnits(modelUnits),
    m_siUnits(siUnits),
    m_ipUnits(ipUnits),
    m_field(
        "vantora.VTQuantityEdit", [this] { onModelObjectChange(); },
        [this](const Handle& handle) { onModelObjectRemove(handle); }, [this] { refreshTextAndLabel(); }) {
  connect(m_lineEdit, &QuantityLineEdit::inFocus, this, &VTQuantityEdit2::inFocus);

  std::optional<double> test = convert(1.0, modelUnits, ipUnits);
  BOOST_ASSERT(test);
  test = convert(1.0, modelUnits, siUnits);
  BOOST_ASSERT(test);

  setAcceptDrops(false);
  m_lineEdit->setAcceptDrops(false);
  setEnabled(false);

  auto* layout = new QHBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_lineEdit);
  layout->addWidget(m_units);

  m_doubleValidator = std::make_unique<QDoubleValidator>();
  m_doubleValidator->setLocale(QLocale::c());

  m_lineEdit->setMinimumWidth(60);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  m_units->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  // A rich-text label's size leaves out the overhang of a last superscript,
  // above and to the right ("m²" would show its 2 cut).
  m_units->setContentsMargins(0, 2, 2, 0);
  m_lineEdit->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);

  // The display units are those of the moment the conversion runs.
  m_toModel = [this](double value) {
    m_unitsStr = displayUnits();
    return convert(value, m_unitsStr, m_modelUnits);
  };
  m_toDisplay = [this](double value) { return convert(value, m_modelUnits, displayUnits()); };

  // One connection for the edit's life; unbound it writes nothing.
  connect(m_lineEdit, &QLineEdit::editingFinished, this, &VTQuantityEdit2::onEditingFinished);
}

VTQuantityEdit2::~VTQuantityEdit2() = default;

void VTQuantityEdit2::bind(bool isIP, const model::ModelObject& modelObject, FieldAccess<double> access) {
  if (NumberField<double>::conflictsByPresence(access)) {
    unbind();
    m_field.refuseConflict(__FILE__, __LINE__);
  }
  if (m_field.isBound() && hasPendingEdit(m_lineEdit, m_text)) {
    commitEdit();
  }
  m_isIP = isIP;
  m_field.setFunctions(std::move(access));
  m_field.binding().bind(modelObject);
  setEnabled(true);
  setLocked(false);
  refreshTextAndLabel();
  // The new object may be defaulted or automatic where the old one was not.
  showFieldState();
}

void VTQuantityEdit2::unbind() {
  if (m_field.isBound() && hasPendingEdit(m_lineEdit, m_text)) {
    commitEdit();
  }
  endBinding();
}

void VTQuantityEdit2::endBinding() {
  if (!m_field.isBound()) {
    return;
  }
  m_field.release();
  setLocked(true);
}

void VTQuantityEdit2::setLocked(bool locked) {
  if (locked == m_lineEdit->m_locked) {
    return;
  }
  m_lineEdit->m_locked = locked;
  m_lineEdit->setReadOnly(locked);
  m_lineEdit->updateStyle();
}

void VTQuantityEdit2::onUnitSystemChange(bool isIP) {
  m_isIP = isIP;
  refreshTextAndLabel();
}

void VTQuantityEdit2::onEditingFinished() {
  emit inFocus(m_lineEdit->m_focused, !m_lineEdit->text().isEmpty());
  commitEdit();
}

void VTQuantityEdit2::commitEdit() {
  const QString text = m_lineEdit->text();
  if (text == m_text) {
    return;
  }
  m_lineEdit->setModified(false);
  m_field.finishEdit(text, *m_doubleValidator, &m_toModel);
}

void VTQuantityEdit2::onModelObjectChange() {
  refreshTextAndLabel();
}

void VTQuantityEdit2::onModelObjectRemove(const Handle& /*handle*/) {
  endBinding();
}

void VTQuantityEdit2::showFieldState() {
  m_lineEdit->m_isAuto = m_field.isAuto();
  m_lineEdit->m_isDefaulted = m_field.isDefaulted();
  m_lineEdit->updateStyle();
}

void VTQuantityEdit2::refreshTextAndLabel() {
  if (!m_field.isBound()) {
    return;
  }
  const std::string& units = displayUnits();
  const QString text = m_field.valueText(false, &m_toDisplay);
  if (text != m_text || text != m_lineEdit->text() || units != m_unitsStr) {
    m_text = text;
    m_unitsStr = units;
    const QSignalBlocker blocker(m_lineEdit);
    m_lineEdit->setText(text);
    showFieldState();
  }
  const QSignalBlocker blocker(m_units);
  const QString label = toQString(formatUnitString(units, DocumentFormat::XHTML));
  // Units without markup look the same as plain text, which a label lays out
  // without building a text document: most of the cost of binding a grid of
  // quantity cells.
  const bool markup = label.contains(QLatin1Char('<')) || label.contains(QLatin1Char('&'));
  m_units->setTextFormat(markup ? Qt::RichText : Qt::PlainText);
  m_units->setText(label);
}

}  // namespace vantora
