#ifndef TESTS_SUPPORT_STYLECHANGECOUNTER_HPP
#define TESTS_SUPPORT_STYLECHANGECOUNTER_HPP

// Counts, for its lifetime, the style changes each object hears. A widget
// built under its final parent hears one, as it is built; one moved into
// place afterwards hears another, with every widget below it.

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QObject>

namespace vantora::test {

class StyleChangeCounter : public QObject
{
 public:
  StyleChangeCounter() { QCoreApplication::instance()->installEventFilter(this); }
  ~StyleChangeCounter() override { QCoreApplication::instance()->removeEventFilter(this); }
  StyleChangeCounter(const StyleChangeCounter&) = delete;
  StyleChangeCounter& operator=(const StyleChangeCounter&) = delete;

  int count(const QObject* object) const { return m_counts.value(object); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::StyleChange) {
      ++m_counts[watched];
    }
    return false;
  }

 private:
  QHash<const QObject*, int> m_counts;
};

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_STYLECHANGECOUNTER_HPP
