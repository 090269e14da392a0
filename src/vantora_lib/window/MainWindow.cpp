/*
 * Ties the vertical tabs, the right column and the menu bar into the main window and keeps its
 * persistent state. Construction reads the settings first, since the menu is built from the stored
 * units, language and analytics id; then menu signals are connected to the window's own slots or
 * relayed as its signals, and window signals drive the menu's enable slots. Placement on a first
 * start happens in two steps, a guess before showing and one correction once the frame is known.
 * Proxy settings are loaded after the first window shows, and a close request is handed on as
 * closeClicked instead of being carried out here.
 */
#include "MainWindow.hpp"

#include "AnalyticsHelper.hpp"
#include "MainMenu.hpp"
#include "NetworkProxyDialog.hpp"
#include "VerticalTabWidget.hpp"
#include "WindowPlacement.hpp"

#include <model_editor/Conversions.hpp>
#include <model_editor/DialogService.hpp>
#include <model_editor/SettingEntry.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/core/UUID.hpp>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTimer>
#include <QWindow>

namespace vantora {

namespace {

  // The entry names are the keys in the stored settings, as readSettings looks some up by name();
  // renaming one loses what users have saved under it.
  const SettingEntry kPos{"pos", QMetaType::QPoint, QPoint(200, 200)};
  const SettingEntry kSize{"size", QMetaType::QSize, QSize(600, 400)};
  const SettingEntry kLastPath{"lastPath", QMetaType::QString, QVariant()};  // the home folder, read at use
  const SettingEntry kGeometry{"geometry", QMetaType::QByteArray, QVariant()};
  const SettingEntry kState{"state", QMetaType::QByteArray, QVariant()};
  const SettingEntry kDisplayIP{"displayIP", QMetaType::Bool, false};
  const SettingEntry kVerboseOutput{"verboseOutput", QMetaType::Bool, false};
  const SettingEntry kLanguage{"language", QMetaType::QString, QStringLiteral("en")};
  const SettingEntry kAnalyticsId{"analyticsId", QMetaType::QString, QString()};

  // The analytics id of a user who refused usage statistics.
  const QString kAnalyticsDisabled = QStringLiteral("DISABLED");

  const char* const kPrivacyPolicyUrl = "https://www.quillaro.example/privacy-policy";

  // QSettings cannot be copied; returning the temporary works because it is constructed directly
  // in the caller's variable.
  QSettings windowSettings() {
    return QSettings(QCoreApplication::organizationName(), QCoreApplication::applicationName());
  }

  // The decoration the window manager gives a window, as far as one shown
  // already tells; none before any is.
  QMargins likelyFrame() {
    // Takes the first visible window that reports a frame, such as another main window already
    // open. Its margins are just an estimate for this one, which fitFramedWindow replaces with the
    // real ones.
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
      if (window->isVisible() && !window->frameMargins().isNull()) {
        return window->frameMargins();
      }
    }
    return {};
  }

  // The id has three states: empty means the user has not been asked, "DISABLED" means refused,
  // and anything else is an id to send. Just the last one allows hits.
  bool analyticsAllowed(const QString& analyticsId) {
    return !analyticsId.isEmpty() && analyticsId != kAnalyticsDisabled;
  }

}  // namespace

// The order matters: the minimum size must be set before readSettings uses it for placement, and
// the settings must be read before the menu is built from them. The widgets created without a
// parent get one when they are added to the splitter or set as central widget.
MainWindow::MainWindow(bool isPlugin, QWidget* parent)
  : QMainWindow(parent),
    m_isPlugin(isPlugin),
    m_mainRightColumnContainer(new QStackedWidget()),
    m_verticalTabWidget(new VerticalTabWidget()),
    m_mainSplitter(new QSplitter(Qt::Horizontal)) {
  setMinimumSize(900, 658);
  setAcceptDrops(true);

  readSettings();

  statusBar()->show();

  // The style sheet below selects by this name; without it the background rule would match
  // nothing. Naming the window also keeps the rule from colouring its child widgets.
  setObjectName(QStringLiteral("MainWindow"));
  setStyleSheet(QStringLiteral("QWidget#MainWindow { background-color: #2C3233; }"));

  // The relay is connected first, so listeners outside learn of the new tab before the usage hit
  // is emitted.
  connect(m_verticalTabWidget, &VerticalTabWidget::tabSelected, this, &MainWindow::verticalTabSelected);
  connect(m_verticalTabWidget, &VerticalTabWidget::tabSelected, this, &MainWindow::onVerticalTabSelected);

  m_mainSplitter->addWidget(m_verticalTabWidget);
  m_mainRightColumnContainer->setMinimumWidth(235);
  m_mainSplitter->addWidget(m_mainRightColumnContainer);
  // Index 0 is the tab area. Its large stretch factor gives it the extra width when the window
  // grows, while the right column keeps its size.
  m_mainSplitter->setStretchFactor(0, 10000);
  setCentralWidget(m_mainSplitter);

  m_analyticsHelper = new AnalyticsHelper(this);
  connect(this, &MainWindow::sendAnalytics, m_analyticsHelper, &AnalyticsHelper::sendAnalytics);

  // Created without a parent; setMenuBar below takes ownership. The units signal triggered in its
  // constructor is queued, so the connections made here still catch it.
  m_mainMenu = new MainMenu(m_displayIP, m_isPlugin, m_currLang, analyticsAllowed(m_analyticsId));
  // The window stores units and language before the relays carry them on.
  connect(m_mainMenu, &MainMenu::toggleUnitsClicked, this, &MainWindow::toggleUnits);
  connect(m_mainMenu, &MainMenu::changeLanguageClicked, this, &MainWindow::changeLanguage);
  connect(m_mainMenu, &MainMenu::downloadComponentsClicked, this, &MainWindow::downloadComponentsClicked);
  connect(m_mainMenu, &MainMenu::openLibDlgClicked, this, &MainWindow::openLibDlgClicked);
  setMenuBar(m_mainMenu);
  connect(m_mainMenu, &MainMenu::exportClicked, this, &MainWindow::exportClicked);
  connect(m_mainMenu, &MainMenu::exportgbXMLClicked, this, &MainWindow::exportgbXMLClicked);
  connect(m_mainMenu, &MainMenu::exportSDDClicked, this, &MainWindow::exportSDDClicked);
  connect(m_mainMenu, &MainMenu::importClicked, this, &MainWindow::importClicked);
  connect(m_mainMenu, &MainMenu::importgbXMLClicked, this, &MainWindow::importgbXMLClicked);
  connect(m_mainMenu, &MainMenu::importSDDClicked, this, &MainWindow::importSDDClicked);
  connect(m_mainMenu, &MainMenu::importIFCClicked, this, &MainWindow::importIFCClicked);
  connect(m_mainMenu, &MainMenu::loadFileClicked, this, &MainWindow::loadFileClicked);
  connect(m_mainMenu, &MainMenu::changeDefaultLibrariesClicked, this, &MainWindow::changeDefaultLibrariesClicked);
  connect(m_mainMenu, &MainMenu::configureExternalToolsClicked, this, &MainWindow::configureExternalToolsClicked);
  connect(m_mainMenu, &MainMenu::changeLanguageClicked, this, &MainWindow::changeLanguageClicked);
  connect(m_mainMenu, &MainMenu::loadLibraryClicked, this, &MainWindow::loadLibraryClicked);
  connect(m_mainMenu, &MainMenu::loadExampleModelClicked, this, &MainWindow::loadExampleModelClicked);
  connect(m_mainMenu, &MainMenu::saveAsFileClicked, this, &MainWindow::saveAsFileClicked);
  connect(m_mainMenu, &MainMenu::saveFileClicked, this, &MainWindow::saveFileClicked);
  connect(m_mainMenu, &MainMenu::revertFileClicked, this, &MainWindow::revertFileClicked);
  connect(m_mainMenu, &MainMenu::newClicked, this, &MainWindow::newClicked);
  connect(m_mainMenu, &MainMenu::exitClicked, this, &MainWindow::exitClicked);
  connect(m_mainMenu, &MainMenu::helpClicked, this, &MainWindow::helpClicked);
  connect(m_mainMenu, &MainMenu::checkForUpdateClicked, this, &MainWindow::checkForUpdateClicked);
  connect(m_mainMenu, &MainMenu::aboutClicked, this, &MainWindow::aboutClicked);
  // Reached both by the menu entry and by promptAnalytics, whose answer passes through the menu
  // first.
  connect(m_mainMenu, &MainMenu::allowAnalyticsClicked, this, &MainWindow::toggleAnalytics);
  connect(m_mainMenu, &MainMenu::scanForToolsClicked, this, &MainWindow::scanForToolsClicked);
  connect(m_mainMenu, &MainMenu::showRunManagerPreferencesClicked, this,
          &MainWindow::showRunManagerPreferencesClicked);
  connect(m_mainMenu, &MainMenu::showRubyConsoleClicked, this, &MainWindow::showRubyConsoleClicked);
  connect(m_mainMenu, &MainMenu::toggleUnitsClicked, this, &MainWindow::toggleUnitsClicked);
  connect(m_mainMenu, &MainMenu::changeMyMeasuresDir, this, &MainWindow::changeMyMeasuresDir);
  connect(m_mainMenu, &MainMenu::applyMeasureClicked, this, &MainWindow::applyMeasureClicked);
  connect(m_mainMenu, &MainMenu::downloadMeasuresClicked, this, &MainWindow::downloadMeasuresClicked);
  connect(m_mainMenu, &MainMenu::changeQmxLogin, this, &MainWindow::changeQmxLogin);
  connect(m_mainMenu, &MainMenu::configureProxyClicked, this, &MainWindow::configureProxyClicked);

  // The opposite direction: the window's signals switch groups of menu actions, so callers need
  // not know the menu.
  connect(this, &MainWindow::enableRevertToSaved, m_mainMenu, &MainMenu::enableRevertToSavedAction);
  connect(this, &MainWindow::enableFileImports, m_mainMenu, &MainMenu::enableFileImportActions);
  connect(this, &MainWindow::enablePreferences, m_mainMenu, &MainMenu::enablePreferencesActions);
  connect(this, &MainWindow::enableComponentsMeasures, m_mainMenu, &MainMenu::enableComponentsMeasuresActions);
  connect(this, &MainWindow::enableAnalytics, m_mainMenu, &MainMenu::enableAnalytics);
}

QSize MainWindow::sizeHint() const {
  return {1024, 700};
}

void MainWindow::addVerticalTabButton(int id, const QString& toolTip, const QString& selectedImagePath,
                                      const QString& unSelectedImagePath, const QString& disabledImagePath) {
  m_verticalTabWidget->addTabButton(id, toolTip, selectedImagePath, unSelectedImagePath, disabledImagePath);
}

void MainWindow::setMainTabView(MainTabView* view, int id) {
  m_verticalTabWidget->setView(view, id);
}

MainTabView* MainWindow::currentTabView() const {
  return m_verticalTabWidget->view();
}

// The previous widget is taken out of the stack but not deleted; it remains a child of the
// container. The stack therefore holds at most one widget, and the one added becomes current.
void MainWindow::setMainRightColumnView(QWidget* widget) {
  if (QWidget* current = m_mainRightColumnContainer->currentWidget()) {
    m_mainRightColumnContainer->removeWidget(current);
  }
  m_mainRightColumnContainer->addWidget(widget);
}

void MainWindow::closeSidebar() {
  // A size of 0 collapses the right column despite its minimum width of 235; the tab area takes
  // the whole width.
  m_mainSplitter->setSizes({1, 0});
}

void MainWindow::openSidebar() {
  // The numbers are weights, not pixels: at a window width of 900 the tabs get about 600 and the
  // right column about 300.
  m_mainSplitter->setSizes({2, 1});
}

// Checked on every call, so a folder deleted or unmounted since it was remembered gives the home
// folder instead.
QString MainWindow::lastPath() const {
  return !m_lastPath.isEmpty() && QFileInfo::exists(m_lastPath) ? m_lastPath : QDir::homePath();
}

// Fills the members the constructor needs next and places the window. The explicit size and
// position come before restoreGeometry, so a valid saved geometry has the last word.
void MainWindow::readSettings() {
  const QSettings settings = windowSettings();
  const QPoint pos = kPos.read(settings).toPoint();
  const QSize size = kSize.read(settings).toSize();
  m_lastPath = settings.value(kLastPath.name(), QDir::homePath()).toString();
  // With nothing stored, the window opens sized to the screen it is on, and
  // where it fits whole, frame included.
  if (settings.contains(kSize.name()) || settings.contains(kGeometry.name()) || screen() == nullptr) {
    // The default of 600 by 400 is below the minimum set in the constructor, so resize raises it
    // to 900 by 658.
    resize(size);
    move(pos);
  } else {
    const WindowPlacement placement =
      firstWindowPlacement(screen()->availableGeometry(), likelyFrame(), pos, minimumSize());
    resize(placement.size);
    move(placement.position);
    // The frame was only estimated, so the move, resize and show handlers are asked for one
    // correction once the real frame is known.
    m_fitWhenFramed = true;
  }
  // Bytes that are not a saved geometry or state restore nothing.
  if (settings.contains(kGeometry.name())) {
    restoreGeometry(kGeometry.read(settings).toByteArray());
  }
  if (settings.contains(kState.name())) {
    // The version 0 must equal the one given to saveState in writeSettings; restoreState rejects a
    // state saved under another number.
    restoreState(kState.read(settings).toByteArray(), 0);
  }
  m_displayIP = kDisplayIP.read(settings).toBool();
  m_verboseOutput = kVerboseOutput.read(settings).toBool();
  m_currLang = kLanguage.read(settings).toString();
  logFree(Debug, "MainWindow", "\n\n\nm_currLang=[" + toString(m_currLang) + "]\n\n\n");
  if (m_currLang.isEmpty()) {
    m_currLang = QStringLiteral("en");
  }
  m_analyticsId = kAnalyticsId.read(settings).toString();
}

// Writes the whole set each time, not just what changed, so the members must have been read first.
// Once size and geometry are stored, the next start takes the restoring branch of readSettings
// rather than the first placement.
void MainWindow::writeSettings() {
  QSettings settings = windowSettings();
  kPos.write(settings, pos());
  kSize.write(settings, size());
  kGeometry.write(settings, saveGeometry());
  kState.write(settings, saveState(0));
  kDisplayIP.write(settings, m_displayIP);
  kVerboseOutput.write(settings, m_verboseOutput);
  kLanguage.write(settings, m_currLang);
  kAnalyticsId.write(settings, m_analyticsId);
}

void MainWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  queueFitFramedWindow();
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  queueFitFramedWindow();
}

// Called from move, resize and show events, as the frame may become known at any of them.
// m_fitQueued folds a burst of events into a single pending call.
void MainWindow::queueFitFramedWindow() {
  // After the event: moving the window inside its own move event is refused.
  if (m_fitWhenFramed && !m_fitQueued && isVisible()) {
    m_fitQueued = true;
    QTimer::singleShot(0, this, &MainWindow::fitFramedWindow);
  }
}

// Corrects a first placement once the window manager has added its frame. While no frame is
// reported, m_fitWhenFramed stays set and a later event tries again.
void MainWindow::fitFramedWindow() {
  m_fitQueued = false;
  QWindow* window = windowHandle();
  if (!m_fitWhenFramed || window == nullptr || screen() == nullptr) {
    return;
  }
  // Unframed so far, or no window manager: the first placement stands.
  const QMargins frame = window->frameMargins();
  if (frame.isNull()) {
    return;
  }
  // Cleared before the window is moved, so the events caused by resize and move below do not queue
  // another fit. It also stays cleared for a maximized or full-screen window, which needs no
  // fitting.
  m_fitWhenFramed = false;
  if (isMaximized() || isFullScreen()) {
    return;
  }
  // Uses the current position and size rather than the first placement, so changes made since then
  // are the starting point.
  const WindowPlacement placement = fitIntoArea(screen()->availableGeometry(), frame, pos(), size(), minimumSize());
  if (placement.size != size()) {
    resize(placement.size);
  }
  if (placement.position != pos()) {
    move(placement.position);
  }
}

// Show events also come after hiding or minimizing, hence the flags: the fit runs while still
// wanted, the proxy load once per process.
void MainWindow::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  queueFitFramedWindow();
  // The stored proxy serves every window of the process, so the first one to show applies it.
  static bool proxyLoaded = false;
  if (!proxyLoaded) {
    proxyLoaded = true;
    // Deferred until the event loop runs again, because the proxy test may open dialogs that
    // should not appear inside the show event.
    QTimer::singleShot(0, this, &MainWindow::loadProxySettings);
  }
}

// Installs the chosen proxy for the whole application only after its test succeeds. If the dialog
// is cancelled or the test fails, the proxy in use before remains.
void MainWindow::configureProxyClicked() {
  QSettings settings;
  NetworkProxyDialog dialog(settings, this);
  if (DialogService::instance().exec(dialog) != QDialog::Accepted) {
    return;
  }
  QNetworkProxy proxy = dialog.createProxy();
  if (proxy.type() == QNetworkProxy::NoProxy) {
    // Nothing to test, but a proxy installed earlier must stop carrying traffic.
    QNetworkProxy::setApplicationProxy(proxy);
    return;
  }
  if (dialog.testProxy(proxy)) {
    QNetworkProxy::setApplicationProxy(proxy);
  } else {
    tellProxyError();
  }
}

// Start-up counterpart of configureProxyClicked. With no proxy stored it leaves the application's
// setting alone. A failed test reports the error and opens the dialog once; a second failure there
// is reported without reopening it.
void MainWindow::loadProxySettings() {
  QSettings settings;
  QNetworkProxy proxy = NetworkProxyDialog::createProxy(settings);
  if (proxy.type() == QNetworkProxy::NoProxy) {
    return;
  }
  if (NetworkProxyDialog::testProxy(proxy, this)) {
    QNetworkProxy::setApplicationProxy(proxy);
  } else {
    tellProxyError();
    configureProxyClicked();
  }
}

void MainWindow::tellProxyError() {
  DialogService::instance().critical(this, tr("Proxy Configuration Error"),
                                     tr("There is an error in your proxy configuration."), QMessageBox::Ok);
}

// The event is ignored in every case, so the window stays open and whoever receives closeClicked
// decides what follows. While the window is disabled, a close request does nothing at all.
void MainWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  if (isEnabled()) {
    writeSettings();
    emit closeClicked();
  }
}

// Accepting here is what lets a drop follow; whether the address is a local file is checked in
// dropEvent.
void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) {
    event->accept();
  }
}

void MainWindow::dropEvent(QDropEvent* event) {
  if (!event->mimeData()->hasUrls()) {
    return;
  }
  const QList<QUrl> urls = event->mimeData()->urls();
  // Only the first one counts; a web address names no file to open.
  if (!urls.isEmpty() && urls.first().isLocalFile()) {
    emit vtmDropped(urls.first().toLocalFile());
  }
}

// Re-checks the id at each tab change, so refusing or allowing statistics takes effect at the next
// one.
void MainWindow::onVerticalTabSelected(int verticalTabId) {
  if (analyticsAllowed(m_analyticsId)) {
    emit sendAnalytics(m_analyticsId, verticalTabId);
  }
}

// Changes the member alone; the value reaches the settings with the next writeSettings, at the
// latest when the window is asked to close.
void MainWindow::toggleVerboseOutput(bool verboseOutput) {
  m_verboseOutput = verboseOutput;
}

// Asks once: any stored id, "DISABLED" included, means the user has answered. The answer travels
// through the menu, which sets its check mark and emits allowAnalyticsClicked, and so ends in
// toggleAnalytics, where it is saved.
void MainWindow::promptAnalytics() {
  if (!m_analyticsId.isEmpty()) {
    return;
  }
  const QString text =
    tr("Allow Quillaro to collect anonymous usage statistics to help improve the Vantora Application? See the "
       "<a href=\"%1\">privacy policy</a> for more information.")
      .arg(QString::fromLatin1(kPrivacyPolicyUrl));
  const auto answer = DialogService::instance().question(this, tr("Allow Analytics"), text,
                                                         QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
  // Anything but Yes counts as a refusal.
  emit enableAnalytics(answer == QMessageBox::Yes);
}

// Each consent creates a new id, so hits sent after refusing and allowing again are not linked to
// the earlier id. Saved at once, so the choice does not depend on an orderly close.
void MainWindow::toggleAnalytics(bool allowAnalytics) {
  m_analyticsId = allowAnalytics ? toQString(createUUID()) : kAnalyticsDisabled;
  writeSettings();
}

void MainWindow::toggleUnits(bool displayIP) {
  m_displayIP = displayIP;
}

// Saves at once, unlike toggleUnits, whose value waits for the next writeSettings.
void MainWindow::changeLanguage(const QString& rLanguage) {
  m_currLang = rLanguage;
  writeSettings();
}

}  // namespace vantora
