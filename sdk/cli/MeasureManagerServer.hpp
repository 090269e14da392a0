#ifndef SDK_CLI_MEASUREMANAGERSERVER_HPP
#define SDK_CLI_MEASUREMANAGERSERVER_HPP

// The measure-manager HTTP server: listens on 127.0.0.1 only and hands every
// request to the handlers, one at a time on the thread that runs it, while
// any number of connections stay open.

#include "MeasureManagerHandlers.hpp"

#include <memory>
#include <string>

namespace vantora::cli {

class MeasureManagerServer
{
 public:
  // `handlers` must outlive the server.
  explicit MeasureManagerServer(MeasureManagerHandlers& handlers);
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

 private:
  // The sockets, behind this, keep Asio out of every file that includes us.
  class Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_MEASUREMANAGERSERVER_HPP
