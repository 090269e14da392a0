#ifndef TESTS_SRC_VANTORA_LIB_SCREENSHOTS_HPP
#define TESTS_SRC_VANTORA_LIB_SCREENSHOTS_HPP

// Saves a widget as the modeller sees it to <build>/screenshots/<name>.png,
// for a look at the pictures.

#include <QDir>
#include <QPixmap>
#include <QWidget>
#include "support/BuildPaths.hpp"

#include <gtest/gtest.h>

namespace vantora::test {

inline void saveScreenshot(QWidget& widget, const QString& name) {
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + "/screenshots";
  QDir().mkpath(folder);
  const QPixmap picture = widget.grab();
  EXPECT_FALSE(picture.isNull());
  EXPECT_TRUE(picture.save(folder + "/" + name + ".png")) << name.toStdString();
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_SCREENSHOTS_HPP
