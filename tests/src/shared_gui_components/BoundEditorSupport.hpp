#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_BOUNDEDITORSUPPORT_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_BOUNDEDITORSUPPORT_HPP

// What the bound editors' tests do as a user would: type into a field and
// finish with Enter, move the focus with the mouse, and read the "style"
// property and the log.

#include <roriruveru/core/Logger.hpp>

#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTest>
#include <QVariant>

#include <ostream>
#include <string>

// Failure messages show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace vantora::test {

// Replaces the text as typing does; the edit is not finished.
inline void typeText(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  if (text.isEmpty()) {
    QTest::keyClick(edit, Qt::Key_Backspace);
  } else {
    QTest::keyClicks(edit, text);
  }
}

// Types the text and presses Enter, which finishes the edit.
inline void typeAndEnter(QLineEdit* edit, const QString& text) {
  typeText(edit, text);
  QTest::keyClick(edit, Qt::Key_Return);
}

// The focus arriving or leaving the way a mouse click moves it (or another way).
inline void sendFocus(QWidget* widget, bool in, Qt::FocusReason reason = Qt::MouseFocusReason) {
  QFocusEvent event(in ? QEvent::FocusIn : QEvent::FocusOut, reason);
  QApplication::sendEvent(widget, &event);
}

// The "style" property; empty while unset.
inline QString styleOf(const QWidget* widget) {
  return widget->property("style").toString();
}

// Counts the events of one type that reach the watched object.
class EventCounter : public QObject
{
 public:
  EventCounter(QObject* parent, QEvent::Type type, int& count) : QObject(parent), m_type(type), m_count(count) {}

  bool eventFilter(QObject* /*watched*/, QEvent* event) override {
    if (event->type() == m_type) {
      ++m_count;
    }
    return false;
  }

 private:
  QEvent::Type m_type;
  int& m_count;
};

// Records of one channel (a regular expression) from its construction on.
class LogCapture
{
 public:
  explicit LogCapture(const std::string& channels) { m_sink.setChannelRegex(channels); }

  bool contains(LogLevel level, const std::string& text) const {
    for (const auto& message : m_sink.logMessages()) {
      if (message.logLevel() == level && message.logMessage().find(text) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  std::size_t size() const { return m_sink.logMessages().size(); }

 private:
  StringStreamLogSink m_sink;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_BOUNDEDITORSUPPORT_HPP
