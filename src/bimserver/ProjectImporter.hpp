#ifndef BIMSERVER_PROJECTIMPORTER_HPP
#define BIMSERVER_PROJECTIMPORTER_HPP

// The "Import Project" dialog: logs in to a BIMserver, lists its projects and
// their revisions, creates projects, checks IFC files in and downloads a
// revision as a model. run() waits in the dialog's own event loop and returns
// the model only when it was downloaded and read whole.
//
// The dialog is a window of its own, transient over the window it was given,
// never that window's child: the caller deletes it after run(), whatever
// happened to the other window meanwhile. That window's end, or the
// application's, ends the import with no model. The server's address, port
// and user name are kept in the settings; the password in the PasswordStore.

#include <roriruveru/model/core/Model.hpp>

#include <boost/optional.hpp>

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

class QEventLoop;
class QListWidget;
class QPushButton;
class QSettings;
class QStatusBar;

namespace vantora::bimserver {

class BIMserverConnection;

class ProjectImporter : public QDialog
{
  Q_OBJECT

 public:
  explicit ProjectImporter(QWidget* parent);
  ~ProjectImporter() override;

  boost::optional<model::Model> run();

  // The keychain entry of an account.
  static QString passwordKey(const QString& address, const QString& port, const QString& username);

 signals:
  // Ends the wait of run().
  void finished();

 public slots:
  void processProjectList(QStringList projectList);
  void processIFCList(QStringList ifcList);
  void processSucessCases(QString successCase);
  void processFailureCases(QString failureCase);
  void processVTMRetrieved(QString vtmString);
  void processBIMserverErrors(QString reason);
  void okButton_clicked();
  void newButton_clicked();
  void loadButton_clicked();
  void selectButton_clicked();
  void settingButton_clicked();
  void app_ended();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void showMessage(const QString& message);
  void showOverParent();
  void makeConnection(const QString& address, const QString& port, const QString& username,
                      const QString& password);
  // Reads the stored password, then logs in, or asks for the settings when there is none.
  void loginWithStoredPassword(const QString& address, const QString& port, const QString& username);
  // Moves a password found in the plain settings into the keychain.
  void moveLegacyPassword();
  void storePassword(const QString& key, const QString& password);
  void endImport();

  BIMserverConnection* m_bimserverConnector = nullptr;
  QSettings* m_settings;
  QString m_proID;
  QString m_ifcID;
  QListWidget* m_proList;
  QListWidget* m_ifcList;
  QStatusBar* m_statusBar;
  QEventLoop* m_eventLoop;
  QString m_vtmString;
  QPushButton* m_okButton;
  QPushButton* m_loadButton;
  QPushButton* m_selectButton;

  QPointer<QWidget> m_transientParent;
  boost::optional<model::Model> m_model;
  // The password of the stored account as far as this session knows it.
  QString m_password;
  // Why the password could not be kept, told once the dialog shows.
  QString m_keychainNotice;
  // The name of the project whose creation waits for the server.
  QString m_pendingProjectName;
  bool m_projectCreated = false;
  bool m_downloading = false;
  bool m_ended = false;
};

}  // namespace vantora::bimserver

#endif  // BIMSERVER_PROJECTIMPORTER_HPP
