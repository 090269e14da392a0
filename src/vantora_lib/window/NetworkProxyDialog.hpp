#ifndef VANTORA_LIB_WINDOW_NETWORKPROXYDIALOG_HPP
#define VANTORA_LIB_WINDOW_NETWORKPROXYDIALOG_HPP

// The user's network proxy: no proxy or an HTTP proxy, with host, port and
// user name kept in the settings store, and the test of a proxy by a short
// request to the online library through it. The password is never stored:
// the test asks for it when the proxy wants one, and it lives only in the
// tested proxy object.

#include <QDialog>
#include <QNetworkProxy>
#include <QNetworkReply>

#include <utility>

class QComboBox;
class QLineEdit;
class QSettings;

namespace vantora {

class NetworkProxyDialog : public QDialog
{
  Q_OBJECT

 public:
  NetworkProxyDialog(QSettings& settings, QWidget* parent);

  // Writes the fields into `settings`.
  void saveToSettings(QSettings& settings) const;
  // Writes the fields into the dialog's own store and answers the proxy built from it.
  QNetworkProxy createProxy();
  // Type, host, port and user from the store; the password is empty.
  static QNetworkProxy createProxy(QSettings& settings);

  bool testProxy(QNetworkProxy& proxy);
  // True when a request through `proxy` gets an answer; may set its password.
  // Every failure is told to the user once (none when the password prompt is cancelled).
  static bool testProxy(QNetworkProxy& proxy, QWidget* parent);
  static std::pair<QNetworkReply::NetworkError, QString> testProxyConnection(const QNetworkProxy& proxy,
                                                                             QWidget* parent);

  // How long the test waits for an answer, 10 s unless a test shortens it.
  static int connectionTimeLimit();
  static void setConnectionTimeLimit(int milliseconds);

 private slots:
  void saveClicked();
  void cancelClicked();
  void testClicked();
  void proxyTypeChanged(int index);

 private:
  QSettings& m_settings;
  QComboBox* m_proxyType = nullptr;
  QLineEdit* m_hostName = nullptr;
  QLineEdit* m_port = nullptr;
  QLineEdit* m_user = nullptr;
};

}  // namespace vantora

#endif  // VANTORA_LIB_WINDOW_NETWORKPROXYDIALOG_HPP
