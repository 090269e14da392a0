#ifndef TESTS_SUPPORT_SCOPEDVARIABLE_HPP
#define TESTS_SUPPORT_SCOPEDVARIABLE_HPP

// Sets (or, for an empty optional, unsets) an environment variable for the
// life of the object, and puts the old value back afterwards.

#include <cstdlib>
#include <optional>
#include <string>

namespace vantora::test {

class ScopedVariable
{
 public:
  ScopedVariable(std::string name, const std::optional<std::string>& value) : m_name(std::move(name)) {
    if (const char* old = std::getenv(m_name.c_str())) {
      m_old = old;
    }
    set(value);
  }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;
  ~ScopedVariable() { set(m_old); }

 private:
  void set(const std::optional<std::string>& value) const {
    if (value) {
      setenv(m_name.c_str(), value->c_str(), 1);
    } else {
      unsetenv(m_name.c_str());
    }
  }

  std::string m_name;
  std::optional<std::string> m_old;
};

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_SCOPEDVARIABLE_HPP
