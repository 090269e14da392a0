#ifndef TESTS_SUPPORT_MEASURESERVER_HPP
#define TESTS_SUPPORT_MEASURESERVER_HPP

// `vantora measure -s PORT`, the measure-manager server this build makes, on
// a loopback port that was free a moment ago, with its local library in
// `libraryDir`; killed when the object goes.

#include <model_editor/Conversions.hpp>
#include <utilities/ApplicationPaths.hpp>

#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QUrl>

namespace vantora::test {

class MeasureServer
{
 public:
  explicit MeasureServer(const path& libraryDir) {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    m_port = probe.serverPort();
    probe.close();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("VANTORA_LOCAL_LIBRARY", toQString(libraryDir));
    m_process.setProcessEnvironment(environment);
    m_process.setProgram(toQString(getCLIPath()));
    m_process.setArguments({"measure", "-s", QString::number(m_port)});
    m_process.start();
  }
  ~MeasureServer() { kill(); }

  MeasureServer(const MeasureServer&) = delete;
  MeasureServer& operator=(const MeasureServer&) = delete;

  bool started() { return m_process.waitForStarted(); }
  bool running() const { return m_process.state() == QProcess::Running; }
  void kill() {
    if (m_process.state() != QProcess::NotRunning) {
      m_process.kill();
      m_process.waitForFinished();
    }
  }
  QUrl url() const { return QUrl(QString("http://127.0.0.1:%1").arg(m_port)); }

 private:
  quint16 m_port = 0;
  QProcess m_process;
};

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_MEASURESERVER_HPP
