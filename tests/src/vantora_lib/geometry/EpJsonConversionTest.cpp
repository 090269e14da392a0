// The IDF viewer's conversion by the engine: what it is asked to run, what it
// gives back, and how long the window waits for it. A stand-in process keeps
// time of its own, so that a conversion of nearly the whole time-out needs no
// real waiting; one real child shows that a killed engine is gone, not left
// behind.

#include <vantora_lib/geometry/BaseEditor.hpp>
#include <vantora_lib/geometry/EpJsonConversion.hpp>

#include <model_editor/Conversions.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <optional>
#include <vector>

#include <cerrno>
#include <sys/types.h>

using namespace vantora;
using namespace std::chrono_literals;

namespace {

// What the conversion asked of the engine's process.
struct ProcessLog
{
  QString program;
  QStringList arguments;
  QString workingDirectory;
  std::vector<std::chrono::milliseconds> waits;
  int kills = 0;
};

// An engine that takes `duration` on a clock of its own (none: until it is
// killed), then writes `output` into its working folder as `outputName`.
class StandInProcess : public EpJsonConversion::Process
{
 public:
  StandInProcess(ProcessLog& log, std::optional<std::chrono::milliseconds> duration, QByteArray output = {},
                 QString outputName = {})
    : m_log(log), m_duration(duration), m_output(std::move(output)), m_outputName(std::move(outputName)) {}

  void start(const QString& program, const QStringList& arguments, const QString& workingDirectory) override {
    m_log.program = program;
    m_log.arguments = arguments;
    m_log.workingDirectory = workingDirectory;
  }

  bool waitForFinished(std::chrono::milliseconds timeout) override {
    m_log.waits.push_back(timeout);
    if (m_log.kills > 0 || m_finished) {
      return true;
    }
    if (m_duration && m_elapsed + timeout >= *m_duration) {
      m_elapsed = *m_duration;
      finish();
      return true;
    }
    m_elapsed += timeout;
    return false;
  }

  void kill() override { ++m_log.kills; }

 private:
  void finish() {
    m_finished = true;
    QFile file(QDir(m_log.workingDirectory).filePath(m_outputName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(m_output);
  }

  ProcessLog& m_log;
  std::optional<std::chrono::milliseconds> m_duration;
  QByteArray m_output;
  QString m_outputName;
  std::chrono::milliseconds m_elapsed{0};
  bool m_finished = false;
};

class EpJsonConversionTest : public testing::Test
{
 protected:
  path file(const char* name) const { return toPath(m_folder.filePath(QString::fromLatin1(name))); }

  QTemporaryDir m_folder;
};

const QByteArray kEpJson("{\"Zone\": {}}");

}  // namespace

TEST_F(EpJsonConversionTest, runsTheEngineOnTheFileAndTakesTheEpJsonItWrites) {
  ProcessLog log;
  EpJsonConversion conversion(30s,
                              std::make_unique<StandInProcess>(log, 10ms, kEpJson, QStringLiteral("geometry.epJSON")));
  ASSERT_TRUE(conversion.run(path("/opt/engine/energyplus"), file("geometry.idf"), file("geometry.epJSON")));

  EXPECT_EQ(log.program, QStringLiteral("/opt/engine/energyplus"));
  EXPECT_EQ(log.arguments, (QStringList{QStringLiteral("-c"), toQString(file("geometry.idf"))}));
  EXPECT_NE(log.workingDirectory, m_folder.path()) << "a scratch folder of its own";
  EXPECT_FALSE(QDir(log.workingDirectory).exists()) << "and gone afterwards";
  EXPECT_EQ(log.kills, 0);
  QFile converted(toQString(file("geometry.epJSON")));
  ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
  EXPECT_EQ(converted.readAll(), kEpJson);
}

TEST_F(EpJsonConversionTest, theViewerGivesTheEngineThirtySeconds) {
  EXPECT_EQ(EditorTimeouts().conversion, 30000ms);
}

// The engine has the whole time-out; one that runs past it is killed, and the
// wait that follows is for its end, bounded on its own rather than cut from
// the time-out.
TEST_F(EpJsonConversionTest, theEngineHasTheWholeTimeOutAndAKilledOneIsWaitedForOnlyToItsEnd) {
  struct Case
  {
    std::chrono::milliseconds timeout;
    std::optional<std::chrono::milliseconds> duration;
    bool converted;
  };
  const std::vector<Case> cases = {
    {30000ms, 27500ms, true},   // past the nine tenths a share for the kill would leave
    {30000ms, 29990ms, true},   // to the end of the time-out
    {30000ms, 30010ms, false},  // past it
    {30000ms, std::nullopt, false},
    {3000ms, 2800ms, true},
    {50ms, std::nullopt, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.timeout.count() << " ms, engine "
                                    << (c.duration ? std::to_string(c.duration->count()) + " ms" : "hangs"));
    ProcessLog log;
    EpJsonConversion conversion(
      c.timeout, std::make_unique<StandInProcess>(log, c.duration, kEpJson, QStringLiteral("late.epJSON")));
    EXPECT_EQ(conversion.run(path("/opt/engine/energyplus"), file("late.idf"), file("late.epJSON")), c.converted);
    EXPECT_EQ(QFile::exists(toQString(file("late.epJSON"))), c.converted);
    ASSERT_FALSE(log.waits.empty());
    EXPECT_EQ(log.waits.front(), c.timeout);
    if (c.converted) {
      EXPECT_EQ(log.kills, 0);
      EXPECT_EQ(log.waits.size(), 1u);
    } else {
      EXPECT_EQ(log.kills, 1);
      ASSERT_EQ(log.waits.size(), 2u) << "until the time-out, then for the killed engine's end";
      EXPECT_EQ(log.waits.back(), EpJsonConversion::reapBound);
    }
    QFile::remove(toQString(file("late.epJSON")));
  }
}

// With the engine a real child process: one that hangs is killed and reaped
// before the conversion returns, so no process and no zombie is left.
TEST_F(EpJsonConversionTest, aHangingEngineIsKilledAndReapedBeforeTheConversionReturns) {
  const QString pidFile = m_folder.filePath(QStringLiteral("engine.pid"));
  const QString engine = m_folder.filePath(QStringLiteral("hanging-engine"));
  {
    QFile script(engine);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\necho $$ > '%1'\nexec sleep 600\n").arg(pidFile).toUtf8());
    script.setPermissions(script.permissions() | QFileDevice::ExeOwner);
  }
  // Long enough for the shell to write its pid before it is killed.
  EpJsonConversion conversion(2000ms);
  EXPECT_FALSE(conversion.run(toPath(engine), file("hang.idf"), file("hang.epJSON")));

  QFile pid(pidFile);
  ASSERT_TRUE(pid.open(QIODevice::ReadOnly)) << "the engine ran";
  const pid_t enginePid = pid.readAll().trimmed().toInt();
  ASSERT_GT(enginePid, 0);
  errno = 0;
  EXPECT_EQ(::kill(enginePid, 0), -1) << "the killed engine is reaped, not left running or a zombie";
  EXPECT_EQ(errno, ESRCH);
}
