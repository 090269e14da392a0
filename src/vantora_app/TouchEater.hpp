#ifndef VANTORA_APP_TOUCHEATER_HPP
#define VANTORA_APP_TOUCHEATER_HPP

// An event filter on the application that swallows the start of every touch
// sequence, so that touch screens do not turn touches into clicks on the
// model views; every other event passes.

#include <QObject>

namespace vantora {

class TouchEater : public QObject
{
  Q_OBJECT

 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace vantora

#endif  // VANTORA_APP_TOUCHEATER_HPP
