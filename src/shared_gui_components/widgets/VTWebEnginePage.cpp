#include "VTWebEnginePage.hpp"

#include "VTUrlRequestInterceptor.hpp"

#include <model_editor/DesktopServices.hpp>

#include <QWebEngineProfile>
#include <QWebEngineSettings>

namespace vantora {

VTWebEnginePage::VTWebEnginePage(QObject* parent) : QWebEnginePage(parent) {
  // Pages share the default profile: its one interceptor serves them all, so
  // a page made after another reuses it rather than piling up new ones.
  QWebEngineProfile* shared = profile();
  auto* interceptor = shared->findChild<VTUrlRequestInterceptor*>(QString(), Qt::FindDirectChildrenOnly);
  if (interceptor == nullptr) {
    interceptor = new VTUrlRequestInterceptor(shared);
  }
  shared->setUrlRequestInterceptor(interceptor);

  QWebEngineSettings* pageSettings = settings();
  pageSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, true);
  pageSettings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
  pageSettings->setAttribute(QWebEngineSettings::AllowRunningInsecureContent, true);
  pageSettings->setAttribute(QWebEngineSettings::AllowGeolocationOnInsecureOrigins, true);
  pageSettings->setAttribute(QWebEngineSettings::SpatialNavigationEnabled, true);
}

bool VTWebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool /*isMainFrame*/) {
  if (type != NavigationTypeLinkClicked) {
    return true;
  }
  // An anchor within the shown document stays in the view: a report's table
  // of contents must not open a browser.
  const bool sameDocument = url.hasFragment() && !this->url().isEmpty()
                            && url.adjusted(QUrl::RemoveFragment) == this->url().adjusted(QUrl::RemoveFragment);
  if (sameDocument) {
    return true;
  }
  DesktopServices::instance().openUrl(url);
  return false;
}

}  // namespace vantora
