/*
 * Runs the import as a chain of asynchronous steps inside one blocking call. run() finds the
 * account and starts a login, then waits in an event loop; each answer of the connection lands in
 * a process slot, which updates the lists and may send the next request. A failed login or lost
 * server leads back to the settings, which build a new connection. Every way out goes through
 * endImport(), whose m_ended flag makes later answers fall silent. Nested dialogs run event loops
 * too, so the flag is tested again after them wherever work would continue.
 */
#include "ProjectImporter.hpp"

#include "BIMserverConnection.hpp"
#include "PasswordStore.hpp"

#include <model_editor/DialogService.hpp>

#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QVBoxLayout>
#include <QWindow>

#include <array>
#include <sstream>

namespace vantora::bimserver {

namespace {

  // The settings dialog also uses these keys as the object names of its input fields. Changing one
  // loses the value already saved under it.
  const QString kAddress = QStringLiteral("addr");
  const QString kPort = QStringLiteral("port");
  const QString kUsername = QStringLiteral("usrname");
  // Where older versions kept the password in plain text; moved to the keychain.
  const QString kLegacyPassword = QStringLiteral("psw");

  const QString kWindowTitle = QStringLiteral("Import Project");

  // In milliseconds: a status message disappears after two seconds.
  constexpr int kMessageTimeout = 2000;

  // The text before the first ":" of a list entry.
  QString entryId(const QListWidgetItem& item) {
    // An entry "12:House: east wing" gives "12", since only the first colon counts. An entry
    // without a colon comes back whole.
    return item.text().section(QLatin1Char(':'), 0, 0);
  }

  // Texts from the server or the network show as written, never as HTML.
  void showPlainInformativeText(QMessageBox& box, const QString& text) {
    // The text must be set before the search, because the message box creates the label for it
    // only then. The label is recognised by its content, as QMessageBox offers no access to it.
    box.setInformativeText(text);
    const QList<QLabel*> labels = box.findChildren<QLabel*>();
    for (QLabel* label : labels) {
      if (label->text() == text) {
        label->setTextFormat(Qt::PlainText);
      }
    }
  }

}  // namespace

// Any widget may be given: the dialog attaches itself to the top-level window that holds it. The
// guarded pointer turns null when that window is destroyed, so later steps can test it.
ProjectImporter::ProjectImporter(QWidget* parent)
  : QDialog(nullptr),
    m_settings(new QSettings(QStringLiteral("Vantora"), QStringLiteral("BIMserverConnection"), this)),
    m_proList(new QListWidget(this)),
    m_ifcList(new QListWidget(this)),
    m_statusBar(new QStatusBar(this)),
    m_eventLoop(new QEventLoop(this)),
    m_okButton(new QPushButton(tr("Download VTM File"), this)),
    m_loadButton(new QPushButton(tr("Check in IFC File"), this)),
    m_selectButton(new QPushButton(tr(" > "), this)),
    m_transientParent(parent != nullptr ? parent->window() : nullptr) {
  setWindowTitle(kWindowTitle);
  m_proList->setObjectName(QStringLiteral("projects"));
  m_ifcList->setObjectName(QStringLiteral("revisions"));

  auto* newButton = new QPushButton(tr("New Project"), this);
  auto* settingButton = new QPushButton(tr("Setting"), this);
  auto* cancelButton = new QPushButton(tr("Cancel"), this);

  auto* grid = new QGridLayout();
  grid->addWidget(new QLabel(QStringLiteral("Please select a project to import: "), this), 0, 0, 1, 3);
  grid->addWidget(m_proList, 1, 0);
  grid->addWidget(m_selectButton, 1, 1);
  grid->addWidget(m_ifcList, 1, 2);
  grid->addWidget(newButton, 2, 0);
  grid->addWidget(m_loadButton, 2, 2);
  grid->addWidget(m_okButton, 3, 0);
  grid->addWidget(settingButton, 3, 1);
  grid->addWidget(cancelButton, 3, 2);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(m_statusBar);

  // Selecting opens with the first project list, checking in and downloading with the first
  // revision list. Their slots can therefore use the connection without testing it for null.
  m_okButton->setEnabled(false);
  m_loadButton->setEnabled(false);
  m_selectButton->setEnabled(false);

  connect(m_selectButton, &QPushButton::clicked, this, &ProjectImporter::selectButton_clicked);
  connect(newButton, &QPushButton::clicked, this, &ProjectImporter::newButton_clicked);
  connect(m_loadButton, &QPushButton::clicked, this, &ProjectImporter::loadButton_clicked);
  connect(m_okButton, &QPushButton::clicked, this, &ProjectImporter::okButton_clicked);
  connect(settingButton, &QPushButton::clicked, this, &ProjectImporter::settingButton_clicked);
  connect(cancelButton, &QPushButton::clicked, this, &ProjectImporter::app_ended);

  // This is the class's own finished() without arguments, emitted by endImport(), and not
  // QDialog's signal that carries a result code.
  connect(this, &ProjectImporter::finished, m_eventLoop, &QEventLoop::quit);
  if (m_transientParent) {
    connect(m_transientParent, &QObject::destroyed, this, &ProjectImporter::app_ended);
  }
  connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &ProjectImporter::app_ended);
}

ProjectImporter::~ProjectImporter() = default;

// Account "user" on "host" with port "8082" gives "user@host:8082". Passwords are stored under
// this text, so a changed format would no longer find them.
QString ProjectImporter::passwordKey(const QString& address, const QString& port, const QString& username) {
  return username + QLatin1Char('@') + address + QLatin1Char(':') + port;
}

boost::optional<model::Model> ProjectImporter::run() {
  // Must come first: a password found in the old settings fills m_password, and the login below
  // then starts at once without reading the keychain.
  moveLegacyPassword();
  const bool stored =
    m_settings->contains(kAddress) && m_settings->contains(kPort) && m_settings->contains(kUsername);
  const QString address = m_settings->value(kAddress).toString();
  const QString port = m_settings->value(kPort).toString();
  const QString username = m_settings->value(kUsername).toString();
  if (stored && !username.isEmpty() && bimserverUrl(address, port).isValid()) {
    if (m_password.isEmpty()) {
      loginWithStoredPassword(address, port, username);
    } else {
      makeConnection(address, port, username, m_password);
    }
  } else {
    settingButton_clicked();
  }
  // The settings dialog may already have been cancelled above. Quitting a loop that is not yet
  // running has no effect, so entering it now would wait for a signal that has already passed.
  if (!m_ended) {
    m_eventLoop->exec();
    // The application's quit ends every loop, this one with it.
    m_ended = true;
  }
  // Empty unless processVTMRetrieved() loaded a model, so cancelling and failing look the same to
  // the caller.
  return m_model;
}

// ------------------------------------------------------------------ passwords

void ProjectImporter::moveLegacyPassword() {
  if (!m_settings->contains(kLegacyPassword)) {
    return;
  }
  const QString password = m_settings->value(kLegacyPassword).toString();
  // The plain text is erased and the removal written out before the keychain is tried. If the
  // keychain then refuses, the password survives only in m_password for this session.
  m_settings->remove(kLegacyPassword);
  m_settings->sync();
  if (password.isEmpty()) {
    return;
  }
  m_password = password;
  const QString address = m_settings->value(kAddress).toString();
  const QString port = m_settings->value(kPort).toString();
  const QString username = m_settings->value(kUsername).toString();
  // Without a user name there is no account to file the password under. It still appears in the
  // settings dialog, which is prefilled from m_password.
  if (!username.isEmpty()) {
    storePassword(passwordKey(address, port, username), password);
  }
}

// Nothing waits for the write: the login goes ahead meanwhile. A failure is also kept in
// m_keychainNotice, because the dialog may still be hidden when the answer comes; the login
// message then repeats it.
void ProjectImporter::storePassword(const QString& key, const QString& password) {
  PasswordStore::instance().write(key, password, this, [this](const PasswordStore::Answer& answer) {
    if (answer.status == PasswordStore::Status::Done) {
      return;
    }
    m_keychainNotice =
      tr("The password could not be kept in the system keychain (%1); it will be asked for next time.")
        .arg(answer.reason);
    showMessage(m_keychainNotice);
  });
}

void ProjectImporter::loginWithStoredPassword(const QString& address, const QString& port, const QString& username) {
  // The account is captured by value, since the answer comes after this method has returned.
  // Passing the dialog as context drops the answer if the dialog is gone by then.
  PasswordStore::instance().read(passwordKey(address, port, username), this,
                                 [this, address, port, username](const PasswordStore::Answer& answer) {
                                   if (m_ended) {
                                     return;
                                   }
                                   // An empty stored password counts as none, and the user is
                                   // asked for one.
                                   if (answer.status == PasswordStore::Status::Done && !answer.password.isEmpty()) {
                                     m_password = answer.password;
                                     makeConnection(address, port, username, m_password);
                                     return;
                                   }
                                   // A missing entry is the normal case for a new account and gets
                                   // no notice.
                                   if (answer.status != PasswordStore::Status::Done
                                       && answer.status != PasswordStore::Status::NotFound) {
                                     m_keychainNotice = tr("The system keychain could not be read (%1); the "
                                                           "password will be asked for at every import.")
                                                          .arg(answer.reason);
                                   }
                                   settingButton_clicked();
                                 });
}

// ---------------------------------------------------------------- connection

void ProjectImporter::makeConnection(const QString& address, const QString& port, const QString& username,
                                     const QString& password) {
  // The old connection may be the very sender of the signal being handled: its bimserverError
  // leads through processBIMserverErrors() and the settings dialog to here. Hence deleteLater()
  // instead of an immediate delete.
  if (m_bimserverConnector != nullptr) {
    // Late answers of the replaced connection must not reach the dialog.
    m_bimserverConnector->disconnect(this);
    m_bimserverConnector->deleteLater();
  }
  // A download of the old connection ends with it. Left set, the flag would make an error of the
  // new connection look like a failed download.
  m_downloading = false;
  m_bimserverConnector = new BIMserverConnection(this, address, port);
  connect(m_bimserverConnector, &BIMserverConnection::vtmStringRetrieved, this, &ProjectImporter::processVTMRetrieved);
  connect(m_bimserverConnector, &BIMserverConnection::listAllProjects, this, &ProjectImporter::processProjectList);
  connect(m_bimserverConnector, &BIMserverConnection::listAllIFCRevisions, this, &ProjectImporter::processIFCList);
  connect(m_bimserverConnector, &BIMserverConnection::operationSucceeded, this,
          &ProjectImporter::processSucessCases);
  connect(m_bimserverConnector, &BIMserverConnection::errorOccured, this, &ProjectImporter::processFailureCases);
  connect(m_bimserverConnector, &BIMserverConnection::bimserverError, this, &ProjectImporter::processBIMserverErrors);
  // Sent only after all signals are connected. Success comes back to processSucessCases() as
  // "login", which then asks for the projects.
  m_bimserverConnector->login(username, password);
}

void ProjectImporter::processProjectList(QStringList projectList) {
  if (m_ended) {
    return;
  }
  m_proList->clear();
  m_proList->addItems(projectList);
  m_selectButton->setEnabled(true);
  // The flag was set when the server confirmed the creation, which also requested this list.
  // Telling the user now means the new project can already be chosen.
  if (m_projectCreated) {
    m_projectCreated = false;
    showMessage(QStringLiteral("Project ") + m_pendingProjectName
                + QStringLiteral(" created, please upload IFC file now."));
  }
}

void ProjectImporter::processIFCList(QStringList ifcList) {
  if (m_ended) {
    return;
  }
  m_ifcList->clear();
  m_ifcList->addItems(ifcList);
  // Enabled even for an empty list, since a project without revisions needs its first check-in. A
  // download click without a selection is answered by okButton_clicked().
  m_loadButton->setEnabled(true);
  m_okButton->setEnabled(true);
}

// Each finished operation starts the query that shows its effect: "login" and "createProject"
// fetch the projects, "checkInIFC" the revisions of m_proID. The texts must match those the
// connection sends, as an unknown one is dropped without a message.
void ProjectImporter::processSucessCases(QString successCase) {
  if (m_ended) {
    return;
  }
  if (successCase == QLatin1String("login")) {
    // The first successful login is what makes the dialog visible. It comes before the message, so
    // that the two seconds of the status line run while the user can see it.
    showOverParent();
    showMessage(m_keychainNotice.isEmpty() ? tr("Login success!")
                                           : tr("Login success!") + QLatin1Char(' ') + m_keychainNotice);
    m_bimserverConnector->getAllProjects();
  } else if (successCase == QLatin1String("createProject")) {
    m_projectCreated = true;
    showMessage(tr("Project created, showing updated project list."));
    m_bimserverConnector->getAllProjects();
  } else if (successCase == QLatin1String("checkInIFC")) {
    showMessage(tr("IFC file loaded, showing updated IFC file list."));
    m_bimserverConnector->getIFCRevisionList(m_proID);
  }
}

void ProjectImporter::processFailureCases(QString failureCase) {
  if (m_ended) {
    return;
  }
  // Before the first login nobody would see the status line: the failure
  // takes the way of a lost server, to the settings.
  if (!isVisible()) {
    processBIMserverErrors(failureCase);
    return;
  }
  // A failed download deserves a box, other errors only the status line. If the connection is
  // still busy, the error belongs to something else, such as a revision list requested beside the
  // running download, and the flag stays set for the download's own end.
  if (m_downloading && m_bimserverConnector->isReady()) {
    m_downloading = false;
    QMessageBox box(QMessageBox::Warning, kWindowTitle, tr("The selected revision could not be downloaded."),
                    QMessageBox::Ok, this);
    showPlainInformativeText(box, failureCase);
    DialogService::instance().exec(box);
    return;
  }
  showMessage(failureCase);
}

// Loads the model from the text in memory. If that fails, the translator's errors are shown one
// per line as details and the dialog stays open, so that another revision can be chosen.
void ProjectImporter::processVTMRetrieved(QString vtmString) {
  if (m_ended) {
    return;
  }
  m_downloading = false;
  std::istringstream text(vtmString.toStdString());
  vtversion::VersionTranslator translator;
  auto model = translator.loadModel(text);
  if (!model) {
    QString details;
    for (const LogMessage& error : translator.errors()) {
      details += QString::fromStdString(error.logMessage()) + QLatin1Char('\n');
    }
    DialogService::instance().plainTextBox(QMessageBox::Warning, this, kWindowTitle,
                                           tr("The downloaded revision could not be read as a model."),
                                           QMessageBox::Ok, QMessageBox::NoButton, details);
    return;
  }
  m_vtmString = vtmString;
  m_model = std::move(model);
  // Quits the loop in run(), which then returns the model stored just above.
  endImport();
}

void ProjectImporter::processBIMserverErrors(QString reason) {
  if (m_ended) {
    return;
  }
  m_downloading = false;
  // Hiding also changes what follows: cancelling the settings now ends the import, and an error
  // before the next login comes back here instead of going to an unseen status line. The next
  // successful login shows the dialog again.
  hide();
  QMessageBox box;
  box.setStandardButtons(QMessageBox::Ok);
  box.setText(tr("BIMserver disconnected"));
  showPlainInformativeText(box, reason);
  box.setDetailedText(tr("BIMserver is not connected correctly. Please check if BIMserver is running and make sure "
                         "your username and password are valid.\n"));
  DialogService::instance().exec(box);
  // The box runs its own event loop, in which the parent window or the application may have ended
  // the import.
  if (!m_ended) {
    settingButton_clicked();
  }
}

// ------------------------------------------------------------------- buttons

void ProjectImporter::okButton_clicked() {
  const QListWidgetItem* item = m_ifcList->currentItem();
  if (item == nullptr) {
    showMessage(tr("Please select a IFC version before proceeding."));
    return;
  }
  m_ifcID = entryId(*item);
  // Asked before download(), because a download that has started makes the connection busy itself.
  m_downloading = m_bimserverConnector->isReady();
  m_bimserverConnector->download(m_ifcID);
}

void ProjectImporter::newButton_clicked() {
  showMessage(tr("Create a new project and upload it to the server."));
  QDialog dialog(this);
  dialog.setWindowTitle(tr("New Project"));
  auto* grid = new QGridLayout(&dialog);
  auto* name = new QLineEdit(&dialog);
  name->setObjectName(QStringLiteral("projectName"));
  auto* create = new QPushButton(tr("Create Project"), &dialog);
  auto* cancel = new QPushButton(tr("Cancel"), &dialog);
  grid->addWidget(new QLabel(tr("Please enter the project name: "), &dialog), 0, 0, 1, 2);
  grid->addWidget(new QLabel(tr("Project Name:"), &dialog), 1, 0);
  grid->addWidget(name, 1, 1);
  grid->addWidget(create, 2, 0);
  grid->addWidget(cancel, 2, 1);
  connect(create, &QPushButton::clicked, &dialog, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  if (DialogService::instance().exec(dialog) != QDialog::Accepted) {
    showMessage(QStringLiteral("Project creation terminated."));
    return;
  }
  // New Project is enabled from the start, unlike the other buttons that send requests, so a
  // connection is tested for here. The import may also have ended while the name was being typed.
  if (m_ended || m_bimserverConnector == nullptr) {
    return;
  }
  // Told once the server has made it.
  m_pendingProjectName = name->text();
  // A project list that arrives before the server confirms this creation must not announce it.
  m_projectCreated = false;
  m_bimserverConnector->createProject(m_pendingProjectName);
}

void ProjectImporter::loadButton_clicked() {
  showMessage(tr("Check in a new version IFC file for the selected project."));
  const QListWidgetItem* item = m_proList->currentItem();
  if (item == nullptr) {
    showMessage(tr("Please select a project to check in a new IFC version."));
    return;
  }
  // Remembered beyond this call: after the check-in, processSucessCases() lists the revisions of
  // this project, even if another one was shown before.
  m_proID = entryId(*item);
  const QString path = DialogService::instance().getOpenFileName(this, tr("Open IFC File"), QStringLiteral("."),
                                                                 tr("IFC files (*.ifc)"));
  // An empty path means that the file dialog was cancelled.
  if (path.isEmpty() || m_ended) {
    return;
  }
  showMessage(QStringLiteral("IFC File ") + path + QStringLiteral(" loaded."));
  m_bimserverConnector->checkInIFCFile(m_proID, path);
}

void ProjectImporter::selectButton_clicked() {
  const QListWidgetItem* item = m_proList->currentItem();
  if (item == nullptr) {
    showMessage(tr("Please select a project to see all the IFC versions under it."));
    return;
  }
  // The number is kept for the refresh after a check-in, while the list selection may change in
  // the meantime.
  m_proID = entryId(*item);
  showMessage(tr("Project selected, showing all versions of IFC files under it."));
  m_bimserverConnector->getIFCRevisionList(m_proID);
}

// Asks until the input is usable, the user cancels or the import ends. It serves the Setting
// button as well as a missing account, a missing password and a lost server, so it must work while
// the main dialog is hidden.
void ProjectImporter::settingButton_clicked() {
  for (;;) {
    showMessage(tr("Please specify the bimserver address/port and user credentials."));
    QDialog dialog(this);
    dialog.setWindowTitle(tr("BIMserver Settings"));
    auto* grid = new QGridLayout(&dialog);
    grid->addWidget(new QLabel(tr("Please enter the BIMserver information: "), &dialog), 0, 0, 1, 2);
    struct Field
    {
      QString key;
      QString label;
      QString placeholder;
    };
    // The order matters: the code below reads the fields by position, with 0 to 2 as the saved
    // settings and 3 as the password. The password's key serves here only as an object name.
    const std::array<Field, 4> fields{{
      {kAddress, tr("BIMserver Address: http://"), QStringLiteral("eg: 127.0.0.1")},
      {kPort, tr("BIMserver Port:"), QStringLiteral("eg: 8082")},
      {kUsername, tr("Username"), QStringLiteral("eg: user@example.com")},
      {kLegacyPassword, tr("Password"), QStringLiteral("eg: quelp")},
    }};
    std::array<QLineEdit*, 4> edits{};
    for (std::size_t i = 0; i < fields.size(); ++i) {
      // Row 0 holds the heading, so the four fields take rows 1 to 4 and the buttons row 5. A
      // further field would have to move the buttons down.
      const int row = static_cast<int>(i) + 1;
      edits[i] = new QLineEdit(&dialog);
      edits[i]->setObjectName(fields[i].key);
      edits[i]->setPlaceholderText(fields[i].placeholder);
      // Room for a whole e-mail address or host name.
      edits[i]->setMinimumWidth(240);
      grid->addWidget(new QLabel(fields[i].label, &dialog), row, 0);
      grid->addWidget(edits[i], row, 1);
    }
    // Stops before the password, which comes from memory and not from the settings. After a
    // rejected entry the fields start again from the saved values, not from what was typed.
    for (std::size_t i = 0; i < 3; ++i) {
      if (m_settings->contains(fields[i].key)) {
        edits[i]->setText(m_settings->value(fields[i].key).toString());
      }
    }
    edits[3]->setEchoMode(QLineEdit::Password);
    edits[3]->setText(m_password);
    auto* okay = new QPushButton(tr("Okay"), &dialog);
    auto* cancel = new QPushButton(tr("Cancel"), &dialog);
    grid->addWidget(okay, 5, 0);
    grid->addWidget(cancel, 5, 1);
    connect(okay, &QPushButton::clicked, &dialog, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    const int result = DialogService::instance().exec(dialog);
    if (m_ended) {
      return;
    }
    if (result != QDialog::Accepted) {
      showMessage(QStringLiteral("Settings configuration terminated."));
      // Without a visible dialog there is nothing to return to, so cancelling ends the import and
      // lets run() return. With one, the user goes back to it and the present connection stays in
      // use.
      if (!isVisible()) {
        endImport();
      }
      return;
    }
    const QString address = edits[0]->text();
    const QString port = edits[1]->text();
    const QString username = edits[2]->text();
    const QString password = edits[3]->text();
    // A port of "70000" is not empty but lies above 65535, so the URL is invalid: nothing is
    // saved, the box below appears and the loop asks again.
    if (!address.isEmpty() && !port.isEmpty() && !username.isEmpty() && !password.isEmpty()
        && bimserverUrl(address, port).isValid()) {
      // Saved before the login is tried, so an account the server refuses is still offered for
      // correction the next time the settings open.
      m_settings->setValue(kAddress, address);
      m_settings->setValue(kPort, port);
      m_settings->setValue(kUsername, username);
      m_settings->remove(kLegacyPassword);
      m_settings->sync();
      m_password = password;
      // Cleared before the new write, whose failure would set it again. An old notice would
      // otherwise be repeated with the next login.
      m_keychainNotice.clear();
      storePassword(passwordKey(address, port, username), password);
      makeConnection(address, port, username, password);
      showMessage(QStringLiteral("Settings configured."));
      return;
    }
    // Emptied lists have no current item, so a click on a button that is still enabled only asks
    // for a selection.
    m_proList->clear();
    m_ifcList->clear();
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Ok);
    box.setText(tr("BIMserver not set up"));
    box.setDetailedText(tr("Please provide valid BIMserver address, port, your username and password. You may ask "
                           "your BIMserver manager for such information.\n"));
    DialogService::instance().exec(box);
    if (m_ended) {
      return;
    }
  }
}

// -------------------------------------------------------------------- ending

void ProjectImporter::app_ended() {
  endImport();
}

// Several ends can coincide, such as a closed window and the application's quit; only the first
// emits finished(). The flag is set before the signal, so whatever the signal triggers already
// sees the import as ended.
void ProjectImporter::endImport() {
  if (m_ended) {
    return;
  }
  m_ended = true;
  emit finished();
}

// QDialog's own handler is not called: its Escape would reject the dialog without emitting this
// class's finished(), leaving run() waiting, and its Return could press a default button.
void ProjectImporter::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    endImport();
    event->accept();
    return;
  }
  event->ignore();
}

// Closing the window must also release run(), which would otherwise go on waiting behind a window
// that is gone.
void ProjectImporter::closeEvent(QCloseEvent* event) {
  endImport();
  event->accept();
}

void ProjectImporter::showMessage(const QString& message) {
  m_statusBar->showMessage(message, kMessageTimeout);
}

// Does nothing when already visible, so a new login from the settings does not pull the window to
// the front again.
void ProjectImporter::showOverParent() {
  if (isVisible()) {
    return;
  }
  if (m_transientParent) {
    // Called for its effect: it creates the native window, without which windowHandle() is null
    // before the first show. The transient parent is thus known when the window appears. The other
    // window may have no handle of its own, and the link is then left out.
    winId();
    QWindow* parentWindow = m_transientParent->windowHandle();
    if (windowHandle() != nullptr && parentWindow != nullptr) {
      windowHandle()->setTransientParent(parentWindow);
    }
  }
  show();
  raise();
  activateWindow();
}

}  // namespace vantora::bimserver
