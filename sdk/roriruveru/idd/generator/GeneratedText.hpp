#ifndef RORIRUVERU_IDD_GENERATOR_GENERATEDTEXT_HPP
#define RORIRUVERU_IDD_GENERATOR_GENERATEDTEXT_HPP

// Text pieces that every file of the schema generator writes.

#include <string>

namespace vantora::generator {

inline const char* generatedNote = "// Generated from sdk/roriruveru/idd/*.idd by vantora_idd_generator; do not edit.\n";

// The text as a C++ string literal.
inline std::string quoted(const std::string& text) {
  std::string result = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      result.push_back('\\');
    }
    result.push_back(c);
  }
  result.push_back('"');
  return result;
}

}  // namespace vantora::generator

#endif  // RORIRUVERU_IDD_GENERATOR_GENERATEDTEXT_HPP
