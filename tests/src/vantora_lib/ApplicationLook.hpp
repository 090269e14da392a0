#ifndef TESTS_SRC_VANTORA_LIB_APPLICATIONLOOK_HPP
#define TESTS_SRC_VANTORA_LIB_APPLICATIONLOOK_HPP

// The application's style sheet put on and taken off the suite's application,
// for the tests that render views as a modeller sees them. A document gives
// the application its style sheet once per process; once one has, the look
// stays on.

#include <vantora_lib/ApplicationResources.hpp>

#include <QApplication>
#include <QString>

#include <gtest/gtest.h>

namespace vantora::test {

// Set by the document fixture when it opens a document.
inline bool& applicationStyledByDocument() {
  static bool styled = false;
  return styled;
}

inline void putOnApplicationLook() {
  const QString sheet = applicationStyleSheet();
  ASSERT_FALSE(sheet.isEmpty());
  qApp->setStyleSheet(sheet);
}

inline void takeOffApplicationLook() {
  if (!applicationStyledByDocument()) {
    qApp->setStyleSheet(QString());
  }
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_APPLICATIONLOOK_HPP
