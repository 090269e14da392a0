/*
 * Sends each progress line to a loopback TCP connection when there is one, and to the fallback
 * stream otherwise. m_socket holds the state: it is -1 until connect succeeds and again once a
 * send fails, after which lines go to the fallback.
 */
#include "ProgressChannel.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantora::cli {

ProgressChannel::ProgressChannel(std::ostream& fallback) : m_fallback(fallback) {}

ProgressChannel::~ProgressChannel() {
  if (m_socket >= 0) {
    ::close(m_socket);
  }
}

bool ProgressChannel::connect(unsigned short port, std::string& error) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  int result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  while (result < 0 && errno == EINTR) {
    result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address);
  }
  if (result < 0) {
    error = std::strerror(errno);
    ::close(fd);
    return false;
  }
  // Set only once connected, so a failed attempt leaves send on the fallback.
  m_socket = fd;
  return true;
}

void ProgressChannel::send(const std::string& line) {
  std::string text = line;
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  text += '\n';
  if (m_socket >= 0) {
    std::size_t sent = 0;
    while (sent < text.size()) {
      // A send may take only part of the text, so the loop carries on from `sent`. MSG_NOSIGNAL
      // turns a vanished reader into an error return instead of a SIGPIPE that could end the
      // process.
      const ssize_t n = ::send(m_socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
      if (n < 0 && errno == EINTR) {
        continue;
      }
      if (n <= 0) {
        break;
      }
      sent += static_cast<std::size_t>(n);
    }
    if (sent == text.size()) {
      return;
    }
    ::close(m_socket);
    m_socket = -1;
    // With nothing sent, the line falls through to the fallback and is not lost.
    if (sent > 0) {
      return;  // the reader has part of the line; repeating it would show it twice
    }
  }
  m_fallback << text;
  m_fallback.flush();
}

}  // namespace vantora::cli
