#ifndef SHARED_GUI_COMPONENTS_MEASUREBADGE_HPP
#define SHARED_GUI_COMPONENTS_MEASUREBADGE_HPP

// The small coloured label that tells where a measure or component comes
// from ("QMX", "My" or "VT"). Empty until a badge type is set; the holder
// places it in its layout.

#include "MeasureBadgeType.hpp"

#include <QLabel>
#include <QString>

namespace vantora {

// What a badge of the type shows: its text and its text colour ("#RRGGBB"),
// for widgets that paint the badge themselves. Empty for a type outside the
// enumeration.
struct MeasureBadgeLook
{
  QString text;
  QString colour;
};
MeasureBadgeLook measureBadgeLook(MeasureBadgeType type);

// The pixel size of a badge's text.
constexpr int measureBadgeTextPixels = 12;

class MeasureBadge : public QLabel
{
  Q_OBJECT

 public:
  explicit MeasureBadge(QWidget* parent = nullptr);
  ~MeasureBadge() override = default;

  void setMeasureBadgeType(MeasureBadgeType type);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MEASUREBADGE_HPP
