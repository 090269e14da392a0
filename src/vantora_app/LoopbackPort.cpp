/*
 * Finds an unused TCP port on the loopback interface by binding a socket and reading back what the
 * system chose. The platform block gives both socket interfaces the same names, so the search
 * itself is written once. The port is not reserved: another process can take it before the caller
 * binds it.
 */
#include "LoopbackPort.hpp"

#ifdef _WIN32
#  include <winsock2.h>
#  include <ws2tcpip.h>
#else
#  include <arpa/inet.h>
#  include <netinet/in.h>
#  include <sys/socket.h>
#  include <unistd.h>
#endif

namespace vantora {

namespace {

#ifdef _WIN32
  using Socket = SOCKET;
  constexpr Socket kNoSocket = INVALID_SOCKET;
  void closeSocket(Socket s) {
    ::closesocket(s);
  }
  using AddressLength = int;

  // Winsock must be started once per process before the first socket.
  bool startSockets() {
    // A static local is initialised once even when threads race here, and a failed start is
    // remembered, not retried.
    static const bool started = [] {
      WSADATA data;
      return ::WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return started;
  }
#else
  using Socket = int;
  constexpr Socket kNoSocket = -1;
  void closeSocket(Socket s) {
    ::close(s);
  }
  using AddressLength = socklen_t;

  bool startSockets() {
    return true;
  }
#endif

}  // namespace

unsigned short freeLoopbackPort() {
  if (!startSockets()) {
    return 0;
  }
  const Socket s = ::socket(AF_INET, SOCK_STREAM, 0);
  if (s == kNoSocket) {
    return 0;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets bind choose; getsockname then fills in the real number.
  address.sin_port = 0;
  unsigned short port = 0;
  AddressLength length = sizeof(address);
  if (::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0
      && ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
    port = ntohs(address.sin_port);
  }
  closeSocket(s);
  return port;
}

}  // namespace vantora
