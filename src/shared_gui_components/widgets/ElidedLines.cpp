#include "ElidedLines.hpp"

#include <QFontMetricsF>

namespace vantora {

QStringList ElidedLines::lines(const QString& text, const QFont& font, double width, int maxLines) {
  const QFontMetricsF metrics(font);
  const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList result;
  if (maxLines < 1) {
    return result;
  }
  qsizetype next = 0;
  while (next < words.size() && result.size() < maxLines - 1) {
    QString line = words[next];
    ++next;
    if (metrics.horizontalAdvance(line) > width) {
      result << metrics.elidedText(line, Qt::ElideRight, width);
      continue;
    }
    while (next < words.size() && metrics.horizontalAdvance(line + QLatin1Char(' ') + words[next]) <= width) {
      line += QLatin1Char(' ') + words[next];
      ++next;
    }
    result << line;
  }
  if (next < words.size()) {
    const QString rest = words.mid(next).join(QLatin1Char(' '));
    result << metrics.elidedText(rest, Qt::ElideMiddle, width);
  }
  return result;
}

bool ElidedLines::isWhole(const QStringList& lines, const QString& text) {
  return lines.join(QLatin1Char(' ')) == text.simplified();
}

}  // namespace vantora
