/*
 * Builds a row of captioned filter editors for a grid and turns typed number pairs into bounds
 * that values can be tested against. Each add method creates an editor and places it in the next
 * free column, and install() hands the finished layout to a grid view. Filters have to be added
 * before install(), because its stretch settings enlarge the row and column counts that place the
 * next block. RangeFilter reads its edits afresh whenever bounds() is called.
 */
#include "FacilityFilterBar.hpp"

#include <shared_gui_components/grid/VTGridView.hpp>

#include <roriruveru/core/units/UnitConversion.hpp>

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <boost/assert.hpp>

#include <algorithm>
#include <cmath>

namespace vantora {

// Matches "-3", ".5" and "2.75", but not "5." or "1e3".
const QString FacilityFilterBar::numberPattern = QStringLiteral("^(-?\\d*\\.?\\d+)?$");
// Empty is acceptable too: only an acceptable text finishes the edit, and
// an emptied filter must be able to let go.
const QString FacilityFilterBar::textPattern = QStringLiteral("^(\\S.*)?$");

namespace {

  // A value this close to a bound is at it: bounds converted between units
  // and angles computed from vertices are rounded.
  bool atOrBeyond(double value, double bound, double side) {
    // The tolerance is relative above 1 and absolute below: 2e-6 for a bound of 2000, 1e-9 for
    // 0.5. `side` is 1 for an upper bound and -1 for a lower one. With a lower bound of 30, the
    // value 31 gives -1, which is below -3e-8, so it stays inside.
    const double tolerance = 1e-9 * std::max(1.0, std::abs(bound));
    return side * (value - bound) >= -tolerance;
  }

}  // namespace

bool RangeFilter::Bounds::isOutside(double value) const {
  if (std::isnan(value)) {
    return false;
  }
  return (lower && atOrBeyond(value, *lower, -1.0)) || (upper && atOrBeyond(value, *upper, 1.0));
}

std::optional<double> RangeFilter::boundValue(const QString& text) {
  if (text.isEmpty()) {
    return std::nullopt;
  }
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

RangeFilter::Bounds RangeFilter::bounds(const std::string& displayUnits, const std::string& modelUnits) const {
  const auto read = [&](const QLineEdit* edit) -> std::optional<double> {
    // A default-constructed filter has null edits, which read as no bound.
    std::optional<double> value = edit ? boundValue(edit->text()) : std::nullopt;
    if (!value || displayUnits == modelUnits) {
      return value;
    }
    const std::optional<double> convertedValue = convert(*value, displayUnits, modelUnits);
    BOOST_ASSERT(convertedValue);
    return convertedValue;
  };
  return Bounds{read(m_lower), read(m_upper)};
}

// The layout has no parent until install() passes it to a view, so the bar can be a short-lived
// local while layout and editors live on.
FacilityFilterBar::FacilityFilterBar(QObject* owner) : m_owner(owner), m_layout(new QGridLayout()) {
  m_layout->setContentsMargins(7, 4, 0, 8);
  m_layout->setSpacing(5);
  auto* heading = new QLabel(QStringLiteral("Filters:"));
  heading->setObjectName(QStringLiteral("H2"));
  // An empty grid layout already counts one row and one column.
  m_layout->addWidget(heading, 0, 0, Qt::AlignLeft | Qt::AlignTop);
}

void FacilityFilterBar::addBlock(const QString& caption, QWidget* editor) {
  auto* box = new QVBoxLayout();
  auto* title = new QLabel(caption);
  title->setObjectName(QStringLiteral("H3"));
  box->addWidget(title, 0, Qt::AlignLeft | Qt::AlignTop);
  editor->setFixedWidth(editorWidth);
  box->addWidget(editor, 0, Qt::AlignLeft | Qt::AlignTop);
  box->addStretch();
  // The heading occupies column 0, so the first block lands in row 0, column 1, the next in column
  // 2.
  m_layout->addLayout(box, m_layout->rowCount() - 1, m_layout->columnCount());
}

QLineEdit* FacilityFilterBar::addLineEdit(const QString& caption, const QString& pattern) {
  auto* edit = new QLineEdit();
  // A line edit does not own its validator, hence the separate parent.
  edit->setValidator(new QRegularExpressionValidator(QRegularExpression(pattern), m_owner));
  addBlock(caption, edit);
  return edit;
}

QLineEdit* FacilityFilterBar::addTextFilter(const QString& caption) {
  return addLineEdit(caption, textPattern);
}

QComboBox* FacilityFilterBar::addChoiceFilter(const QString& caption, const QStringList& entries) {
  auto* combo = new QComboBox();
  combo->addItems(entries);
  addBlock(caption, combo);
  return combo;
}

RangeFilter FacilityFilterBar::addRangeFilter(const QString& lowerCaption, const QString& upperCaption) {
  QLineEdit* lower = addLineEdit(lowerCaption, numberPattern);
  QLineEdit* upper = addLineEdit(upperCaption, numberPattern);
  return RangeFilter(lower, upper);
}

void FacilityFilterBar::install(VTGridView* view) {
  // The stretch goes to the row and column just past the last used ones, so the empty space
  // gathers there.
  m_layout->setRowStretch(m_layout->rowCount(), 100);
  m_layout->setColumnStretch(m_layout->columnCount(), 100);
  view->addLayoutToContentLayout(m_layout);
  view->addSpacingToContentLayout(7);
}

}  // namespace vantora
