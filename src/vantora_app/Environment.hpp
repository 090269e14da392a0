#ifndef VANTORA_APP_ENVIRONMENT_HPP
#define VANTORA_APP_ENVIRONMENT_HPP

// The environment variables start-up reads, and their integers.

#include <optional>
#include <string>

namespace vantora {

// The variable's value; empty when it is not set (an empty value is set).
std::optional<std::string> environmentValue(const char* name);

// The integer of `text` in C notation: decimal, "0x" hexadecimal or, with a
// leading "0", octal, after an optional sign. Empty unless the whole text
// (blanks around it aside) is one integer that fits.
std::optional<long long> parseCInteger(const std::string& text);

}  // namespace vantora

#endif  // VANTORA_APP_ENVIRONMENT_HPP
