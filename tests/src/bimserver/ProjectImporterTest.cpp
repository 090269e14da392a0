/*
 * Tests the dialog that brings a model from a BIMserver, against a fake server, a password store
 * in memory and scripted message boxes. A test first arranges settings, server answers and dialog
 * answers, then calls play() with a queue of steps; a timer runs each step once its condition
 * holds, while run() blocks in its event loop. Tests whose dialogs are all scripted beforehand
 * call run() directly. What the import did is then read from its result, the collected status
 * messages, the dialogs shown, the requests the server received and the stored settings. The
 * settings are shared by the tests, so the fixture clears them before and after each one.
 */
#include "ConnectionFixture.hpp"
#include "FakeBimServer.hpp"
#include "support/MemoryPasswordStore.hpp"
#include "support/ScriptedDialogs.hpp"
#include "support/BuildPaths.hpp"

#include <bimserver/BIMserverConnection.hpp>
#include <bimserver/ProjectImporter.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/idf/VtmWorkspace.hpp>

#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>

namespace vantora::bimserver::test {

namespace {

  using Kind = ScriptedDialogs::Kind;

  // One thing the user does once the dialog is ready for it.
  struct Step
  {
    // Polled from a timer, possibly many times, so it should only look at the state; act runs
    // once, right after the first poll that answers true.
    std::function<bool()> ready;
    std::function<void()> act;
  };

  // Plays the steps while run() waits in its loop. A watchdog ends an import
  // that never ends by itself, so that a fault fails rather than hangs.
  class Player
  {
   public:
    // The 5 ms timer only fires while an event loop runs, so nothing is played before run() starts
    // waiting. The player has to outlive that loop, because its timers call back into it.
    Player(ProjectImporter& importer, std::deque<Step> steps) : m_steps(std::move(steps)) {
      QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] { tick(); });
      m_timer.start(5);
      m_watchdog.setSingleShot(true);
      // The importer is the context object here, so the connection goes with it and the captured
      // reference is not used after its end. After 120000 ms, two minutes, the failure names the
      // steps left and the import is told to end, which lets run() return.
      QObject::connect(&m_watchdog, &QTimer::timeout, &importer, [this, &importer] {
        ADD_FAILURE() << "the import did not end; " << m_steps.size() << " steps left";
        importer.app_ended();
      });
      m_watchdog.start(120000);
    }

    // Steps not yet started; a step counts as played from the moment it is taken off the queue,
    // even if its action ends the import.
    std::size_t left() const { return m_steps.size(); }

   private:
    // Runs the steps that are ready, in order, within one timer tick. A step that is not ready
    // holds back those behind it, even if they could run.
    void tick() {
      // An action may open a dialog with an event loop of its own, in which this timer fires
      // again. Without the guard the next step would run inside the unfinished one.
      if (m_busy) {
        return;
      }
      m_busy = true;
      while (!m_steps.empty() && m_steps.front().ready()) {
        // Copied and removed before it acts: popping destroys the element at the front, and left()
        // must already be right if the action ends the import.
        const Step step = m_steps.front();
        m_steps.pop_front();
        step.act();
      }
      m_busy = false;
    }

    std::deque<Step> m_steps;
    QTimer m_timer;
    QTimer m_watchdog;
    bool m_busy = false;
  };

  // The smallest model the tests need: one space whose name, "Office 1", the download test looks
  // up again after the import.
  QString modelText() {
    model::Model model;
    model::Space space(model);
    space.setName("Office 1");
    return QString::fromStdString(toVtmText(model));
  }

  // Model text from a file in the test data directory, to be read like a current one. A file that
  // cannot be opened is a test failure and gives empty bytes.
  QByteArray olderModelText() {
    QFile file(QString::fromUtf8(vantora::test::testDataDir()) + QStringLiteral("/models/version_1_4_0.vtm"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
  }

  // Sets up one project with two revisions and a downloadable model for each test. The server,
  // password store and scripted dialogs are declared before the importer, so they are destroyed
  // after it and it never outlives what it talks to.
  class Importer : public ::testing::Test
  {
   protected:
    void SetUp() override {
      // QSettings persist beyond the process, so an account left by an earlier run would otherwise
      // log in where a test expects the first use.
      settings()->clear();
      // The two revisions are a number later tests build on: a check-in is seen as done when the
      // list shows three.
      m_project = m_server.addProject("Alpha", 2);
      m_server.setDownload(modelText().toUtf8());
    }

    void TearDown() override { settings()->clear(); }

    // Opens the settings anew under the organization and application names the importer reads. A
    // temporary object is enough for a single change, since QSettings writes what is pending when
    // it is destroyed.
    static std::unique_ptr<QSettings> settings() {
      return std::make_unique<QSettings>(QStringLiteral("Vantora"), QStringLiteral("BIMserverConnection"));
    }

    // The password's key depends on address, port and user name together, so a password stored for
    // one port is not found for another.
    QString key() const {
      return ProjectImporter::passwordKey(m_server.address(), m_server.portText(), FakeBimServer::username());
    }

    // The account as a former session left it.
    void storeAccount(const QString& password = FakeBimServer::password()) {
      // An empty password leaves the password store untouched, which is how a test gets an account
      // whose password is unknown.
      const auto stored = settings();
      stored->setValue("addr", m_server.address());
      stored->setValue("port", m_server.portText());
      stored->setValue("usrname", FakeBimServer::username());
      if (!password.isEmpty()) {
        m_store.setPassword(key(), password);
      }
    }

    // Fills the settings dialog and presses Okay.
    static std::function<int(QDialog&)> fill(const QString& address, const QString& port, const QString& username,
                                             const QString& password) {
      // Captures copies, because the function is called when the dialog opens, long after the
      // arguments of fill() are gone. The line edits are found by object name, so renaming one in
      // the dialog breaks the tests here.
      return [=](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("addr")->setText(address);
        dialog.findChild<QLineEdit*>("port")->setText(port);
        dialog.findChild<QLineEdit*>("usrname")->setText(username);
        dialog.findChild<QLineEdit*>("psw")->setText(password);
        return int(QDialog::Accepted);
      };
    }

    std::function<int(QDialog&)> fillAccount() const {
      return fill(m_server.address(), m_server.portText(), FakeBimServer::username(), FakeBimServer::password());
    }

    // Has the shape of a dialog answer, so it can be handed to answerDialog() as it is: the dialog
    // is dismissed with its fields unchanged.
    static int reject(QDialog& /*dialog*/) { return QDialog::Rejected; }

    // Runs the import with the given steps and answers its result. The messages are cleared and
    // the status bar connected before run(), so that those of the automatic login are collected
    // too.
    boost::optional<model::Model> play(std::deque<Step> steps) {
      m_statusMessages.clear();
      QObject::connect(m_importer->findChild<QStatusBar*>(), &QStatusBar::messageChanged, m_importer.get(),
                       [this](const QString& message) {
                         // A message that times out leaves an empty line behind.
                         if (!message.isEmpty()) {
                           m_statusMessages << message;
                         }
                       });
      // On the stack around run(): its destruction stops both timers, so neither the steps nor the
      // watchdog can fire once the import has returned.
      const Player player(*m_importer, std::move(steps));
      auto result = m_importer->run();
      // An import that ends early would skip the checks inside the remaining steps, and the test
      // would pass without them; so leftover steps count as a failure.
      EXPECT_EQ(0u, player.left()) << "the import ended before every step was played";
      return result;
    }

    // Ready once the dialog shows and lists the projects.
    Step listed(std::function<void()> act) {
      // Both conditions matter: the projects arrive from the server after login, and the dialog
      // itself may still be hidden. A step that uses this a second time has to empty the list
      // first, or it is ready at once.
      return Step{[this] { return m_importer->isVisible() && projects()->count() > 0; }, std::move(act)};
    }

    QListWidget* projects() const { return m_importer->findChild<QListWidget*>("projects"); }
    QListWidget* revisions() const { return m_importer->findChild<QListWidget*>("revisions"); }

    // Presses the first button with exactly this text, spaces included. It returns straight after
    // the click and does not touch the list of buttons again, since a click can change the dialog.
    // An unknown text fails the test, though the step then goes on.
    void click(const QString& text) const {
      const QList<QPushButton*> buttons = m_importer->findChildren<QPushButton*>();
      for (QPushButton* button : buttons) {
        if (button->text() == text) {
          button->click();
          return;
        }
      }
      ADD_FAILURE() << "no button " << text.toStdString();
    }

    // Selects the first project and lists its revisions.
    void listRevisions() {
      // The row has to be selected before the click, because the revisions are requested for the
      // current project.
      projects()->setCurrentRow(0);
      click(" > ");
    }

    Step revisionsListed(std::function<void()> act) {
      // Waits for the server's answer to listRevisions(). It only sees that the list is not empty,
      // so it is meant for the first listing, when no older revisions are shown.
      return Step{[this] { return revisions()->count() > 0; }, std::move(act)};
    }

    void downloadFirst() {
      revisions()->setCurrentRow(0);
      click("Download VTM File");
    }

    FakeBimServer m_server;
    MemoryPasswordStore m_store;
    // Whatever the scripted dialogs complain about becomes a failure of the running test.
    ScriptedDialogs m_dialogs{[](const QString& message) { ADD_FAILURE() << message.toStdString(); }};
    QTemporaryDir m_dir;
    qint64 m_project = 0;
    // Built without a main window; a test that needs one replaces it before calling play().
    std::unique_ptr<ProjectImporter> m_importer = std::make_unique<ProjectImporter>(nullptr);
    QStringList m_statusMessages;
  };

}  // namespace

// With no stored account the settings dialog comes first, with empty fields and a masked password.
// The accepted values are then split: address, port and user name go to the settings, the password
// only to the password store.
TEST_F(Importer, firstUseAsksForTheSettingsAndKeepsThePasswordOutOfTheSettingsFile) {
  m_dialogs.answerDialog("BIMserver Settings", [this](QDialog& dialog) {
    EXPECT_EQ("eg: user@example.com", dialog.findChild<QLineEdit*>("usrname")->placeholderText());
    EXPECT_EQ(QLineEdit::Password, dialog.findChild<QLineEdit*>("psw")->echoMode());
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("addr")->text().isEmpty());
    return fillAccount()(dialog);
  });
  EXPECT_FALSE(play({listed([this] { click("Cancel"); })}));

  const auto stored = settings();
  EXPECT_EQ(m_server.address(), stored->value("addr").toString());
  EXPECT_EQ(m_server.portText(), stored->value("port").toString());
  EXPECT_EQ(FakeBimServer::username(), stored->value("usrname").toString());
  EXPECT_FALSE(stored->contains("psw"));
  // Brings the settings to disk, since the check below reads the raw file. That also finds a
  // password kept under some other key than "psw".
  stored->sync();
  QFile file(stored->fileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_FALSE(file.readAll().contains(FakeBimServer::password().toUtf8()));
  // Asserted rather than expected, because at() on the next line throws if the key is missing.
  ASSERT_EQ(1u, m_store.passwords().count(key()));
  EXPECT_EQ(FakeBimServer::password(), m_store.passwords().at(key()));
  EXPECT_EQ((QStringList{"login", "getAllProjects"}), m_server.methods());
}

// Cancelling the first settings dialog ends run() without any step, so no player is needed. The
// server must not have been called and nothing may have been stored.
TEST_F(Importer, firstUseCancelledEndsAtOnceWithoutAModel) {
  m_dialogs.answerDialog("BIMserver Settings", reject);
  EXPECT_FALSE(m_importer->run());
  EXPECT_FALSE(m_importer->isVisible());
  EXPECT_TRUE(m_server.methods().isEmpty());
  EXPECT_FALSE(settings()->contains("addr"));
}

TEST_F(Importer, storedSettingsLogInWithoutAnyDialogAndShowTheProjects) {
  storeAccount();
  bool hiddenUntilLoggedIn = true;
  // The flag is updated on every poll and stays false once a poll finds projects listed in a
  // dialog that is not visible.
  EXPECT_FALSE(play({Step{[this, &hiddenUntilLoggedIn] {
                            hiddenUntilLoggedIn = hiddenUntilLoggedIn && (m_importer->isVisible() || !projects()->count());
                            return m_importer->isVisible() && projects()->count() > 0;
                          },
                          [this] {
                            // A row reads id, colon, name. The fake server's ids start above the
                            // 32-bit range, so an id cut down to an int on its way would show
                            // here.
                            EXPECT_EQ(QString::number(m_project) + ":Alpha", projects()->item(0)->text());
                            QTest::keyClick(m_importer.get(), Qt::Key_Escape);
                          }}}));
  EXPECT_TRUE(hiddenUntilLoggedIn);
  EXPECT_TRUE(m_dialogs.shown().empty());
  EXPECT_TRUE(m_statusMessages.contains("Login success!"));
}

// The account is stored without a password in the store but with one in the settings. One import
// must move it: gone from the settings, present under the account's key, and used for the login
// without asking.
TEST_F(Importer, aPasswordLeftInTheSettingsMovesToTheKeychain) {
  storeAccount(QString());
  settings()->setValue("psw", FakeBimServer::password());
  EXPECT_FALSE(play({listed([this] { click("Cancel"); })}));
  EXPECT_FALSE(settings()->contains("psw"));
  ASSERT_EQ(1u, m_store.passwords().count(key()));
  EXPECT_EQ(FakeBimServer::password(), m_store.passwords().at(key()));
  EXPECT_TRUE(m_dialogs.shown().empty());
}

// The password is put into the store before the store is made unavailable, so the import cannot
// read it. The dialog must then offer the known address but an empty password, and the new
// password must not fall back into the settings.
TEST_F(Importer, withoutAKeychainNothingIsStoredAndThePasswordIsAskedForAgain) {
  storeAccount();
  m_store.setAvailable(false);
  m_dialogs.answerDialog("BIMserver Settings", [this](QDialog& dialog) {
    EXPECT_EQ(m_server.address(), dialog.findChild<QLineEdit*>("addr")->text());
    EXPECT_TRUE(dialog.findChild<QLineEdit*>("psw")->text().isEmpty());
    return fillAccount()(dialog);
  });
  EXPECT_FALSE(play({listed([this] {
    EXPECT_TRUE(m_statusMessages.last().contains("keychain")) << m_statusMessages.last().toStdString();
    click("Cancel");
  })}));
  EXPECT_FALSE(settings()->contains("psw"));
}

namespace {

  // One way to end an import. The main window is passed as a reference to its owning pointer, so
  // that a case can destroy it while the import runs.
  struct EndingCase
  {
    const char* name;
    std::function<void(ProjectImporter&, std::unique_ptr<QWidget>&)> end;
  };

  // Makes GoogleTest print the case by name; without it a failure message would show the raw bytes
  // of the struct.
  std::ostream& operator<<(std::ostream& out, const EndingCase& c) {
    return out << c.name;
  }

  class Endings
    : public Importer
    , public ::testing::WithParamInterface<EndingCase>
  {
  };

}  // namespace

// The dialog is a window of its own over the main window; whatever ends the
// import leaves it whole for its owner to delete.
TEST_P(Endings, endTheImportWithoutAModel) {
  storeAccount();
  // Shown first, because a widget has no window handle until its native window exists, and the
  // transient parent is compared by handle below.
  auto mainWindow = std::make_unique<QWidget>();
  mainWindow->show();
  m_importer = std::make_unique<ProjectImporter>(mainWindow.get());
  EXPECT_FALSE(play({listed([this, &mainWindow] {
    // Without a QObject parent, destroying the main window does not delete the importer, which
    // m_importer owns; a parent would delete it a second time. The link to the main window is only
    // the transient one between the native windows.
    EXPECT_EQ(nullptr, m_importer->parent());
    // ASSERT leaves just this lambda, not the test. The import then stays open until the watchdog
    // ends it.
    ASSERT_NE(nullptr, m_importer->windowHandle());
    EXPECT_EQ(mainWindow->windowHandle(), m_importer->windowHandle()->transientParent());
    GetParam().end(*m_importer, mainWindow);
  })}));
  EXPECT_TRUE(m_dialogs.shown().empty());
}

// The four endings go different ways: a key, a button, closing the window, and the main window
// disappearing underneath. The case name becomes part of the test name, so it may hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
  Importer, Endings,
  ::testing::Values(
    EndingCase{"escape",
               [](ProjectImporter& importer, std::unique_ptr<QWidget>&) {
                 QTest::keyClick(&importer, Qt::Key_Escape);
               }},
    EndingCase{"cancel",
               [](ProjectImporter& importer, std::unique_ptr<QWidget>&) {
                 const QList<QPushButton*> buttons = importer.findChildren<QPushButton*>();
                 for (QPushButton* button : buttons) {
                   if (button->text() == "Cancel") {
                     button->click();
                   }
                 }
               }},
    EndingCase{"close", [](ProjectImporter& importer, std::unique_ptr<QWidget>&) { importer.close(); }},
    EndingCase{"mainWindowGone", [](ProjectImporter&, std::unique_ptr<QWidget>& mainWindow) { mainWindow.reset(); }}),
  [](const ::testing::TestParamInfo<EndingCase>& info) { return std::string(info.param.name); });

// In a QDialog, Return normally presses a default button. Here it must do nothing: no dialog
// opens, and the server has seen no more than the login and the project list.
TEST_F(Importer, returnDoesNotPressAnyButton) {
  storeAccount();
  EXPECT_FALSE(play({listed([this] {
                       QTest::keyClick(m_importer.get(), Qt::Key_Return);
                       EXPECT_TRUE(m_dialogs.shown().empty());
                       EXPECT_EQ((QStringList{"login", "getAllProjects"}), m_server.methods());
                       click("Cancel");
                     })}));
}

namespace {

  // How a login fails and what the message box must say about it. An empty reason matches every
  // text, as in the case of the closed port, where no wording is demanded.
  struct LoginFailureCase
  {
    const char* name;
    std::function<void(FakeBimServer&)> arrange;
    QString reason;
    bool closedPort = false;
  };

  std::ostream& operator<<(std::ostream& out, const LoginFailureCase& c) {
    return out << c.name;
  }

  class LoginFailures
    : public Importer
    , public ::testing::WithParamInterface<LoginFailureCase>
  {
  };

  // A canned HTTP answer for override(); with hang set the client is left to run into its own time
  // limit.
  LoopbackHttpServer::Reply reply(int status, QByteArray body, bool hang = false) {
    LoopbackHttpServer::Reply reply;
    reply.status = status;
    reply.body = std::move(body);
    reply.hang = hang;
    return reply;
  }

}  // namespace

// A login that goes wrong in any way, while the dialog is still hidden, says
// why and asks for the settings; their Cancel ends the import.
TEST_P(LoginFailures, tellWhyAndAskForTheSettings) {
  // Short limits for this test: the hanging login is given up after 1500 ms, and the reply of 8192
  // bytes exceeds the 4096 allowed.
  const ScopedLimits limits(ConnectionLimits{std::chrono::milliseconds(1500), 4096});
  storeAccount(GetParam().closedPort ? QString() : FakeBimServer::password());
  if (GetParam().closedPort) {
    // The stored port is swapped for a closed one. As the port is part of the password's key, the
    // password is stored under the new key; otherwise the import would ask for it instead of
    // trying to connect.
    const auto stored = settings();
    stored->setValue("port", QString::number(closedPort()));
    m_store.setPassword(ProjectImporter::passwordKey(m_server.address(), stored->value("port").toString(),
                                                     FakeBimServer::username()),
                        FakeBimServer::password());
  }
  GetParam().arrange(m_server);
  // Answers are given in the order the dialogs appear: the box with the reason first, then the
  // settings, whose rejection lets run() return. Exactly these two dialogs are expected.
  m_dialogs.clickButton("", QMessageBox::Ok).answerDialog("BIMserver Settings", reject);
  EXPECT_FALSE(m_importer->run());
  ASSERT_EQ(2u, m_dialogs.shown().size());
  const auto& box = m_dialogs.shown().front();
  EXPECT_EQ("BIMserver disconnected", box.text);
  EXPECT_TRUE(box.detailedText.startsWith("BIMserver is not connected correctly."));
  EXPECT_TRUE(box.informativeText.contains(GetParam().reason)) << box.informativeText.toStdString();
  EXPECT_FALSE(m_importer->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
  Importer, LoginFailures,
  ::testing::Values(
    LoginFailureCase{"wrongCredentials",
                     [](FakeBimServer& s) {
                       s.override("login", FakeBimServer::exception("Invalid username/password combination"));
                     },
                     "Invalid username/password combination"},
    LoginFailureCase{"http500", [](FakeBimServer& s) { s.override("login", reply(500, "")); }, "500"},
    LoginFailureCase{"notJson", [](FakeBimServer& s) { s.override("login", reply(200, "<html/>")); }, "not JSON"},
    LoginFailureCase{"hang", [](FakeBimServer& s) { s.override("login", reply(200, "", true)); }, "did not answer"},
    LoginFailureCase{"hugeReply", [](FakeBimServer& s) { s.override("login", reply(200, QByteArray(8192, ' '))); },
                     "larger than the limit"},
    LoginFailureCase{"serverDown", [](FakeBimServer&) {}, "", true}),
  [](const ::testing::TestParamInfo<LoginFailureCase>& info) { return std::string(info.param.name); });

namespace {

  // What the user types into the settings dialog. Each case spoils a single field and keeps the
  // others plausible, so that a refusal can be traced to that field.
  struct IncompleteCase
  {
    const char* name;
    QString address;
    QString port;
    QString username;
    QString password;
  };

  std::ostream& operator<<(std::ostream& out, const IncompleteCase& c) {
    return out << c.name;
  }

  class IncompleteSettings
    : public Importer
    , public ::testing::WithParamInterface<IncompleteCase>
  {
  };

}  // namespace

TEST_P(IncompleteSettings, areRefusedAndAskedForAgainAsStored) {
  // Without a password the import has to open the settings dialog at once, which is where the
  // faulty input is entered.
  storeAccount(QString());
  const IncompleteCase& c = GetParam();
  // Three dialogs follow each other: the faulty input, the box refusing it, and the settings
  // again. The last one must show the stored account, not the refused input.
  m_dialogs.answerDialog("BIMserver Settings", fill(c.address, c.port, c.username, c.password))
    .clickButton("", QMessageBox::Ok)
    .answerDialog("BIMserver Settings", [this](QDialog& dialog) {
      EXPECT_EQ(m_server.address(), dialog.findChild<QLineEdit*>("addr")->text());
      EXPECT_EQ(m_server.portText(), dialog.findChild<QLineEdit*>("port")->text());
      EXPECT_EQ(FakeBimServer::username(), dialog.findChild<QLineEdit*>("usrname")->text());
      return reject(dialog);
    });
  EXPECT_FALSE(m_importer->run());
  ASSERT_EQ(3u, m_dialogs.shown().size());
  EXPECT_EQ("BIMserver not set up", m_dialogs.shown().at(1).text);
  EXPECT_TRUE(m_dialogs.shown().at(1).detailedText.startsWith("Please provide valid BIMserver address"));
  // The refusal comes before any network traffic, and neither the settings nor the password store
  // may have taken over the input.
  EXPECT_TRUE(m_server.methods().isEmpty());
  EXPECT_EQ(m_server.address(), settings()->value("addr").toString());
  EXPECT_TRUE(m_store.passwords().empty());
}

// The address must be a bare host, so a path, a user part or a blank is refused. Port 70000 lies
// above 65535, the highest TCP port.
INSTANTIATE_TEST_SUITE_P(Importer, IncompleteSettings,
                         ::testing::Values(IncompleteCase{"noPassword", "127.0.0.1", "8082", "me", ""},
                                           IncompleteCase{"noAddress", "", "8082", "me", "pw"},
                                           IncompleteCase{"addressWithPath", "127.0.0.1/json", "8082", "me", "pw"},
                                           IncompleteCase{"addressWithUser", "me@127.0.0.1", "8082", "me", "pw"},
                                           IncompleteCase{"addressWithBlank", "127.0.0.1 x", "8082", "me", "pw"},
                                           IncompleteCase{"portOutOfRange", "127.0.0.1", "70000", "me", "pw"}),
                         [](const ::testing::TestParamInfo<IncompleteCase>& info) {
                           return std::string(info.param.name);
                         });

// The project list grows from one entry to two only after the server has answered, and the
// announcement must be the latest message by then.
TEST_F(Importer, aNewProjectIsAnnouncedOnlyOnceTheServerMadeIt) {
  storeAccount();
  m_dialogs.answerDialog("New Project", [](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("projectName")->setText("Beta");
    return int(QDialog::Accepted);
  });
  EXPECT_FALSE(play({listed([this] { click("New Project"); }),
                     Step{[this] { return projects()->count() == 2; },
                          [this] {
                            EXPECT_EQ("Project Beta created, please upload IFC file now.", m_statusMessages.last());
                            click("Cancel");
                          }}}));
}

// SetUp has already made a project "Alpha". The second step waits for the server's refusal to
// reach the status bar; then all messages so far are searched, since an announcement made too
// early would no longer be the last one.
TEST_F(Importer, aRefusedProjectIsNeverAnnounced) {
  storeAccount();
  m_dialogs.answerDialog("New Project", [](QDialog& dialog) {
    dialog.findChild<QLineEdit*>("projectName")->setText("Alpha");
    return int(QDialog::Accepted);
  });
  EXPECT_FALSE(play({listed([this] { click("New Project"); }),
                     Step{[this] { return !m_statusMessages.isEmpty() && m_statusMessages.last().contains("exists"); },
                          [this] { click("Cancel"); }}}));
  for (const QString& message : m_statusMessages) {
    EXPECT_FALSE(message.contains("created, please upload")) << message.toStdString();
  }
}

TEST_F(Importer, aCheckedInFileRefreshesTheRevisionsOfItsProject) {
  storeAccount();
  const QString path = m_dir.filePath("house.ifc");
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The length is given because the content holds a zero byte, at which a plain C string would
  // end: 15 bytes before it, the zero itself, and 6 after it make 22. A check-in that treats the
  // file as text would lose the tail.
  file.write(QByteArray("ISO-10303-21;\r\n\0END;\r\n", 22));
  // Flushes the content to disk before the importer opens the file by its path.
  file.close();
  m_dialogs.answerPath(Kind::OpenFileName, "Open IFC File", path);
  // Two revisions are listed at first. The third can only appear if the check-in leads to a new
  // listing without another click.
  EXPECT_FALSE(play({listed([this] { listRevisions(); }), revisionsListed([this] { click("Check in IFC File"); }),
                     Step{[this] { return revisions()->count() == 3; }, [this] { click("Cancel"); }}}));
  const qint64 revision = m_server.revisionsOf(m_project).back();
  EXPECT_EQ(QByteArray("ISO-10303-21;\r\n\0END;\r\n", 22), m_server.checkedIn(revision));
  EXPECT_TRUE(m_statusMessages.contains("IFC File " + path + " loaded."));
}

namespace {

  // A slot of the importer and the hint it must give when nothing is selected, held as a pointer
  // to a member function so that one test body serves the three slots.
  struct SelectionCase
  {
    const char* name;
    void (ProjectImporter::*slot)();
    QString message;
  };

  std::ostream& operator<<(std::ostream& out, const SelectionCase& c) {
    return out << c.name;
  }

  class MissingSelections
    : public Importer
    , public ::testing::WithParamInterface<SelectionCase>
  {
  };

}  // namespace

TEST_P(MissingSelections, sayWhatToSelectAndSendNothing) {
  storeAccount();
  EXPECT_FALSE(play({listed([this] {
    // Row -1 takes the selection away. The slot is then called directly, and its message must be
    // there when it returns, with no server call behind it.
    projects()->setCurrentRow(-1);
    (m_importer.get()->*GetParam().slot)();
    EXPECT_EQ(GetParam().message, m_statusMessages.last());
    click("Cancel");
  })}));
  EXPECT_EQ((QStringList{"login", "getAllProjects"}), m_server.methods());
  EXPECT_TRUE(m_dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
  Importer, MissingSelections,
  ::testing::Values(SelectionCase{"revisions", &ProjectImporter::selectButton_clicked,
                                  "Please select a project to see all the IFC versions under it."},
                    SelectionCase{"checkIn", &ProjectImporter::loadButton_clicked,
                                  "Please select a project to check in a new IFC version."},
                    SelectionCase{"download", &ProjectImporter::okButton_clicked,
                                  "Please select a IFC version before proceeding."}),
  [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

namespace {

  // The text is a function, so the model is built or read inside the running test, where a failed
  // expectation in olderModelText() counts for that test.
  struct DownloadCase
  {
    const char* name;
    std::function<QByteArray()> text;
  };

  std::ostream& operator<<(std::ostream& out, const DownloadCase& c) {
    return out << c.name;
  }

  class Downloads
    : public Importer
    , public ::testing::WithParamInterface<DownloadCase>
  {
  };

}  // namespace

TEST_P(Downloads, endTheImportWithTheModel) {
  storeAccount();
  m_server.setDownload(GetParam().text());
  // The last step starts the download and leaves the dialog alone; run() has to return by itself
  // once the model has been read.
  const auto model = play({listed([this] { listRevisions(); }), revisionsListed([this] { downloadFirst(); })});
  ASSERT_TRUE(model);
  EXPECT_TRUE(model->getModelObjectByName<model::Space>("Office 1"));
  EXPECT_TRUE(m_dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Importer, Downloads,
                         ::testing::Values(DownloadCase{"current", [] { return modelText().toUtf8(); }},
                                           DownloadCase{"olderVersion", olderModelText}),
                         [](const ::testing::TestParamInfo<DownloadCase>& info) {
                           return std::string(info.param.name);
                         });

namespace {

  // A download that cannot become a model. The text is the exact headline of the box; the
  // explanation is only searched for, and when it is empty it is enough that the box explains
  // something.
  struct BadDownloadCase
  {
    const char* name;
    QByteArray bytes;
    bool withFile;
    QString text;
    QString explanation;
  };

  std::ostream& operator<<(std::ostream& out, const BadDownloadCase& c) {
    return out << c.name;
  }

  class BadDownloads
    : public Importer
    , public ::testing::WithParamInterface<BadDownloadCase>
  {
  };

}  // namespace

// Nothing half-imported: the user hears why, and may pick another revision.
TEST_P(BadDownloads, areToldAndLeaveTheDialogOpen) {
  const BadDownloadCase& c = GetParam();
  storeAccount();
  m_server.setDownload(c.bytes, c.withFile);
  m_dialogs.clickButton("Import Project", QMessageBox::Ok);
  // After the box is dismissed the dialog must still be open, which the third step checks before
  // it cancels. That cancel is what ends the import, hence no model.
  EXPECT_FALSE(play({listed([this] { listRevisions(); }), revisionsListed([this] { downloadFirst(); }),
                     Step{[this] { return !m_dialogs.shown().empty(); },
                          [this] {
                            EXPECT_TRUE(m_importer->isVisible());
                            click("Cancel");
                          }}}));
  ASSERT_EQ(1u, m_dialogs.shown().size());
  const auto& box = m_dialogs.shown().front();
  EXPECT_EQ(c.text, box.text);
  // The reason may stand in either part of the box, so both are searched together.
  const QString why = box.informativeText + box.detailedText;
  EXPECT_FALSE(why.isEmpty());
  EXPECT_TRUE(why.contains(c.explanation)) << why.toStdString();
}

// The three cases fail one stage after another: no file in the reply, bytes that are not UTF-8, as
// 0xff never occurs in it, and valid text that is no model.
INSTANTIATE_TEST_SUITE_P(
  Importer, BadDownloads,
  ::testing::Values(BadDownloadCase{"noFile", "", false, "The selected revision could not be downloaded.",
                                    "holds no model file"},
                    BadDownloadCase{"notUtf8", "VT:Version,\xff;", true,
                                    "The selected revision could not be downloaded.", "not UTF-8"},
                    BadDownloadCase{"notAModel", "VT:Nonsense,\n  1;\n", true,
                                    "The downloaded revision could not be read as a model.", ""}),
  [](const ::testing::TestParamInfo<BadDownloadCase>& info) { return std::string(info.param.name); });

// Escape follows the download click at once, so the reply comes in after the import has ended. The
// importer object still exists then, and must neither show a box nor return a model.
TEST_F(Importer, repliesAfterEscapeChangeNothing) {
  storeAccount();
  EXPECT_FALSE(play({listed([this] { listRevisions(); }), revisionsListed([this] {
                       downloadFirst();
                       QTest::keyClick(m_importer.get(), Qt::Key_Escape);
                     })}));
  // Waits until the server has been asked for the data, running the event loop meanwhile; the
  // events handled after it give a late reply the chance to do harm.
  EXPECT_TRUE(QTest::qWaitFor([this] { return m_server.methods().contains("getDownloadData"); }, 60000));
  QCoreApplication::processEvents();
  EXPECT_TRUE(m_dialogs.shown().empty());
}

TEST_F(Importer, newSettingsReplaceTheConnectionAndReleaseTheOldOne) {
  storeAccount();
  m_dialogs.answerDialog("BIMserver Settings", fillAccount());
  EXPECT_FALSE(play({listed([this] {
                       // Emptied by hand so that the second listed() step waits for the projects
                       // of the new connection; the old rows would make it ready immediately.
                       projects()->clear();
                       click("Setting");
                     }),
                     listed([this] {
                       EXPECT_TRUE(m_statusMessages.contains("Settings configured."));
                       click("Cancel");
                     })}));
  EXPECT_EQ(2, m_server.methods().count("login"));
  // Objects given to deleteLater() are deleted only when their DeferredDelete event is delivered,
  // so it is sent here explicitly. Only then does the count below tell whether the old connection
  // was released.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(1, m_importer->findChildren<BIMserverConnection*>().size());
}

}  // namespace vantora::bimserver::test
