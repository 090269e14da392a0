#ifndef SDK_CLI_MEASUREMANAGERSERVER_HPP
#define SDK_CLI_MEASUREMANAGERSERVER_HPP

// The measure-manager HTTP server: listens on 127.0.0.1 only and hands every
// request to the handlers, one at a time on the thread that runs it, while
// any number of connections stay open.

#include "MeasureManagerHandlers.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

namespace vantora::cli {

// What keeps many or stuck clients from wearing the server down.
struct ServerLimits
{
  // Connections served at once; more wait in the system's queue, so the
  // server never runs out of descriptors.
  std::size_t maxSessions = 128;
  // A client that says nothing for this long is let go.
  std::chrono::milliseconds idleTimeout{30000};
  // After a failed accept (no descriptor, no memory) the next one waits this
  // long, twice as long after each further failure, up to the maximum.
  std::chrono::milliseconds firstAcceptBackoff{50};
  std::chrono::milliseconds maxAcceptBackoff{2000};
};

class MeasureManagerServer
{
 public:
  // `handlers` must outlive the server.
  explicit MeasureManagerServer(MeasureManagerHandlers& handlers, ServerLimits limits = ServerLimits());
  ~MeasureManagerServer();
  MeasureManagerServer(const MeasureManagerServer&) = delete;
  MeasureManagerServer& operator=(const MeasureManagerServer&) = delete;

  // Binds the port (0: one the system picks); false, with `error` set, when it cannot be had.
  bool listen(unsigned short port, std::string& error);
  unsigned short port() const;

  // Serves until stop().
  void run();
  // May be called from any thread.
  void stop();

  // Counts, readable from any thread: connections being served, accepts that
  // failed, and waits after a failed accept that have ended.
  std::size_t openSessions() const { return m_sessions; }
  std::size_t acceptFailures() const { return m_acceptFailures; }
  std::size_t acceptBackoffs() const { return m_acceptBackoffs; }

 private:
  void accept();
  void onAcceptFailed(const boost::system::error_code& error);
  void onSessionEnded();

  // Declared first, so that sessions ending while the members go find them.
  bool m_closing = false;
  std::atomic<std::size_t> m_sessions{0};
  std::atomic<std::size_t> m_acceptFailures{0};
  std::atomic<std::size_t> m_acceptBackoffs{0};

  MeasureManagerHandlers& m_handlers;
  ServerLimits m_limits;
  bool m_accepting = false;
  std::chrono::milliseconds m_backoff{0};
  boost::asio::io_context m_io;
  boost::asio::ip::tcp::acceptor m_acceptor;
  boost::asio::steady_timer m_backoffTimer;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_MEASUREMANAGERSERVER_HPP
