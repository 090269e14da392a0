#ifndef SDK_CLI_PROGRESSCHANNEL_HPP
#define SDK_CLI_PROGRESSCHANNEL_HPP

// Where the runner's progress lines go: one TCP connection to the port the
// Run tab listens on, else standard output. Every line is one flushed write,
// so a reader that splits blocks at line ends never sees half a line.

#include <iosfwd>
#include <string>

namespace vantora::cli {

class ProgressChannel
{
 public:
  explicit ProgressChannel(std::ostream& fallback);
  ProgressChannel(const ProgressChannel&) = delete;
  ProgressChannel& operator=(const ProgressChannel&) = delete;
  ~ProgressChannel();

  // Connects to 127.0.0.1:port; false, with `error` set, leaves the channel on standard output.
  bool connect(unsigned short port, std::string& error);
  bool connected() const { return m_socket >= 0; }

  // Line breaks inside `line` become blanks. A connection that breaks off
  // hands this and every later line to standard output.
  void send(const std::string& line);

 private:
  std::ostream& m_fallback;
  int m_socket = -1;
};

}  // namespace vantora::cli

#endif  // SDK_CLI_PROGRESSCHANNEL_HPP
