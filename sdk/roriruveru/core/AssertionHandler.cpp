// The program-wide handler of failed Boost assertions. Every unit compiled
// with BOOST_ENABLE_ASSERT_HANDLER that asserts refers to these functions, so
// the linker takes this object from the static SDK library wherever needed.

#include "Logger.hpp"

#include <boost/assert.hpp>

#include <string>

namespace {

const char* orEmpty(const char* text) {
  return text ? text : "";
}

std::string assertionText(char const* expr, char const* function, char const* file, long line) {
  return std::string("Assertion ") + orEmpty(expr) + " failed on line " + std::to_string(line) + " of "
         + orEmpty(function) + " in file " + orEmpty(file) + ".";
}

void report(const std::string& text) {
  // From the first failure on, the log also reaches standard error.
  vantora::Logger::instance().standardErrLogger().enable();
  vantora::logFree(vantora::Fatal, "BOOST_ASSERT", text);
}

}  // namespace

namespace boost {

void assertion_failed(char const* expr, char const* function, char const* file, long line) {
  report(assertionText(expr, function, file, line));
}

void assertion_failed_msg(char const* expr, char const* msg, char const* function, char const* file, long line) {
  report(assertionText(expr, function, file, line) + " " + orEmpty(msg));
}

}  // namespace boost
