/*
 * Shows the page served at the local debugging port in a dialog: the constructor builds the web
 * view, applies its settings and then loads the address that debugUrl composes.
 */
#include "DebugWebView.hpp"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineSettings>
#include <QWebEngineView>

namespace vantora {

DebugWebView::DebugWebView(const QString& debugPort, QWidget* parent)
  : QDialog(parent), m_view(new QWebEngineView(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_view);
  QWebEngineSettings* settings = m_view->settings();
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  settings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, true);
  settings->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, true);
  settings->setAttribute(QWebEngineSettings::SpatialNavigationEnabled, true);
  m_view->load(debugUrl(debugPort));
}

QUrl DebugWebView::debugUrl(const QString& debugPort) {
  QUrl url;
  url.setScheme(QStringLiteral("http"));
  url.setHost(QStringLiteral("127.0.0.1"));
  bool ok = false;
  const int port = debugPort.trimmed().toInt(&ok);
  if (ok) {
    url.setPort(port);
  }
  return url;
}

}  // namespace vantora
