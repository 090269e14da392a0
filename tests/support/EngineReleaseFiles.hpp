#ifndef TESTS_SUPPORT_ENGINERELEASEFILES_HPP
#define TESTS_SUPPORT_ENGINERELEASEFILES_HPP

// What the tests of engine input of other releases share: a file read from
// its text, and a look through what the reader said of it. The messages
// one a line come from test::joined (EngineInputModels.hpp).

#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idf/IdfFile.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace vantora::test {

// The engine input `text` read whole; an empty file, and a failure, where it is not.
inline IdfFile loaded(const std::string& text) {
  std::istringstream input(text);
  auto file = IdfFile::load(input, IddFileType::EnergyPlus);
  EXPECT_TRUE(file);
  return file ? *file : IdfFile(IddFileType::EnergyPlus);
}

// Whether any of the messages holds `text`.
inline bool mentions(const std::vector<std::string>& messages, const std::string& text) {
  return std::any_of(messages.begin(), messages.end(),
                     [&](const std::string& m) { return m.find(text) != std::string::npos; });
}

}  // namespace vantora::test

#endif  // TESTS_SUPPORT_ENGINERELEASEFILES_HPP
