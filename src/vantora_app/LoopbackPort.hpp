#ifndef VANTORA_APP_LOOPBACKPORT_HPP
#define VANTORA_APP_LOOPBACKPORT_HPP

// A TCP port of the IPv4 loopback interface that was free a moment ago: the
// system picks it for a socket that is closed again at once. Plain sockets,
// so it works before any application object exists. 0 when no socket could
// be bound.

namespace vantora {

unsigned short freeLoopbackPort();

}  // namespace vantora

#endif  // VANTORA_APP_LOOPBACKPORT_HPP
