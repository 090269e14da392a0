#ifndef RORIRUVERU_UTILITIES_IDD_IDDEMBEDDED_HPP
#define RORIRUVERU_UTILITIES_IDD_IDDEMBEDDED_HPP

// The schema text compiled into the library; the build's generator writes the
// definition from sdk/roriruveru/idd/*.idd.

#include <string>
#include <vector>

namespace vantora::detail {

struct EmbeddedIddSource
{
  std::string fileName;
  std::string text;
};

std::vector<EmbeddedIddSource> embeddedIddSources();

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_IDD_IDDEMBEDDED_HPP
