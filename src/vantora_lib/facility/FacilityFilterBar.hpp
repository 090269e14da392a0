#ifndef VANTORA_LIB_FACILITY_FACILITYFILTERBAR_HPP
#define VANTORA_LIB_FACILITY_FACILITYFILTERBAR_HPP

// The filter bar of the Facility grids: "Filters:" and one captioned editor
// per filter in a row above the grid's rows, and the numeric range filter
// that keeps what lies strictly between two typed bounds.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>

class QComboBox;
class QGridLayout;
class QLineEdit;
class QObject;
class QWidget;

namespace vantora {

class VTGridView;

// Two bounds typed in display units; an empty bound, or one that does not
// read as a number (a lone "-" left while the other edit fires), means no
// bound on that side.
class RangeFilter
{
 public:
  RangeFilter() = default;
  RangeFilter(QLineEdit* lower, QLineEdit* upper) : m_lower(lower), m_upper(upper) {}

  QLineEdit* lowerEdit() const { return m_lower; }
  QLineEdit* upperEdit() const { return m_upper; }

  struct Bounds
  {
    std::optional<double> lower;
    std::optional<double> upper;

    bool isOpen() const { return !lower && !upper; }
    // Both bounds are excluded (a value within rounding of a bound is at
    // it); a value that is not a number never lies outside. A lower bound
    // at or above the upper one leaves nothing.
    bool isOutside(double value) const;
  };

  // The typed bounds converted from `displayUnits` to `modelUnits`; equal
  // units convert nothing.
  Bounds bounds(const std::string& displayUnits, const std::string& modelUnits) const;

  // The number a bound text stands for; none for empty or partial text.
  static std::optional<double> boundValue(const QString& text);

 private:
  QLineEdit* m_lower = nullptr;
  QLineEdit* m_upper = nullptr;
};

class FacilityFilterBar
{
 public:
  // A bound: empty, or a decimal number with an optional minus and no exponent.
  static const QString numberPattern;
  // A text filter: empty, or anything that does not start with white space.
  static const QString textPattern;
  static constexpr int editorWidth = 150;

  // `owner` parents the validators.
  explicit FacilityFilterBar(QObject* owner);

  QGridLayout* layout() const { return m_layout; }

  QLineEdit* addTextFilter(const QString& caption);
  QComboBox* addChoiceFilter(const QString& caption, const QStringList& entries);
  RangeFilter addRangeFilter(const QString& lowerCaption, const QString& upperCaption);

  // Keeps the filters together at the top left and puts the bar between
  // the view's category row and its rows.
  void install(VTGridView* view);

 private:
  QLineEdit* addLineEdit(const QString& caption, const QString& pattern);
  void addBlock(const QString& caption, QWidget* editor);

  QObject* m_owner;
  QGridLayout* m_layout;
};

}  // namespace vantora

#endif  // VANTORA_LIB_FACILITY_FACILITYFILTERBAR_HPP
