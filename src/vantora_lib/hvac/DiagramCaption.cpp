#include "DiagramCaption.hpp"

#include "HVACSystemsView.hpp"

#include <shared_gui_components/widgets/ElidedLines.hpp>

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace vantora {

namespace {

  constexpr double kScreenPixels = 10.0;
  constexpr double kPadding = 3.0;
  // Between the text and what it keeps clear of.
  constexpr double kClearance = 1.5;

  QFont captionFont(const QFont& base) {
    QFont font = base;
    font.setPixelSize(static_cast<int>(DiagramCaption::pixelSize()));
    font.setBold(false);
    return font;
  }

  // The widest stretch of `row` that none of `keepClear` reaches into; `ink`
  // is the height that the row's text covers, capitals to descenders.
  QRectF roomIn(const QRectF& row, double inkTop, double inkBottom, const std::vector<QRectF>& keepClear) {
    std::vector<std::pair<double, double>> taken;
    for (const QRectF& rect : keepClear) {
      const QRectF clear = rect.adjusted(-kClearance, -kClearance, kClearance, kClearance);
      if (!rect.isEmpty() && clear.top() < row.top() + inkBottom && clear.bottom() > row.top() + inkTop) {
        taken.emplace_back(clear.left(), clear.right());
      }
    }
    std::sort(taken.begin(), taken.end());
    QRectF widest(row.left(), row.top(), 0.0, row.height());
    double from = row.left();
    const auto consider = [&](double to) {
      if (to - from > widest.width()) {
        widest = QRectF(from, row.top(), to - from, row.height());
      }
    };
    for (const auto& [left, right] : taken) {
      consider(std::min(left, row.right()));
      from = std::max(from, right);
    }
    consider(row.right());
    return widest;
  }

  // The lines in the band, as DiagramCaption::layout says; whether they hold
  // the text whole. The band is cut into rows; a row that a button leaves
  // too little of takes no text, and of the others the fewest that hold the
  // text are used, as near the band's middle as they can be.
  bool fitInto(const QRectF& band, const QString& text, const QFont& font, const std::vector<QRectF>& keepClear,
               std::vector<DiagramCaption::Line>& lines) {
    const QRectF inner = band.adjusted(kPadding, 1.0, -kPadding, -1.0);
    // A little closer than the font's own line height: its room above
    // capitals is for accents, which names seldom have.
    const QFontMetricsF metrics(font);
    const double lineHeight = metrics.height() * 0.9;
    // The text stands centred in its row: where its capitals and its
    // descenders reach, from the row's top.
    const double textTop = (lineHeight - metrics.height()) / 2.0;
    const double inkTop = textTop + metrics.ascent() - metrics.capHeight();
    const double inkBottom = textTop + metrics.height();
    const int rowCount = std::max(1, static_cast<int>(inner.height() / lineHeight));
    const double top = inner.top() + (inner.height() - lineHeight * rowCount) / 2.0;
    std::vector<QRectF> rows;
    for (int i = 0; i < rowCount; ++i) {
      const QRectF row(inner.left(), top + i * lineHeight, inner.width(), lineHeight);
      const QRectF room = roomIn(row, inkTop, inkBottom, keepClear);
      if (room.width() >= inner.width() * 0.55) {
        rows.push_back(room);
      }
    }
    if (rows.empty()) {
      const QRectF middle(inner.left(), inner.center().y() - lineHeight / 2.0, inner.width(), lineHeight);
      rows.push_back(roomIn(middle, inkTop, inkBottom, keepClear));
    }
    const auto distanceFromMiddle = [&rows, &inner](std::size_t first, std::size_t count) {
      return std::abs((rows[first].top() + rows[first + count - 1].bottom()) / 2.0 - inner.center().y());
    };
    // Short of a whole name, the most lines in which only the last is shortened.
    std::vector<DiagramCaption::Line> fallback;
    const auto onlyLastShortened = [](const QStringList& shown) {
      for (qsizetype i = 0; i + 1 < shown.size(); ++i) {
        if (shown[i].contains(QChar(0x2026))) {
          return false;
        }
      }
      return true;
    };
    for (std::size_t count = 1; count <= rows.size(); ++count) {
      std::vector<std::size_t> starts;
      for (std::size_t first = 0; first + count <= rows.size(); ++first) {
        starts.push_back(first);
      }
      std::stable_sort(starts.begin(), starts.end(), [&](std::size_t a, std::size_t b) {
        return distanceFromMiddle(a, count) < distanceFromMiddle(b, count);
      });
      for (const std::size_t first : starts) {
        std::vector<double> widths;
        for (std::size_t i = first; i < first + count; ++i) {
          widths.push_back(rows[i].width());
        }
        const QStringList shown = ElidedLines::lines(text, font, widths);
        lines.clear();
        for (qsizetype i = 0; i < shown.size(); ++i) {
          lines.push_back({shown[i], rows[first + static_cast<std::size_t>(i)]});
        }
        if (ElidedLines::isWhole(shown, text)) {
          return true;
        }
        if (onlyLastShortened(shown)) {
          fallback = lines;
        }
      }
    }
    if (!fallback.empty()) {
      lines = fallback;
    }
    return false;
  }

}  // namespace

double DiagramCaption::pixelSize() {
  return std::ceil(kScreenPixels / HVACGraphicsView::defaultScale);
}

QRectF DiagramCaption::band(const QRectF& iconBox) {
  // From the bottom of the icon's label down to the cell's margin, and as
  // wide as the cell but for its edges, so that the pipes still meet it.
  const double top = iconBox.top() + iconBox.height() * 0.40;
  return {iconBox.left() - 11.0, top, iconBox.width() + 22.0, iconBox.bottom() + iconBox.top() - 1.0 - top};
}

QRectF DiagramCaption::tallBand(const QRectF& iconBox) {
  // The icon's colour stays as a strip along its top.
  QRectF tall = band(iconBox);
  tall.setTop(iconBox.top() + iconBox.height() * 0.08);
  return tall;
}

DiagramCaption::Layout DiagramCaption::layout(const QRectF& iconBox, const QString& text, const QFont& font,
                                              const std::vector<QRectF>& keepClear) {
  Layout result{band(iconBox), {}};
  if (fitInto(result.band, text, font, keepClear, result.lines)) {
    return result;
  }
  result.band = tallBand(iconBox);
  fitInto(result.band, text, font, keepClear, result.lines);
  return result;
}

void DiagramCaption::paint(QPainter* painter, const QRectF& iconBox, const QString& text,
                           const std::vector<QRectF>& keepClear) {
  if (text.trimmed().isEmpty()) {
    return;
  }
  painter->save();
  const QFont font = captionFont(painter->font());
  painter->setFont(font);
  const Layout shown = layout(iconBox, text, font, keepClear);

  // Opaque, so that the icon's own caption does not show through.
  painter->setRenderHint(QPainter::Antialiasing, true);
  painter->setPen(QPen(QColor(90, 90, 90), 1.5));
  painter->setBrush(QColor(255, 255, 255));
  painter->drawRoundedRect(shown.band, 6.0, 6.0);

  painter->setPen(Qt::black);
  for (const Line& line : shown.lines) {
    painter->drawText(line.room, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextDontClip, line.text);
  }
  painter->restore();
}

}  // namespace vantora
