/*
 * Draws a widget's style-sheet background either straight onto it or by way of a process-wide
 * store of pictures. The second path looks a picture up by style, size, pixel ratio and a text
 * from the caller, draws it into a transparent pixmap on a miss, and copies it onto the widget.
 */
#include "StyledBackground.hpp"

#include <QCoreApplication>
#include <QHash>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QStyle>
#include <QStyleOption>
#include <QWidget>

namespace vantora {

void paintStyledBackground(QWidget* widget) {
  QStyleOption option;
  option.initFrom(widget);
  QPainter painter(widget);
  widget->style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
}

namespace {

  struct Look
  {
    // Serves as an address only, so comparing it in forget is fine while the style is being
    // destroyed.
    const QStyle* style;
    QSize size;
    qreal ratio;
    QString look;

    bool operator==(const Look& other) const {
      return style == other.style && size == other.size && ratio == other.ratio && look == other.look;
    }
  };

  size_t qHash(const Look& key, size_t seed = 0) {
    return qHashMulti(seed, key.style, key.size.width(), key.size.height(), key.ratio, key.look);
  }

  // Kept per style: a style that goes takes its pictures along, so that
  // another made at its address draws afresh.
  class Pictures
  {
   public:
    static Pictures& instance() {
      static Pictures pictures;
      return pictures;
    }

    // A hit returns without asking the style again, so `look` has to differ wherever two widgets
    // of one style and size should be drawn differently.
    QPixmap picture(QWidget* widget, const QString& look) {
      const qreal ratio = widget->devicePixelRatioF();
      QStyle* style = widget->style();
      const Look key{style, widget->size(), ratio, look};
      if (const auto found = m_pictures.constFind(key); found != m_pictures.constEnd()) {
        return found.value();
      }
      // The set keeps it to one connection per style; otherwise each miss would add another.
      if (!m_styles.contains(style)) {
        m_styles.insert(style);
        QObject::connect(style, &QObject::destroyed, QCoreApplication::instance(), [this, style] { forget(style); });
      }
      // At 256 pictures the whole store is emptied before the next goes in. m_styles stays,
      // because its connections do too.
      if (m_pictures.size() >= maxPictures) {
        m_pictures.clear();
      }
      // Sized in device pixels: a 100 by 40 widget at ratio 2 gets a 200 by 80 pixmap that still
      // paints as 100 by 40.
      QPixmap picture(widget->size() * ratio);
      picture.setDevicePixelRatio(ratio);
      picture.fill(Qt::transparent);
      {
        // The enclosing block ends the painter before the pixmap is copied into the store.
        QStyleOption option;
        option.initFrom(widget);
        QPainter painter(&picture);
        style->drawPrimitive(QStyle::PE_Widget, &option, &painter, widget);
      }
      m_pictures.insert(key, picture);
      return picture;
    }

   private:
    void forget(const QStyle* style) {
      m_styles.remove(style);
      m_pictures.removeIf([style](const auto& entry) { return entry.key().style == style; });
    }

    static constexpr qsizetype maxPictures = 256;
    QHash<Look, QPixmap> m_pictures;
    QSet<const QStyle*> m_styles;
  };

}  // namespace

void paintSharedStyledBackground(QWidget* widget, const QString& look) {
  const QPixmap picture = Pictures::instance().picture(widget, look);
  QPainter painter(widget);
  painter.drawPixmap(0, 0, picture);
}

}  // namespace vantora
