#ifndef VANTORA_TESTS_GEOMETRY_PREVIEWHANDOVER_HPP
#define VANTORA_TESTS_GEOMETRY_PREVIEWHANDOVER_HPP

// Hands a scene to a page in the preview's two steps, as PreviewWebView does.

#include <vantora_lib/geometry/PreviewWebView.hpp>
#include <vantora_lib/geometry/SceneSchemeHandler.hpp>

#include <QSignalSpy>
#include <QTest>
#include <QVariant>
#include <QWebEnginePage>

#include <memory>
#include <utility>

namespace vantora::test {

// The script's result, waited for; an invalid value when none came.
inline QVariant evaluateScript(QWebEnginePage& page, const QString& script, int waitMs) {
  auto result = std::make_shared<std::pair<bool, QVariant>>(false, QVariant());
  page.runJavaScript(script, [result](const QVariant& value) { *result = {true, value}; });
  static_cast<void>(QTest::qWaitFor([&] { return result->first; }, waitMs));
  return result->second;
}

// The page's answer to the hand-over of `data`; an invalid value when the
// page gave no notice of holding it.
inline QVariant handOverToPage(QWebEnginePage& page, const QByteArray& data, const QByteArray& mimeType, int waitMs) {
  SceneSchemeHandler* scenes = SceneSchemeHandler::of(page.profile());
  const QString id = scenes->offer(data, mimeType);
  QSignalSpy taken(scenes, &SceneSchemeHandler::sceneTaken);
  evaluateScript(page, PreviewWebView::readScript(id), waitMs);
  const bool held = QTest::qWaitFor(
    [&] {
      for (const auto& arguments : taken) {
        if (arguments.first().toString() == id) {
          return true;
        }
      }
      return false;
    },
    waitMs);
  return held ? evaluateScript(page, PreviewWebView::handOverScript(id), waitMs) : QVariant();
}

}  // namespace vantora::test

#endif  // VANTORA_TESTS_GEOMETRY_PREVIEWHANDOVER_HPP
