// Boost.Asio and its TLS part, compiled once for the whole program. Every
// other source sees their declarations only: BOOST_ASIO_SEPARATE_COMPILATION
// is set for everything that links the SDK's workflow part.

#include <boost/asio/impl/src.hpp>
#include <boost/asio/ssl/impl/src.hpp>
