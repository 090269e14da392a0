#ifndef RORIRUVERU_UTILITIES_CORE_EXCEPTION_HPP
#define RORIRUVERU_UTILITIES_CORE_EXCEPTION_HPP

#include <stdexcept>
#include <string>

namespace vantora {

// The SDK's exception: thrown for failures a caller cannot go on from.
class Exception : public std::runtime_error
{
 public:
  explicit Exception(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_EXCEPTION_HPP
