// The built program ended from outside: a termination signal keeps the
// unsaved work and ends it in order, its measure server and temporary model
// folder with it; a kill, which runs none of its code, still takes its server
// along, and the next start removes the folder it left. Each test runs the
// built VantoraApp as a child on the offscreen platform.

#include "AppFixture.hpp"
#include "ChildProcesses.hpp"
#include "support/BuildPaths.hpp"

#include <vantora_app/RecoveryCopies.hpp>

#include <roriruveru/model/vtversion/VersionTranslator.hpp>

#include <QDeadlineTimer>
#include <QProcess>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <unistd.h>

namespace vantora::test {

namespace {

  // Waits, for at most a minute, until the process `pid` has ended; true
  // when it has (it may already be gone).
  bool waitForEnd(qint64 pid) {
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    if (fd < 0) {
      return errno == ESRCH;
    }
    pollfd ended{fd, POLLIN, 0};
    const bool done = ::poll(&ended, 1, 60000) == 1;
    ::close(fd);
    return done;
  }

  class EndedFromOutside : public AppFixture
  {
   protected:
    void SetUp() override {
      AppFixture::SetUp();
      ASSERT_TRUE(QDir().mkpath(tempDir()));
    }

    void TearDown() override {
      for (QProcess* program : {&m_first, &m_second}) {
        if (program->state() != QProcess::NotRunning) {
          program->kill();
          program->waitForFinished();
        }
      }
      AppFixture::TearDown();
    }

    // The system's temporary folder as the programs see it.
    QString tempDir() const { return folder() + "/tmp"; }
    QString logFile(const QProcess& program) const {
      return folder() + (&program == &m_first ? "/first.log" : "/second.log");
    }

    QByteArray logText(const QProcess& program) const {
      QFile log(logFile(program));
      return log.open(QFile::ReadOnly) ? log.readAll() : QByteArray();
    }

    // Starts the built program on `arguments`; true once it has opened the
    // model of its command line.
    bool start(QProcess& program, const QStringList& arguments, const QString& opened) {
      QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
      environment.insert("QT_QPA_PLATFORM", "offscreen");
      environment.insert("XDG_CONFIG_HOME", settingsDir());
      environment.insert("TMPDIR", tempDir());
      environment.insert("VANTORA_APPLICATION_DEBUG", "1");
      environment.insert("VANTORA_APPLICATION_LOGFILE_PATH", logFile(program));
      program.setProcessEnvironment(environment);
      program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
      program.start(QString::fromUtf8(vantora::test::applicationProgram()), arguments);
      if (!program.waitForStarted()) {
        return false;
      }
      // No application in this process: wait on the child, for at most a minute.
      const QByteArray line = ("Opened " + opened).toUtf8();
      const QDeadlineTimer deadline(60000);
      while (!logText(program).contains(line) && !deadline.hasExpired() && program.state() == QProcess::Running) {
        program.waitForReadyRead(100);
        program.readAll();
      }
      return logText(program).contains(line);
    }

    static bool waitUntilGone(const std::vector<qint64>& pids) {
      return std::all_of(pids.begin(), pids.end(), waitForEnd);
    }

    QStringList modelFolders() const {
      QStringList folders;
      for (const QString& name : QDir(tempDir()).entryList({"vantora-model-*"}, QDir::Dirs | QDir::NoDotAndDotDot)) {
        folders << tempDir() + "/" + name;
      }
      return folders;
    }

    RecoveryCopies recovery() const { return RecoveryCopies(QFileInfo(store().fileName()).absolutePath() + "/recovery"); }

    QProcess m_first;
    QProcess m_second;
  };

  class TerminationSignal
    : public EndedFromOutside
    , public ::testing::WithParamInterface<int>
  {
  };

}  // namespace

// As a shutdown ends it (SIGTERM) or a closed terminal (SIGHUP): the unsaved
// model is kept for the next start, the server ends, the folder goes.
TEST_P(TerminationSignal, keepsTheUnsavedWorkAndEndsInOrder) {
  const int signalNumber = GetParam();
  const QString file = writeModel("plant.vtm", 1);
  ASSERT_TRUE(start(m_first, {file, "noSavePath"}, file + " without its file")) << logText(m_first).toStdString();
  const std::vector<qint64> servers = childProcesses(m_first.processId());
  ASSERT_FALSE(servers.empty());
  ASSERT_EQ(modelFolders().size(), 1);

  ASSERT_EQ(0, ::kill(static_cast<pid_t>(m_first.processId()), signalNumber));
  ASSERT_TRUE(m_first.waitForFinished(60000));
  EXPECT_EQ(QProcess::NormalExit, m_first.exitStatus());
  EXPECT_EQ(128 + signalNumber, m_first.exitCode());

  const std::vector<RecoveryCopy> copies = recovery().copies();
  ASSERT_EQ(1u, copies.size()) << logText(m_first).toStdString();
  EXPECT_TRUE(copies[0].originalFile.isEmpty());
  vtversion::VersionTranslator translator;
  const auto kept = translator.loadModel(toPath(copies[0].modelFile));
  ASSERT_TRUE(kept);
  EXPECT_EQ(1u, kept->getConcreteModelObjects<model::Space>().size());

  EXPECT_TRUE(waitUntilGone(servers));
  EXPECT_TRUE(modelFolders().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Signals, TerminationSignal, ::testing::Values(SIGTERM, SIGHUP),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(info.param == SIGTERM ? "SIGTERM" : "SIGHUP");
                         });

// A kill runs none of the program's code: the system still ends its server,
// and the next start removes the folder it left, not one still in use.
TEST_F(EndedFromOutside, aKilledProgramsServerEndsAndTheNextStartRemovesItsFolder) {
  const QString file = writeModel("plant.vtm", 1);
  ASSERT_TRUE(start(m_first, {file}, file)) << logText(m_first).toStdString();
  const std::vector<qint64> servers = childProcesses(m_first.processId());
  ASSERT_FALSE(servers.empty());
  const QStringList left = modelFolders();
  ASSERT_EQ(left.size(), 1);

  m_first.kill();
  ASSERT_TRUE(m_first.waitForFinished(60000));
  EXPECT_TRUE(waitUntilGone(servers)) << "the server outlived the program";
  EXPECT_TRUE(QFileInfo::exists(left[0]));

  // A folder of this process, which lives on.
  const QByteArray previous = qgetenv("TMPDIR");
  qputenv("TMPDIR", tempDir().toUtf8());
  model::Model model;
  const path inUse = model::initializeModel(model);
  if (previous.isEmpty()) {
    qunsetenv("TMPDIR");
  } else {
    qputenv("TMPDIR", previous);
  }

  ASSERT_TRUE(start(m_second, {file}, file)) << logText(m_second).toStdString();
  EXPECT_FALSE(QFileInfo::exists(left[0]));
  EXPECT_TRUE(logText(m_second).contains(("Removed the model folder " + left[0]).toUtf8()));
  EXPECT_TRUE(QFileInfo::exists(toQString(inUse)));
  EXPECT_EQ(modelFolders().size(), 2) << "the one in use and the new program's own";

  const std::vector<qint64> secondServers = childProcesses(m_second.processId());
  ::kill(static_cast<pid_t>(m_second.processId()), SIGTERM);
  EXPECT_TRUE(m_second.waitForFinished(60000));
  EXPECT_TRUE(waitUntilGone(secondServers));
  model::removeModelTempDir(inUse);
  EXPECT_TRUE(modelFolders().isEmpty());
}

}  // namespace vantora::test
