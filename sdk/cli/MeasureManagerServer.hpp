#ifndef SDK_CLI_MEASUREMANAGERSERVER_HPP
#define SDK_CLI_MEASUREMANAGERSERVER_HPP

// The measure-manager HTTP server: listens on 127.0.0.1 only and hands every
// request to the handlers, one at a time on the thread that runs it, while
// any number of connections stay open.

#include "MeasureManagerHandlers.hpp"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <string>

namespace vantora::cli {

class MeasureManagerServer
{
 public:
  // `handlers` must outlive the server.
  explicit MeasureManagerServer(MeasureManagerHandlers& handlers);

  // Binds the port (0: one the system picks); false, with `error` set, when it cannot be had.
  bool listen(unsigned short port, std::string& error);
  unsigned short port() const;

  // Serves until stop().
  void run();
  // May be called from any thread.
  void stop();

 private:
  void accept();

  MeasureManagerHandlers& m_handlers;
  boost::asio::io_context m_io;
  boost::asio::ip::tcp::acceptor m_acceptor;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_MEASUREMANAGERSERVER_HPP
