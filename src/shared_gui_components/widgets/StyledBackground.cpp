#include "StyledBackground.hpp"

#include <QPainter>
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

}  // namespace vantora
