#ifndef TESTS_SRC_VANTORA_LIB_APPLICATIONLOOK_HPP
#define TESTS_SRC_VANTORA_LIB_APPLICATIONLOOK_HPP

// The application's style sheet put on and taken off the suite's application,
// for the tests that render views as a modeller sees them. A document gives
// the application its style sheet once per process; once one has, the look
// stays on.

#include <vantora_lib/ApplicationResources.hpp>

#include <QApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace vantora::test {

// Set by the document fixture when it opens a document.
inline bool& applicationStyledByDocument() {
  static bool styled = false;
  return styled;
}

inline void putOnApplicationLook() {
  registerApplicationResources();
  QFile file(":/roriruveru.qss");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
  qApp->setStyleSheet(QString::fromUtf8(file.readAll()));
}

inline void takeOffApplicationLook() {
  if (!applicationStyledByDocument()) {
    qApp->setStyleSheet(QString());
  }
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_APPLICATIONLOOK_HPP
