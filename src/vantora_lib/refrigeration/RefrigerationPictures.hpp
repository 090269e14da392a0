#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONPICTURES_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONPICTURES_HPP

// The component pictures of the refrigeration diagram are drawn as squares
// of a fixed size in scene units, whatever the source's shape and pixel
// ratio: a @2x picture keeps its detail and the logical size.

#include <QPixmap>
#include <QString>

#include <cmath>

namespace vantora {

// A null picture stays null.
inline QPixmap scaledPicture(const QPixmap& picture, int side) {
  if (picture.isNull()) {
    return {};
  }
  const qreal ratio = picture.devicePixelRatio();
  const auto pixels = static_cast<int>(std::lround(side * ratio));
  QPixmap scaled = picture.scaled(pixels, pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  scaled.setDevicePixelRatio(ratio);
  return scaled;
}

inline QPixmap scaledPicture(const QString& path, int side) {
  return scaledPicture(QPixmap(path), side);
}

// Width and height in scene units.
inline QSizeF logicalSize(const QPixmap& picture) {
  return picture.deviceIndependentSize();
}

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONPICTURES_HPP
