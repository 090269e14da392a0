// The IDF viewer's conversion by the engine, with a stand-in for the
// engine's process: what it is asked to run, what it gives back, and that a
// conversion running late holds the window for one time-out in all.

#include <vantora_lib/geometry/EpJsonConversion.hpp>

#include <model_editor/Conversions.hpp>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <numeric>
#include <vector>

using namespace vantora;
using namespace std::chrono_literals;

namespace {

// What the conversion asked of the engine's process. The process never ends
// of itself, or writes `output` into its working folder and ends at once.
struct ProcessLog
{
  QString program;
  QStringList arguments;
  QString workingDirectory;
  std::vector<std::chrono::milliseconds> waits;
  int kills = 0;
};

class StandInProcess : public EpJsonConversion::Process
{
 public:
  StandInProcess(ProcessLog& log, QByteArray output, QString outputName)
    : m_log(log), m_output(std::move(output)), m_outputName(std::move(outputName)) {}

  void start(const QString& program, const QStringList& arguments, const QString& workingDirectory) override {
    m_log.program = program;
    m_log.arguments = arguments;
    m_log.workingDirectory = workingDirectory;
    if (!m_output.isNull()) {
      QFile file(QDir(workingDirectory).filePath(m_outputName));
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(m_output);
    }
  }

  bool waitForFinished(std::chrono::milliseconds timeout) override {
    m_log.waits.push_back(timeout);
    return !m_output.isNull() || m_log.kills > 0;
  }

  void kill() override { ++m_log.kills; }

 private:
  ProcessLog& m_log;
  QByteArray m_output;
  QString m_outputName;
};

class EpJsonConversionTest : public testing::Test
{
 protected:
  path file(const char* name) const { return toPath(m_folder.filePath(QString::fromLatin1(name))); }

  QTemporaryDir m_folder;
};

}  // namespace

TEST_F(EpJsonConversionTest, runsTheEngineOnTheFileAndTakesTheEpJsonItWrites) {
  ProcessLog log;
  EpJsonConversion conversion(
    30s, std::make_unique<StandInProcess>(log, QByteArray("{\"Zone\": {}}"), QStringLiteral("geometry.epJSON")));
  ASSERT_TRUE(conversion.run(path("/opt/engine/energyplus"), file("geometry.idf"), file("geometry.epJSON")));

  EXPECT_EQ(log.program, QStringLiteral("/opt/engine/energyplus"));
  EXPECT_EQ(log.arguments, (QStringList{QStringLiteral("-c"), toQString(file("geometry.idf"))}));
  EXPECT_NE(log.workingDirectory, m_folder.path()) << "a scratch folder of its own";
  EXPECT_FALSE(QDir(log.workingDirectory).exists()) << "and gone afterwards";
  EXPECT_EQ(log.kills, 0);
  QFile converted(toQString(file("geometry.epJSON")));
  ASSERT_TRUE(converted.open(QIODevice::ReadOnly));
  EXPECT_EQ(converted.readAll(), QByteArray("{\"Zone\": {}}"));
}

// However long the engine would take, the window waits one time-out in all:
// the engine is killed within it, and what it takes to end is counted in it.
TEST_F(EpJsonConversionTest, anEngineRunningLateIsKilledWithinTheOneTimeOut) {
  for (const std::chrono::milliseconds timeout : {50ms, 1000ms, 30000ms}) {
    SCOPED_TRACE(timeout.count());
    ProcessLog log;
    EpJsonConversion conversion(timeout, std::make_unique<StandInProcess>(log, QByteArray(), QString()));
    EXPECT_FALSE(conversion.run(path("/opt/engine/energyplus"), file("late.idf"), file("late.epJSON")));

    EXPECT_EQ(log.kills, 1);
    ASSERT_EQ(log.waits.size(), 2u) << "until the time-out, then for the kill";
    EXPECT_GT(log.waits.back(), 0ms) << "the kill is given time to take effect";
    EXPECT_LE(std::accumulate(log.waits.begin(), log.waits.end(), 0ms), timeout);
    EXPECT_FALSE(QFile::exists(toQString(file("late.epJSON"))));
  }
}
