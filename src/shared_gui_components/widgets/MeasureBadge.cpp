/*
 * Maps a measure type to a short text and a colour, and applies them to a label.
 */
#include "MeasureBadge.hpp"

#include <boost/assert.hpp>

namespace vantora {

MeasureBadgeLook measureBadgeLook(MeasureBadgeType type) {
  switch (type.value()) {
    case MeasureBadgeType::QMXMeasure:
      return {QStringLiteral("QMX"), QStringLiteral("#4B7DB0")};
    case MeasureBadgeType::MyMeasure:
      return {QStringLiteral("My"), QStringLiteral("#882255")};
    case MeasureBadgeType::VTMeasure:
      return {QStringLiteral("VT"), QStringLiteral("#4B7DB0")};
    default:
      // Where asserts are compiled out, an unknown type yields an empty look.
      BOOST_ASSERT(false);
      return {};
  }
}

MeasureBadge::MeasureBadge(QWidget* parent) : QLabel(parent) {}

void MeasureBadge::setMeasureBadgeType(MeasureBadgeType type) {
  const MeasureBadgeLook look = measureBadgeLook(type);
  // An empty look leaves the badge with its previous text and style.
  if (look.text.isEmpty()) {
    return;
  }
  setText(look.text);
  setStyleSheet(QStringLiteral("QLabel { color: %1; font-size: %2px; }").arg(look.colour).arg(measureBadgeTextPixels));
}

}  // namespace vantora
