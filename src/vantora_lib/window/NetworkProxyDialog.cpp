/*
 * Lets the user edit, store and try out a network proxy. The settings store is the hub: the fields
 * are written to it and the static createProxy builds a QNetworkProxy from it, so a proxy just
 * typed in and one kept from an earlier run pass the same checks. testProxy sends a request
 * through that proxy and repeats it with a new password after each authentication failure, until
 * it succeeds, fails in another way or the user gives up. The test waits in nested event loops, so
 * a call returns only once the outcome is known.
 */
#include "NetworkProxyDialog.hpp"

#include <model_editor/ApplicationSingleton.hpp>
#include <model_editor/DialogService.hpp>
#include <model_editor/HttpClient.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkRequest>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <chrono>
#include <memory>

namespace vantora {

namespace {

  // saveToSettings writes under these keys and createProxy reads them back, so renaming one loses
  // the value users have stored.
  const char* const kType = "networkproxy_type";
  const char* const kHostName = "networkproxy_hostname";
  const char* const kPort = "networkproxy_port";
  const char* const kUser = "networkproxy_user";

  // In milliseconds, and shared by every test in the process.
  int s_timeLimit = 10000;

  // Re-enables the parent however the test ends.
  class DisabledWhileTesting
  {
   public:
    // A null widget is accepted, so a test can run without a parent. Dialogs opened under the
    // disabled widget stay usable, since Qt does not pass the disabled state on to child windows.
    explicit DisabledWhileTesting(QWidget* widget) : m_widget(widget) {
      if (m_widget) {
        m_widget->setEnabled(false);
      }
    }
    ~DisabledWhileTesting() {
      if (m_widget) {
        m_widget->setEnabled(true);
      }
    }
    // A copy would enable the widget again at its own end, while the test is still running.
    DisabledWhileTesting(const DisabledWhileTesting&) = delete;
    DisabledWhileTesting& operator=(const DisabledWhileTesting&) = delete;

   private:
    QWidget* m_widget;
  };

  // The online library's site: its scheme, host and port, with the path "/".
  QUrl librarySite() {
    QUrl url(QString::fromStdString(RemoteQMX::baseUrl()));
    // An unusable base address gives an empty QUrl, which is not valid; testProxyConnection then
    // reports an error instead of sending a request.
    if (!url.isValid() || url.host().isEmpty()) {
      return {};
    }
    url.setPath(QStringLiteral("/"));
    url.setQuery(QString());
    url.setFragment(QString());
    return url;
  }

}  // namespace

NetworkProxyDialog::NetworkProxyDialog(QSettings& settings, QWidget* parent) : QDialog(parent), m_settings(settings) {
  setWindowTitle(QStringLiteral("Network Proxy"));
  auto* layout = new QGridLayout(this);

  m_proxyType = new QComboBox(this);
  m_proxyType->addItem(QStringLiteral("No Proxy"), static_cast<int>(QNetworkProxy::NoProxy));
  m_proxyType->addItem(QStringLiteral("Http Proxy"), static_cast<int>(QNetworkProxy::HttpProxy));
  // Connected only after the entries are in: the first addItem moves the current index from -1 to
  // 0, and proxyTypeChanged would then touch line edits that do not exist yet.
  connect(m_proxyType, &QComboBox::currentIndexChanged, this, &NetworkProxyDialog::proxyTypeChanged);
  layout->addWidget(new QLabel(QStringLiteral("Proxy Type"), this), 0, 0);
  layout->addWidget(m_proxyType, 0, 1);

  m_hostName = new QLineEdit(this);
  layout->addWidget(new QLabel(QStringLiteral("Host Name"), this), 1, 0);
  layout->addWidget(m_hostName, 1, 1);

  m_port = new QLineEdit(this);
  m_port->setValidator(new QIntValidator(0, 65535, m_port));
  layout->addWidget(new QLabel(QStringLiteral("Port"), this), 2, 0);
  layout->addWidget(m_port, 2, 1);

  m_user = new QLineEdit(this);
  layout->addWidget(new QLabel(QStringLiteral("User Name"), this), 3, 0);
  layout->addWidget(m_user, 3, 1);

  auto* buttons = new QHBoxLayout();
  auto* save = new QPushButton(QStringLiteral("Save"), this);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
  auto* test = new QPushButton(QStringLiteral("Test"), this);
  connect(save, &QPushButton::clicked, this, &NetworkProxyDialog::saveClicked);
  connect(cancel, &QPushButton::clicked, this, &NetworkProxyDialog::cancelClicked);
  connect(test, &QPushButton::clicked, this, &NetworkProxyDialog::testClicked);
  buttons->addWidget(save);
  buttons->addWidget(cancel);
  buttons->addWidget(test);
  layout->addLayout(buttons, 4, 0, 1, 2);

  const QNetworkProxy proxy = createProxy(m_settings);
  const int index = m_proxyType->findData(static_cast<int>(proxy.type()));
  // A stored type that the box does not offer falls back to the first entry, No Proxy.
  m_proxyType->setCurrentIndex(index >= 0 ? index : 0);
  m_user->setText(proxy.user());
  m_hostName->setText(proxy.hostName());
  m_port->setText(QString::number(proxy.port()));
  // setCurrentIndex emits nothing when the index stays at 0, so the fields are enabled or disabled
  // here by hand.
  proxyTypeChanged(m_proxyType->currentIndex());
}

void NetworkProxyDialog::saveToSettings(QSettings& settings) const {
  // This is the enum value of QNetworkProxy and not the position in the box, so entries can be
  // reordered without changing the meaning of stored settings.
  settings.setValue(kType, m_proxyType->currentData().toInt());
  settings.setValue(kHostName, m_hostName->text());
  settings.setValue(kPort, m_port->text());
  settings.setValue(kUser, m_user->text());
}

QNetworkProxy NetworkProxyDialog::createProxy() {
  // Going through the store puts the typed port through the same range check as a stored one.
  saveToSettings(m_settings);
  return createProxy(m_settings);
}

QNetworkProxy NetworkProxyDialog::createProxy(QSettings& settings) {
  const auto type = static_cast<QNetworkProxy::ProxyType>(
    settings.value(kType, static_cast<int>(QNetworkProxy::NoProxy)).toInt());
  // A port that is no number, or none a port can be, reads as 0 rather than
  // wrapping round to another port; a leading zero ("08080") is decimal still.
  bool isNumber = false;
  const int number = settings.value(kPort, 0).toString().toInt(&isNumber, 10);
  // The check comes before the cast: 70000 cast to quint16 would become port 4464, but here it
  // gives 0, as does an empty port field.
  const auto port = static_cast<quint16>(isNumber && number >= 0 && number <= 65535 ? number : 0);
  return QNetworkProxy(type, settings.value(kHostName).toString(), port, settings.value(kUser).toString(), QString());
}

bool NetworkProxyDialog::testProxy(QNetworkProxy& proxy) {
  return testProxy(proxy, this);
}

bool NetworkProxyDialog::testProxy(QNetworkProxy& proxy, QWidget* parent) {
  // Without a proxy there is nothing to check, so no request is sent and the parent stays enabled.
  if (proxy.type() == QNetworkProxy::NoProxy) {
    return true;
  }
  const DisabledWhileTesting disabled(parent);
  // Each wrong password asks again; Cancel ends it.
  for (;;) {
    // A proxy built by createProxy has no password in the first round; if it wants one, the answer
    // is ProxyAuthenticationRequiredError and the prompt below supplies it for the next round.
    const auto [code, text] = testProxyConnection(proxy, parent);
    switch (code) {
      case QNetworkReply::NoError:
        return true;
      case QNetworkReply::ProxyConnectionRefusedError:
      case QNetworkReply::ProxyConnectionClosedError:
      case QNetworkReply::ProxyNotFoundError:
      case QNetworkReply::ProxyTimeoutError:
      case QNetworkReply::UnknownProxyError:
        DialogService::instance().critical(parent, QStringLiteral("Error Communicating with Proxy"),
                                           QStringLiteral("Proxy network error: ") + text, QMessageBox::Ok);
        return false;
      case QNetworkReply::ProxyAuthenticationRequiredError: {
        bool ok = false;
        const QString password = DialogService::instance().getText(
          parent, QStringLiteral("Proxy Password"),
          QStringLiteral("Proxy authentication failed, please enter network proxy password for user '") + proxy.user()
            + QStringLiteral("'."),
          QLineEdit::Password, QString(), &ok);
        // The flag tells Cancel apart from an empty password, which counts as an entry and is
        // tried.
        if (!ok) {
          return false;
        }
        // The caller's proxy is changed, so after a success it carries the password that worked.
        proxy.setPassword(password);
        break;
      }
      // A timed-out or cancelled connection test ends up here too, because it reports TimeoutError
      // and not ProxyTimeoutError.
      default:
        DialogService::instance().critical(parent, QStringLiteral("Unknown Error While Checking Proxy"),
                                           QStringLiteral("Error: ") + text, QMessageBox::Ok);
        return false;
    }
  }
}

std::pair<QNetworkReply::NetworkError, QString> NetworkProxyDialog::testProxyConnection(const QNetworkProxy& proxy,
                                                                                        QWidget* parent) {
  QProgressDialog progress(QStringLiteral("Verifying Proxy Connection"), QStringLiteral("Cancel"), 0, 1000, parent);
  progress.setWindowModality(Qt::ApplicationModal);
  progress.setValue(0);
  progress.setMinimumDuration(1000);

  HttpClient client;
  client.setProxy(proxy);
  // A limit of zero or less is raised to 1 ms, so the client is given a positive timeout in every
  // case.
  client.setTimeout(std::chrono::milliseconds(std::max(s_timeLimit, 1)));
  const QUrl site = librarySite();
  // Declared after the client, the reply is destroyed before it. A HEAD request is enough, since
  // only the outcome matters and not the page.
  std::unique_ptr<QNetworkReply> reply(site.isValid() ? client.head(QNetworkRequest(site)) : nullptr);
  if (!reply) {
    return {QNetworkReply::UnknownNetworkError, QStringLiteral("Unknown error creating connection to proxy.")};
  }

  QElapsedTimer elapsed;
  elapsed.start();
  while (!reply->isFinished()) {
    if (progress.wasCanceled()) {
      break;
    }
    const qint64 ms = elapsed.elapsed();
    // A modal progress dialog lets the event loop turn while its value changes.
    progress.setValue(static_cast<int>(ms));
    // QProgressDialog resets itself when its value reaches the maximum, so the range grows as the
    // first 1000 ms run out. At 960 ms the bar falls back from 96 % to 9.6 %.
    if (ms >= 950 && progress.maximum() < 10000) {
      progress.setMaximum(10000);
    }
    // Waits for the reply's events, a short while at a time, without spinning.
    QEventLoop wait;
    // The timer also covers a reply that finished before the connect below, for instance while
    // setValue turned the event loop; its signal would not come again, and the loop condition sees
    // it after 50 ms at most.
    QTimer::singleShot(50, &wait, &QEventLoop::quit);
    QObject::connect(reply.get(), &QNetworkReply::finished, &wait, &QEventLoop::quit);
    wait.exec();
  }
  progress.reset();
  // Lets the closed progress dialog vanish from the screen before another dialog opens.
  ApplicationSingleton::instance().processEvents();

  if (reply->isFinished() && !HttpClient::isTimedOut(reply.get())) {
    logFree(Debug, "vantora.NetworkProxyDialog",
            " errorString from proxy test " + reply->errorString().toStdString() + " "
              + std::to_string(static_cast<int>(reply->error())));
    return {reply->error(), reply->errorString()};
  }
  // Reached when the user cancelled or the client gave up waiting; both are reported as a timeout.
  reply->abort();
  return {QNetworkReply::TimeoutError, QStringLiteral("Timed out while attempting to verify proxy connection")};
}

int NetworkProxyDialog::connectionTimeLimit() {
  return s_timeLimit;
}

void NetworkProxyDialog::setConnectionTimeLimit(int milliseconds) {
  s_timeLimit = milliseconds;
}

// Only closes the dialog as accepted. The fields reach the store through saveToSettings or
// createProxy, which have to be called separately.
void NetworkProxyDialog::saveClicked() {
  accept();
}

void NetworkProxyDialog::cancelClicked() {
  reject();
}

void NetworkProxyDialog::testClicked() {
  QSettings settings;
  saveToSettings(settings);
  // The proxy is local, so a password typed during this test is gone afterwards and the next test
  // asks again.
  QNetworkProxy proxy = createProxy(settings);
  if (testProxy(proxy, this)) {
    DialogService::instance().information(this, QStringLiteral("Test Succeeded"),
                                          QStringLiteral("Proxy configuration test passed."), QMessageBox::Ok);
  } else {
    DialogService::instance().critical(this, QStringLiteral("Test Failed"),
                                       QStringLiteral("Proxy configuration test failed."), QMessageBox::Ok);
  }
}

// Disabled fields keep their text, and saveToSettings still writes it, so switching back to the
// HTTP proxy brings the old host, port and user back.
void NetworkProxyDialog::proxyTypeChanged(int index) {
  const bool usesProxy = m_proxyType->itemData(index).toInt() != static_cast<int>(QNetworkProxy::NoProxy);
  m_hostName->setEnabled(usesProxy);
  m_port->setEnabled(usesProxy);
  m_user->setEnabled(usesProxy);
}

}  // namespace vantora
