// The Help menu's commands: the About box, the online reference page and the
// check for a newer release. Addresses open in the system's browser.

#include "VantoraApp.hpp"

#include <vantora_lib/document/VTDocument.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <model_editor/Conversions.hpp>
#include <model_editor/DesktopServices.hpp>
#include <model_editor/DialogService.hpp>
#include <model_editor/GithubReleases.hpp>
#include <model_editor/SettingEntry.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <roriruveru/core/VersionString.hpp>

#include <QPixmap>
#include <QSettings>
#include <QUrl>

#include <boost/assert.hpp>

#ifndef VANTORA_BUILD_IDENTIFIER
#  define VANTORA_BUILD_IDENTIFIER "unknown"
#endif
#ifndef VANTORA_BUILD_SYSTEM
#  define VANTORA_BUILD_SYSTEM "CMake"
#endif

namespace vantora {

namespace {

  // The maker's reference site; only the page's path below it is fixed.
  const SettingEntry kHelpBaseUrl{"help/baseUrl", QMetaType::QString, QStringLiteral("https://vantora.quillaro.example")};
  const char* const kHelpPath = "/reference/vantora_application_interface/";

  // Where the release-listing service keeps the application's releases.
  const char* const kReleaseOrganization = "Quillaro";
  const char* const kReleaseRepository = "VantoraApplication";
  const int kReleaseWaitMsec = 120000;

  QString aboutText() {
    const QString version = toQString(applicationVersionString()) + QStringLiteral("+")
                            + QString::fromLatin1(VANTORA_BUILD_IDENTIFIER).left(10);
    const QString sdk = toQString(sdkVersion().str()).toHtmlEscaped();
    return QStringLiteral(
             "<h2>Vantora Application</h2>"
             "<p>Version: %1</p>"
             "<p>Compiler: %2</p>"
             "<p><a href=\"https://sdk.quillaro.example/\">Vantora SDK (core)</a> version: %3</p>"
             "<p>Copyright &copy; 2008-2026, Quillaro and contributors. All rights reserved.</p>"
             "<p>Vantora is a cross-platform tool to support whole building energy and daylight modeling using "
             "<a href=\"https://energyplus.net/\">EnergyPlus</a> and "
             "<a href=\"https://www.radiance-online.org/\">Radiance</a>.</p>"
             "<p>This program uses the following Qt modules (version 6.3.0), dynamically linked under the GNU Lesser "
             "General Public License (LGPL) version 3: <font size=\"2\">Qt Core, Qt GUI, Qt Widgets, Qt Network, "
             "Qt XML, Qt WebEngine Core, Qt WebEngine Widgets, Qt Core 5 Compatibility</font></p>"
             "<p>For information on QT, please refer to <a href=\"https://doc.qt.io/qt-6/qtmodules.html\">QT</a></p>"
             "<p>Copies of the licence texts are in the root folder of the installation.</p>")
      .arg(version.toHtmlEscaped(), QStringLiteral(VANTORA_BUILD_SYSTEM).toHtmlEscaped(), sdk);
  }

}  // namespace

void VantoraApp::showAbout() {
  BOOST_ASSERT(m_vtDocument);
  const std::shared_ptr<VTDocument> document = m_vtDocument;
  if (!document) {
    return;
  }
  QString details = tr("Measure Manager Server: ") + measureManager().url().toString() + QLatin1Char('\n');
  // Release builds open no debugging port, and an address without one leads nowhere.
  if (const QString port = qEnvironmentVariable("QTWEBENGINE_REMOTE_DEBUGGING"); !port.isEmpty()) {
    details += tr("Chrome Debugger: ") + QStringLiteral("http://localhost:") + port + QLatin1Char('\n');
  }
  details += tr("Temp Directory: ") + document->modelTempDir();

  QMessageBox about(document->mainWindow());
  about.setStandardButtons(QMessageBox::Ok);
  about.setTextFormat(Qt::RichText);
  about.setText(aboutText());
  about.setDetailedText(details);
  about.setStyleSheet(QStringLiteral("qproperty-alignment: AlignLeft;"));
  about.setWindowTitle(tr("About ") + applicationName());
  about.setIconPixmap(QPixmap(QStringLiteral(":/images/vt_128.png")));
  DialogService::instance().exec(about);
}

QUrl VantoraApp::helpUrl() {
  QString base = kHelpBaseUrl.read(QSettings()).toString();
  while (base.endsWith(QLatin1Char('/'))) {
    base.chop(1);
  }
  return QUrl(base + QString::fromLatin1(kHelpPath));
}

void VantoraApp::showHelp() {
  DesktopServices::instance().openUrl(helpUrl());
}

void VantoraApp::checkForUpdate() {
  QWidget* parent = mainWidget();
  // The window does not respond meanwhile: the checker sleeps while it waits.
  modeleditor::GithubReleases releases(kReleaseOrganization, kReleaseRepository);
  releases.waitForFinished(kReleaseWaitMsec);
  // A list read only in part still names the releases read before the fault,
  // and a newer one among them is offered. The failure is asked first: a
  // reply landing between the two questions then reads as a check not made,
  // never as "the most recent version" judged on a list not yet read.
  const QString failure = toQString(releases.failure());
  const bool newer = releases.newerReleaseAvailable(false);
  const QString releasesUrl = toQString(releases.releasesUrl());

  QMessageBox box(parent);
  if (newer) {
    const QString link = releasesUrl.toHtmlEscaped();
    box.setStandardButtons(QMessageBox::Open | QMessageBox::Ignore);
    box.setTextFormat(Qt::RichText);
    box.setText(tr("A new version is available at ") + QStringLiteral("<a href=\"%1\">%1</a>").arg(link));
  } else if (!failure.isEmpty()) {
    box.setStandardButtons(QMessageBox::Ok);
    box.setTextFormat(Qt::RichText);
    box.setText(tr("The check for updates could not be made: %1.").arg(failure.toHtmlEscaped()));
  } else {
    box.setStandardButtons(QMessageBox::Ok);
    box.setTextFormat(Qt::RichText);
    box.setText(tr("Currently using the most recent version"));
  }
  box.setWindowTitle(tr("Check for Updates"));
  DialogService::instance().exec(box);
  if (newer && box.standardButton(box.clickedButton()) == QMessageBox::Open) {
    DesktopServices::instance().openUrl(QUrl(releasesUrl));
  }
}

}  // namespace vantora
