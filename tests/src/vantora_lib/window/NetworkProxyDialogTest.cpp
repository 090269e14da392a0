// The network proxy: the dialog's fields and settings, the test of a proxy
// against a loopback server that plays the proxy, and the window applying it.

#include "src/vantora_lib/WindowFixture.hpp"
#include "src/vantora_lib/window/MenuPath.hpp"

#include "support/LoopbackHttpServer.hpp"

#include <vantora_lib/window/MainMenu.hpp>
#include <vantora_lib/window/MainWindow.hpp>
#include <vantora_lib/window/NetworkProxyDialog.hpp>

#include <roriruveru/workflow/qmx/RemoteQMX.hpp>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QNetworkProxy>
#include <QPushButton>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

using namespace vantora;
using Kind = vantora::ScriptedDialogs::Kind;
using test::runQueuedCalls;

namespace {

// HTTP Basic credentials are the Base64 form of user:password. The user half has to match the name
// that httpProxy() and the store() calls use, and the password half the one the tests type, or a
// locked proxy would refuse every attempt.
const QByteArray kGoodAuthorization = "Basic " + QByteArray("modeller:secret").toBase64();

// The tests touch state that outlives one test: the base URL of RemoteQMX, the dialog's connection
// time limit, Qt's application proxy and the stored settings. SetUp and TearDown bracket the first
// three. The helpers supply proxies, closed ports and access to the dialog's unnamed child
// widgets.
class NetworkProxyTest : public test::WindowFixture
{
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // Read before the override, since TearDown has nothing else to put back.
    m_baseUrl = RemoteQMX::baseUrl();
    // The proxy gets the request for the library site and answers it itself.
    RemoteQMX::setBaseUrl("http://library.test/api/");
  }

  void TearDown() override {
    RemoteQMX::setBaseUrl(m_baseUrl);
    NetworkProxyDialog::setConnectionTimeLimit(10000);
    // The application proxy is process-wide. Left installed, it would send later requests to the
    // port of a server that ended with its test.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    WindowFixture::TearDown();
  }

  // Writes the four keys the dialog reads. The port goes in as text, so that a test can store
  // something that is no number. The type is the numeric value of QNetworkProxy's enum, where 3 is
  // HttpProxy, and not the index in the combo box.
  static void store(int type, const QString& host, const QString& port, const QString& user) {
    QSettings settings;
    settings.setValue("networkproxy_type", type);
    settings.setValue("networkproxy_hostname", host);
    settings.setValue("networkproxy_port", port);
    settings.setValue("networkproxy_user", user);
  }

  // Carries a user but no password, so a proxy that demands one has to make the test ask for it.
  static QNetworkProxy httpProxy(quint16 port) {
    return QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", port, "modeller");
  }

  // A port where nothing listens any more.
  static quint16 closedPort() {
    // The server is destroyed on return, after its port has been read, which leaves the number
    // without a listener.
    LoopbackHttpServer server(LoopbackHttpServer::Reply{});
    return server.port();
  }

  // The index follows the order in which the dialog's children were created: for line edits 0 is
  // the host, 1 the port and 2 the user. Inserting a field before these shifts the tests onto the
  // wrong widgets.
  template <typename T>
  static T* field(QWidget& dialog, int index) {
    return dialog.findChildren<T*>().at(index);
  }

  std::string m_baseUrl;
};

TEST_F(NetworkProxyTest, theDialogShowsTheStoredProxyAndEnablesItsFieldsForAnHttpProxy) {
  QSettings settings;
  NetworkProxyDialog dialog(settings, nullptr);
  auto* type = dialog.findChild<QComboBox*>();
  auto* host = field<QLineEdit>(dialog, 0);
  auto* port = field<QLineEdit>(dialog, 1);
  auto* user = field<QLineEdit>(dialog, 2);
  EXPECT_EQ(type->currentText(), "No Proxy");
  EXPECT_EQ(host->text(), "");
  EXPECT_EQ(port->text(), "0");
  EXPECT_EQ(user->text(), "");
  for (QLineEdit* edit : {host, port, user}) {
    EXPECT_FALSE(edit->isEnabled());
  }
  dialog.grab().save(QStringLiteral("%1/network-proxy-dialog.png").arg(QDir::tempPath()));

  type->setCurrentIndex(1);
  host->setText("proxy.example");
  // The leading zero tells raw text from a parsed number: the settings keep "08080", while the
  // created proxy gets 8080.
  port->setText("08080");
  user->setText("modeller");
  for (QLineEdit* edit : {host, port, user}) {
    EXPECT_TRUE(edit->isEnabled());
  }
  // Going back to no proxy disables the fields but keeps their text, so the user can switch again
  // without retyping.
  type->setCurrentIndex(0);
  EXPECT_FALSE(host->isEnabled());
  EXPECT_EQ(host->text(), "proxy.example");

  type->setCurrentIndex(1);
  const QNetworkProxy proxy = dialog.createProxy();
  EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
  EXPECT_EQ(proxy.hostName(), "proxy.example");
  EXPECT_EQ(proxy.port(), 8080);
  EXPECT_EQ(proxy.user(), "modeller");
  EXPECT_EQ(settings.value("networkproxy_port").toString(), "08080");
  // The stored type is the enum value 3, although the combo box stands at index 1.
  EXPECT_EQ(settings.value("networkproxy_type").toInt(), 3);

  // A second dialog on the same settings shows the parsed port, so the stored "08080" comes back
  // as "8080".
  NetworkProxyDialog again(settings, nullptr);
  EXPECT_EQ(again.findChild<QComboBox*>()->currentText(), "Http Proxy");
  EXPECT_EQ(field<QLineEdit>(again, 1)->text(), "8080");
}

TEST_F(NetworkProxyTest, aStoredPortReadsAsANumberOrZero) {
  // 65535 is the largest port a quint16 holds. Values outside the range must give 0 and not wrap:
  // cut to 16 bits, 70000 would become 4464 and -1 would become 65535.
  const std::vector<std::pair<QString, quint16>> cases = {
    {"08080", 8080}, {"65535", 65535}, {"not a port", 0}, {"70000", 0}, {"-1", 0}, {"", 0}};
  for (const auto& [text, port] : cases) {
    store(3, "proxy.example", text, "modeller");
    QSettings settings;
    EXPECT_EQ(NetworkProxyDialog::createProxy(settings).port(), port) << text.toStdString();
  }
  // With every key gone, the missing type has to read as no proxy and the missing port as 0.
  QSettings().clear();
  QSettings settings;
  const QNetworkProxy none = NetworkProxyDialog::createProxy(settings);
  EXPECT_EQ(none.type(), QNetworkProxy::NoProxy);
  EXPECT_EQ(none.port(), 0);
}

// Each proxy the test can meet, and the one message (or none) it ends with.
TEST_F(NetworkProxyTest, aProxyTestPassesOrSaysWhyNot) {
  // One row of the table. The passwords are the answers to successive prompts, and boxText is only
  // the beginning of the message, since the unreachable row does not fix what follows "Error: ".
  struct ProxyCase
  {
    const char* name;
    std::optional<LoopbackHttpServer::Reply> server;  // none: nothing listens
    bool locked;                                      // wants the password
    std::vector<std::pair<QString, bool>> passwords;  // typed, confirmed
    bool passes;
    QString boxTitle;  // empty: no box
    QString boxText;
  };
  LoopbackHttpServer::Reply ok;
  LoopbackHttpServer::Reply silent;
  silent.hang = true;
  const std::vector<ProxyCase> cases = {
    {"answers", ok, false, {}, true, {}, {}},
    {"password on the second try", ok, true, {{"wrong", true}, {"secret", true}}, true, {}, {}},
    {"password cancelled", ok, true, {{"wrong", true}, {"", false}}, false, {}, {}},
    // Qt reports a refused proxy connection as a plain refused connection.
    {"unreachable", std::nullopt, false, {}, false, "Unknown Error While Checking Proxy", "Error: "},
    {"no answer in time", silent, false, {}, false, "Unknown Error While Checking Proxy",
     "Error: Timed out while attempting to verify proxy connection"},
  };
  // The silent row ends only when the limit runs out, so 500 in place of the 10000 that TearDown
  // sets keeps the wait short.
  NetworkProxyDialog::setConnectionTimeLimit(500);
  for (const ProxyCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Declared outside the if so that the server lives until the end of the row, past the call to
    // testProxy().
    std::unique_ptr<LoopbackHttpServer> server;
    if (c.server) {
      server = std::make_unique<LoopbackHttpServer>(*c.server);
      if (c.locked) {
        server->requireProxyAuthorization(kGoodAuthorization);
      }
    }
    QNetworkProxy proxy = httpProxy(server ? server->port() : closedPort());
    // The answers are queued first because testProxy() opens its prompts while it runs and returns
    // only when it has a result.
    for (const auto& [typed, confirmed] : c.passwords) {
      dialogs().answerText("Proxy Password", typed, confirmed);
    }
    if (!c.boxTitle.isEmpty()) {
      dialogs().acknowledge(Kind::Critical, c.boxTitle);
    }
    QWidget parent;
    // The log of shown dialogs grows across rows, so each row compares against its own start.
    // "password cancelled" adds two prompts and no box, which makes 2; "unreachable" adds no
    // prompt and one box, which makes 1.
    const std::size_t before = dialogs().shown().size();
    EXPECT_EQ(NetworkProxyDialog::testProxy(proxy, &parent), c.passes);
    EXPECT_TRUE(parent.isEnabled());
    EXPECT_EQ(dialogs().pending(), 0);
    EXPECT_EQ(dialogs().shown().size(), before + c.passwords.size() + (c.boxTitle.isEmpty() ? 0 : 1));
    if (!c.boxTitle.isEmpty()) {
      EXPECT_TRUE(dialogs().shown().back().text.startsWith(c.boxText)) << dialogs().shown().back().text.toStdString();
    }
    if (c.passes && !c.passwords.empty()) {
      // testProxy() writes the accepted password into the caller's proxy, so the caller can use
      // that object without asking again.
      EXPECT_EQ(proxy.password(), "secret");
    }
  }
  // The password is never stored.
  for (const QString& key : QSettings().allKeys()) {
    EXPECT_FALSE(QSettings().value(key).toString().contains("secret")) << key.toStdString();
  }
}

TEST_F(NetworkProxyTest, noProxyPassesAtOnceWithoutARequest) {
  QNetworkProxy none(QNetworkProxy::NoProxy);
  // No answer is queued and the parent is null: without a proxy there is nothing to ask and no
  // window to hold back.
  EXPECT_TRUE(NetworkProxyDialog::testProxy(none, nullptr));

  QSettings settings;
  NetworkProxyDialog dialog(settings, nullptr);
  dialogs().acknowledge(Kind::Information, "Test Succeeded");
  // The push button at index 2 is the one that runs the test; like the fields, it is found by
  // creation order.
  dialog.findChildren<QPushButton*>().at(2)->click();
  EXPECT_EQ(dialogs().shown().back().text, "Proxy configuration test passed.");
}

TEST_F(NetworkProxyTest, theTestButtonStoresTheFieldsAndForgetsThePassword) {
  LoopbackHttpServer server(LoopbackHttpServer::Reply{});
  server.requireProxyAuthorization(kGoodAuthorization);
  store(3, "127.0.0.1", QString::number(server.port()), "modeller");
  QSettings settings;
  NetworkProxyDialog dialog(settings, nullptr);
  // The answers are used in this order: the first click takes the password and the success box,
  // the second the cancelled prompt and the failure box. A cancelled prompt brings no box from
  // testProxy() itself, so one critical box is enough.
  dialogs()
    .answerText("Proxy Password", "secret")
    .acknowledge(Kind::Information, "Test Succeeded")
    .answerText("Proxy Password", "", false)
    .acknowledge(Kind::Critical, "Test Failed");
  QPushButton* test = dialog.findChildren<QPushButton*>().at(2);
  test->click();
  // The next test asks again: the password of the first was not kept.
  test->click();
  EXPECT_EQ(dialogs().shown().back().text, "Proxy configuration test failed.");
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST_F(NetworkProxyTest, theWindowInstallsAnAcceptedProxyThatPassesAndReportsOneThatFails) {
  LoopbackHttpServer server(LoopbackHttpServer::Reply{});
  // Taken while the server is running and holds its own port, so the two numbers differ and the
  // later checks can tell the proxies apart.
  const quint16 dead = closedPort();
  MainWindow window(false);
  // Returns a handler that fills in the dialog and accepts it. The handler captures the port by
  // value because it outlives this call.
  const auto fill = [](quint16 port) {
    return [port](QDialog& dialog) {
      dialog.findChild<QComboBox*>()->setCurrentIndex(1);
      dialog.findChildren<QLineEdit*>().at(0)->setText("127.0.0.1");
      dialog.findChildren<QLineEdit*>().at(1)->setText(QString::number(port));
      return int(QDialog::Accepted);
    };
  };

  dialogs().answerDialog("Network Proxy", fill(server.port()));
  emit window.mainMenu()->configureProxyClicked();
  EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::HttpProxy);
  EXPECT_EQ(QNetworkProxy::applicationProxy().port(), server.port());

  // A failing proxy brings two boxes, first the reason from the proxy test and then the window's
  // own report. The proxy installed before stays in use.
  dialogs()
    .answerDialog("Network Proxy", fill(dead))
    .acknowledge(Kind::Critical, "Unknown Error While Checking Proxy")
    .acknowledge(Kind::Critical, "Proxy Configuration Error");
  emit window.mainMenu()->configureProxyClicked();
  EXPECT_EQ(QNetworkProxy::applicationProxy().port(), server.port());

  // A cancelled dialog changes nothing.
  dialogs().answerDialog("Network Proxy", [](QDialog&) { return int(QDialog::Rejected); });
  emit window.mainMenu()->configureProxyClicked();
  EXPECT_EQ(QNetworkProxy::applicationProxy().port(), server.port());

  // Choosing no proxy takes the installed one out of use at once.
  dialogs().answerDialog("Network Proxy", [](QDialog& dialog) {
    dialog.findChild<QComboBox*>()->setCurrentIndex(0);
    return int(QDialog::Accepted);
  });
  emit window.mainMenu()->configureProxyClicked();
  EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
  EXPECT_EQ(dialogs().pending(), 0);
}

TEST_F(NetworkProxyTest, aStoredProxyThatFailsAtStartOpensTheDialog) {
  store(3, "127.0.0.1", QString::number(closedPort()), "modeller");
  MainWindow window(false);
  dialogs()
    .acknowledge(Kind::Critical, "Unknown Error While Checking Proxy")
    .acknowledge(Kind::Critical, "Proxy Configuration Error")
    .answerDialog("Network Proxy", [](QDialog&) { return int(QDialog::Rejected); });
  // The slot is invoked by name, so renaming it compiles but makes this assertion fail. The direct
  // connection runs it before the call returns, so its effects can be checked on the next line.
  ASSERT_TRUE(QMetaObject::invokeMethod(&window, "loadProxySettings", Qt::DirectConnection));
  EXPECT_EQ(QNetworkProxy::applicationProxy().type(), QNetworkProxy::NoProxy);
  EXPECT_EQ(dialogs().pending(), 0);

  LoopbackHttpServer server(LoopbackHttpServer::Reply{});
  // The same window loads again, now with a stored port that answers. No dialog is queued for this
  // round, since a proxy that passes is installed without one.
  store(3, "127.0.0.1", QString::number(server.port()), "modeller");
  ASSERT_TRUE(QMetaObject::invokeMethod(&window, "loadProxySettings", Qt::DirectConnection));
  EXPECT_EQ(QNetworkProxy::applicationProxy().port(), server.port());
}

}  // namespace
