#ifndef TESTS_SUPPORT_DISTINCTCOLOURS_HPP
#define TESTS_SUPPORT_DISTINCTCOLOURS_HPP

// How many colours a picture holds: one for a blank or black rectangle, many
// for anything drawn with text, shading or edges.

#include <QImage>
#include <QSet>

namespace vantora::test {

inline int distinctColours(const QImage& picture) {
  const QImage image = picture.convertToFormat(QImage::Format_RGB32);
  QSet<QRgb> colours;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      colours.insert(line[x] | 0xff000000u);
    }
  }
  return static_cast<int>(colours.size());
}

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_DISTINCTCOLOURS_HPP
