/*
 * Offers a choice of schedule kinds and adds a ruleset of the chosen kind to the model. Building
 * the dialog reduces the registry's types to distinct kinds, obtains a limits object in the model
 * for each and keeps that object's handle, as text, in the combo box entry. A choice is looked up
 * again by handle and held in m_scheduleTypeLimits, which both the labels and Apply read, so
 * onCurrentIndexChanged must have run before on_okButton can do anything. A switch of units goes
 * through that same slot.
 */
#include "ScheduleDialog.hpp"

#include "DefaultScheduleValue.hpp"

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/schedules/ScheduleDay.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/core/units/Quantity.hpp>

#include <boost/assert.hpp>

#include <QComboBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <set>

namespace vantora {

namespace {

  // Two schedule types are one kind when unit type, limits and flag agree;
  // an absent limit comes before any present one.
  struct KindLess
  {
    // Three-way comparison: negative, zero or positive. With one limit absent the flags are
    // subtracted, so absent against 0.0 gives 0 - 1 = -1, while two absent limits give 0 and count
    // as equal.
    static int compareLimits(const std::optional<double>& a, const std::optional<double>& b) {
      if (!a || !b) {
        return static_cast<int>(a.has_value()) - static_cast<int>(b.has_value());
      }
      return *a < *b ? -1 : (*b < *a ? 1 : 0);
    }

    // A strict ordering, field by field: a later field decides only when all earlier ones tie.
    // Types that differ in some other field, such as the class they belong to, compare equal here
    // and so collapse into one entry of the set.
    bool operator()(const model::ScheduleType& a, const model::ScheduleType& b) const {
      if (const int c = a.unitType.compare(b.unitType); c != 0) {
        return c < 0;
      }
      if (const int c = compareLimits(a.lowerLimitValue, b.lowerLimitValue); c != 0) {
        return c < 0;
      }
      if (const int c = compareLimits(a.upperLimitValue, b.upperLimitValue); c != 0) {
        return c < 0;
      }
      // The flag false sorts before true, and equal flags give false both ways, which the set
      // takes as the same kind.
      return !a.isContinuous && b.isContinuous;
    }
  };

  // The first type met of each kind represents it.
  std::set<model::ScheduleType, KindLess> scheduleKinds() {
    std::set<model::ScheduleType, KindLess> kinds;
    const auto& registry = model::ScheduleTypeRegistrySingleton::instance();
    for (const std::string& className : registry.classNames()) {
      for (const model::ScheduleType& type : registry.getScheduleTypesByClassName(className)) {
        // Inserting an equal kind leaves the earlier one in place. The set's order, by unit type
        // first, is also the order of the combo box.
        kinds.insert(type);
      }
    }
    return kinds;
  }

  // Text to append to a number: empty without a unit, otherwise the pretty form, then the standard
  // form if that is empty, and " (unitless)" when both are.
  QString unitSuffix(const std::optional<Unit>& unit) {
    if (!unit) {
      return {};
    }
    std::string text = unit->prettyString(true);
    if (text.empty()) {
      text = unit->standardString(true);
    }
    return QStringLiteral(" (%1)").arg(text.empty() ? QStringLiteral("unitless") : QString::fromStdString(text));
  }

  // Hands the new value label back through `value`, so the caller's member is set by this call.
  // The row has no parent until the caller adds it to a layout.
  QHBoxLayout* valueRow(const QString& caption, QLabel*& value, QWidget* parent) {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 10, 0);
    row->setSpacing(5);
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QStringLiteral("H2"));
    row->addWidget(label);
    value = new QLabel(parent);
    value->setObjectName(QStringLiteral("ScheduleDialog"));
    row->addWidget(value);
    row->addStretch();
    return row;
  }

}  // namespace

ScheduleDialog::ScheduleDialog(bool isIP, const model::Model& model, QWidget* parent)
  : VTDialog(isIP, parent), m_model(model) {
  // Top level even when a parent is given: the dialog floats over the whole application.
  setParent(nullptr, kOwnLookFlags);
  // Set while the window is still hidden, since Qt applies a change of modality only when the
  // window is next shown.
  setWindowModality(Qt::ApplicationModal);
  m_isIP = isIP;
  ScheduleDialog::createLayout();
}

void ScheduleDialog::createLayout() {
  okButton()->setText(tr("Apply"));
  const auto kinds = scheduleKinds();

  auto* title = new QLabel(tr("Define New Schedule"), this);
  title->setObjectName(QStringLiteral("H1"));
  upperLayout()->addWidget(title);

  auto* body = new QVBoxLayout();
  body->setContentsMargins(20, 10, 10, 10);
  body->setSpacing(20);
  upperLayout()->addLayout(body);

  auto* typeBox = new QVBoxLayout();
  typeBox->setSpacing(5);
  auto* typeCaption = new QLabel(tr("Schedule Type"), this);
  typeCaption->setObjectName(QStringLiteral("H2"));
  typeBox->addWidget(typeCaption);
  auto* comboRow = new QHBoxLayout();
  comboRow->setContentsMargins(0, 0, 10, 0);
  comboRow->setSpacing(5);
  m_scheduleTypeComboBox = new QComboBox(this);
  m_scheduleTypeComboBox->setObjectName(QStringLiteral("ScheduleDialog"));
  comboRow->addWidget(m_scheduleTypeComboBox);
  comboRow->addStretch();
  typeBox->addLayout(comboRow);
  body->addLayout(typeBox);

  const auto& registry = model::ScheduleTypeRegistrySingleton::instance();
  for (const model::ScheduleType& kind : kinds) {
    // Building the dialog can therefore add limits objects to the model, one for each kind that
    // has none yet, even if the user never applies. The entry stores the handle rather than the
    // object, so a later removal is noticed at lookup.
    const model::ScheduleTypeLimits limits = registry.getOrCreateScheduleTypeLimits(kind, m_model);
    m_scheduleTypeComboBox->addItem(QIcon(), QString::fromStdString(registry.getDefaultName(kind)),
                                    toQString(limits.handle()));
  }

  body->addLayout(valueRow(tr("Numeric Type: "), m_numericTypeLabel, this));
  body->addLayout(valueRow(tr("Lower Limit: "), m_lowerLimitLabel, this));
  body->addLayout(valueRow(tr("Upper Limit: "), m_upperLimitLabel, this));
  body->addStretch();

  m_scheduleTypeComboBox->setCurrentIndex(0);
  // The slot is called by hand and connected only afterwards: it writes to the three labels, which
  // do not exist while the combo box is being filled, and setCurrentIndex(0) gives no signal when
  // 0 is already current.
  onCurrentIndexChanged(0);
  connect(m_scheduleTypeComboBox, &QComboBox::currentIndexChanged, this, &ScheduleDialog::onCurrentIndexChanged);
}

void ScheduleDialog::onCurrentIndexChanged(int index) {
  BOOST_ASSERT(index >= 0);
  // Cleared first, so that a failed lookup cannot leave the previous kind ready to be applied.
  m_scheduleTypeLimits.reset();
  if (index >= 0) {
    const UUID handle = toUUID(m_scheduleTypeComboBox->itemData(index).toString());
    if (const auto object = m_model.getObject(handle)) {
      if (const auto limits = object->optionalCast<model::ScheduleTypeLimits>()) {
        m_scheduleTypeLimits = *limits;
      }
    }
  }
  BOOST_ASSERT(m_scheduleTypeLimits);
  // Nothing to show and nothing to apply: the kind's limits left the model.
  okButton()->setEnabled(m_scheduleTypeLimits.has_value());
  if (!m_scheduleTypeLimits) {
    m_numericTypeLabel->clear();
    m_lowerLimitLabel->clear();
    m_upperLimitLabel->clear();
    return;
  }

  const std::optional<Unit> si = m_scheduleTypeLimits->units(false);
  std::optional<Unit> shown = m_scheduleTypeLimits->units(m_isIP);
  const std::optional<double> lower = m_scheduleTypeLimits->lowerLimitValue();
  const std::optional<double> upper = m_scheduleTypeLimits->upperLimitValue();
  std::optional<double> shownLower = lower;
  std::optional<double> shownUpper = upper;
  // The model keeps limits in SI. Conversion is needed only if IP is shown and the two units
  // differ; a lower limit of 0 C then reads 32 F.
  if (m_isIP && si && shown && !(*si == *shown)) {
    const auto toShown = [&](const std::optional<double>& value, std::optional<double>& target) {
      if (!value) {
        // An absent limit counts as converted: it is shown as None and must not force the other
        // one back to SI.
        return true;
      }
      const auto result = convert(Quantity(*value, *si), *shown);
      BOOST_ASSERT(result);
      if (result) {
        target = result->value();
      }
      return result.has_value();
    };
    // Both results are taken before the test, because one suffix serves both labels: if only the
    // upper limit fails, the converted lower one is put back to SI as well.
    const bool lowerConverted = toShown(lower, shownLower);
    const bool upperConverted = toShown(upper, shownUpper);
    if (!lowerConverted || !upperConverted) {
      // A value in a unit it is not in would mislead: show the stored SI ones.
      shown = si;
      shownLower = lower;
      shownUpper = upper;
    }
  }

  const QString suffix = unitSuffix(shown);
  const auto numericType = m_scheduleTypeLimits->numericType();
  // The suffix goes here too, so the unit can still be read when both limits are None.
  m_numericTypeLabel->setText((numericType ? QString::fromStdString(*numericType) : tr("None")) + suffix);
  const auto limitText = [&](const std::optional<double>& value) {
    // Six significant digits: 0.5 shows as 0.5, and 1234567 as 1.23457e+06.
    return value ? QString::number(*value, 'g', 6) + suffix : tr("None");
  };
  m_lowerLimitLabel->setText(limitText(shownLower));
  m_upperLimitLabel->setText(limitText(shownUpper));
}

void ScheduleDialog::on_okButton(bool checked) {
  BOOST_ASSERT(m_scheduleTypeLimits);
  if (!m_scheduleTypeLimits || m_scheduleTypeLimits->handle().isNull()) {
    // Returning before the base handler leaves the dialog open and the model unchanged.
    return;
  }
  model::ScheduleRuleset ruleset(m_model);
  // The limits go in before the default level is worked out, so that the day belongs to a ruleset
  // of the chosen kind by then.
  const bool ok = ruleset.setScheduleTypeLimits(*m_scheduleTypeLimits);
  BOOST_ASSERT(ok);
  model::ScheduleDay day = ruleset.defaultDaySchedule();
  // The time is the end of the interval the value holds for: one day, that is 24:00, so this
  // single value covers the whole day.
  day.addValue(Time(1, 0, 0, 0), defaultScheduleValue(day));
  VTDialog::on_okButton(checked);
}

void ScheduleDialog::toggleUnits(bool displayIP) {
  m_isIP = displayIP;
  // Runs the lookup and conversion again from the stored SI limits, so switching back and forth
  // does not build up rounding errors.
  onCurrentIndexChanged(m_scheduleTypeComboBox->currentIndex());
}

}  // namespace vantora
