#ifndef TESTS_SRC_BIMSERVER_CONNECTIONFIXTURE_HPP
#define TESTS_SRC_BIMSERVER_CONNECTIONFIXTURE_HPP

// What the connection and dialog tests share: limits that a test lowers for
// its own span, and a free loopback port that nothing listens on.

#include <bimserver/BIMserverConnection.hpp>

#include <QTcpServer>

namespace vantora::bimserver::test {

class ScopedLimits
{
 public:
  explicit ScopedLimits(const ConnectionLimits& limits) : m_previous(connectionLimits()) {
    setConnectionLimits(limits);
  }
  ~ScopedLimits() { setConnectionLimits(m_previous); }
  ScopedLimits(const ScopedLimits&) = delete;
  ScopedLimits& operator=(const ScopedLimits&) = delete;

 private:
  ConnectionLimits m_previous;
};

// A port that was free a moment ago and that nothing listens on now.
inline quint16 closedPort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  const quint16 port = probe.serverPort();
  probe.close();
  return port;
}

}  // namespace vantora::bimserver::test

#endif  // TESTS_SRC_BIMSERVER_CONNECTIONFIXTURE_HPP
