#ifndef SDK_CLI_MEASUREMANAGERSERVER_HPP
#define SDK_CLI_MEASUREMANAGERSERVER_HPP

// The measure-manager HTTP server: listens on 127.0.0.1 only and hands every
// request to the handlers, one at a time on the thread that runs it, while
// any number of connections stay open.

#include "MeasureManagerHandlers.hpp"

#include <chrono>
#include <cstddef>
#include <memory>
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
  std::size_t openSessions() const;
  std::size_t acceptFailures() const;
  std::size_t acceptBackoffs() const;

 private:
  // The sockets, behind this, keep Asio out of every file that includes us.
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_MEASUREMANAGERSERVER_HPP
