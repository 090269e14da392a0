#ifndef SHARED_GUI_COMPONENTS_MEASUREBADGE_HPP
#define SHARED_GUI_COMPONENTS_MEASUREBADGE_HPP

// The small coloured label that tells where a measure or component comes
// from ("QMX", "My" or "VT"). Empty until a badge type is set; the holder
// places it in its layout.

#include "MeasureBadgeType.hpp"

#include <QLabel>

namespace vantora {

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
