#include "DesktopServices.hpp"

#include "Conversions.hpp"

#include <roriruveru/core/Logger.hpp>

#include <QDesktopServices>
#include <QGuiApplication>
#include <QProcess>

namespace vantora {

namespace {

  DesktopServices* s_installed = nullptr;

  // Without a screen there is nobody to see a browser or a viewer; a test that
  // forgot to install its stand-in must not start real programs.
  bool refuseHeadless(const QString& what) {
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal")) {
      return false;
    }
    logFree(Error, "vantora.DesktopServices",
            "Not starting '" + toString(what) + "' on the headless platform " + toString(platform));
    return true;
  }

}  // namespace

DesktopServices::~DesktopServices() {
  if (s_installed == this) {
    s_installed = nullptr;
  }
}

DesktopServices& DesktopServices::instance() {
  static DesktopServices system;
  return s_installed ? *s_installed : system;
}

void DesktopServices::install(DesktopServices* services) {
  s_installed = services;
}

bool DesktopServices::openUrl(const QUrl& url) {
  if (refuseHeadless(url.toString())) {
    return false;
  }
  return QDesktopServices::openUrl(url);
}

bool DesktopServices::startDetached(const QString& program, const QStringList& arguments,
                                    const QString& workingDirectory) {
  if (refuseHeadless(program)) {
    return false;
  }
  return QProcess::startDetached(program, arguments, workingDirectory);
}

}  // namespace vantora
