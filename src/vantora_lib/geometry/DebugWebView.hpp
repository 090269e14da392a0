#ifndef VANTORA_LIB_GEOMETRY_DEBUGWEBVIEW_HPP
#define VANTORA_LIB_GEOMETRY_DEBUGWEBVIEW_HPP

// A developer's window onto the web engine's remote debugging front page, to
// inspect the geometry editor's pages.

#include <QDialog>
#include <QUrl>
#include <QString>

class QWebEngineView;

namespace vantora {

class DebugWebView : public QDialog
{
  Q_OBJECT

 public:
  // `debugPort` is the value of QTWEBENGINE_REMOTE_DEBUGGING.
  DebugWebView(const QString& debugPort, QWidget* parent = nullptr);
  ~DebugWebView() override = default;

  // The front page: the loopback address at the debugging port.
  static QUrl debugUrl(const QString& debugPort);

  QWebEngineView* webView() const { return m_view; }

 private:
  QWebEngineView* m_view;
};

}  // namespace vantora

#endif  // VANTORA_LIB_GEOMETRY_DEBUGWEBVIEW_HPP
