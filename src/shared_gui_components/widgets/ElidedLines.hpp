#ifndef SHARED_GUI_COMPONENTS_ELIDEDLINES_HPP
#define SHARED_GUI_COMPONENTS_ELIDEDLINES_HPP

// A name fitted into a few lines of a given width: broken at spaces, and
// where it still does not fit, shortened in the middle, so that names that
// differ only at their end ("… Scheduled On", "… Scheduled Off") read apart.

#include <QFont>
#include <QString>
#include <QStringList>

#include <vector>

namespace vantora {

class ElidedLines
{
 public:
  // At most `maxLines` lines, each no wider than `width`. A word longer than
  // a line keeps its start; what is left for the last line loses its middle.
  static QStringList lines(const QString& text, const QFont& font, double width, int maxLines);
  // The same with a width of its own for each line, as many lines at most as
  // widths are given.
  static QStringList lines(const QString& text, const QFont& font, const std::vector<double>& widths);

  // Whether `lines` shows every word of `text` whole.
  static bool isWhole(const QStringList& lines, const QString& text);
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_ELIDEDLINES_HPP
