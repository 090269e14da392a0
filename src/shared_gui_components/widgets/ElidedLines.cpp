/*
 * Fills lines greedily with whole words, then squeezes whatever is left into the last permitted
 * line.
 */
#include "ElidedLines.hpp"

#include <QFontMetricsF>

#include <algorithm>

namespace vantora {

QStringList ElidedLines::lines(const QString& text, const QFont& font, double width, int maxLines) {
  // A negative count is clamped to 0, which gives no widths and so an empty result.
  return lines(text, font, std::vector<double>(static_cast<std::size_t>(std::max(maxLines, 0)), width));
}

QStringList ElidedLines::lines(const QString& text, const QFont& font, const std::vector<double>& widths) {
  const QFontMetricsF metrics(font);
  const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QStringList result;
  if (widths.empty()) {
    return result;
  }
  qsizetype next = 0;
  // Stops one line short: with three widths the loop fills at most two, and the third is kept for
  // the rest. With one width it never runs.
  while (next < words.size() && result.size() + 1 < static_cast<qsizetype>(widths.size())) {
    const double width = widths[static_cast<std::size_t>(result.size())];
    QString line = words[next];
    ++next;
    // Such a word gets a line of its own, so the loop always moves on.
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
    result << metrics.elidedText(rest, Qt::ElideMiddle, widths[static_cast<std::size_t>(result.size())]);
  }
  return result;
}

bool ElidedLines::isWhole(const QStringList& lines, const QString& text) {
  // An elided line contains an ellipsis in place of letters, so the joined text no longer matches.
  return lines.join(QLatin1Char(' ')) == text.simplified();
}

}  // namespace vantora
