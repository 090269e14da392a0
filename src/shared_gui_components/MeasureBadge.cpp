/*
 * Maps a badge type to the label's text and text colour, setting both together so that a badge
 * given another type keeps nothing of its former look.
 */
#include "MeasureBadge.hpp"

#include <boost/assert.hpp>

namespace vantora {

MeasureBadge::MeasureBadge(QWidget* parent) : QLabel(parent) {}

void MeasureBadge::setMeasureBadgeType(MeasureBadgeType type) {
  switch (type.value()) {
    case MeasureBadgeType::QMXMeasure:
      setText(QStringLiteral("QMX"));
      setStyleSheet(QStringLiteral("QLabel { color: #4B7DB0; font-size: 12px; }"));
      break;
    case MeasureBadgeType::MyMeasure:
      setText(QStringLiteral("My"));
      setStyleSheet(QStringLiteral("QLabel { color: #882255; font-size: 12px; }"));
      break;
    case MeasureBadgeType::VTMeasure:
      setText(QStringLiteral("VT"));
      setStyleSheet(QStringLiteral("QLabel { color: #4B7DB0; font-size: 12px; }"));
      break;
    // Where asserts are compiled out, an unlisted type leaves the former text and style.
    default:
      BOOST_ASSERT(false);
      break;
  }
}

}  // namespace vantora
