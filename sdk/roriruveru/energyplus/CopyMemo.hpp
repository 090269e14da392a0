#ifndef RORIRUVERU_ENERGYPLUS_COPYMEMO_HPP
#define RORIRUVERU_ENERGYPLUS_COPYMEMO_HPP

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vantora::energyplus {

// What copiedByName works out again and again in one translation, kept by
// the caller for as long as the sources are not edited.
struct CopyMemo
{
  // How the target's schema reads a group value, in slots by the value's
  // text: the vertices of a large input share few distinct coordinates.
  // Fixed size, so memory does not grow with values that all differ.
  struct Reading
  {
    const void* field = nullptr;
    std::string text;
    bool accepted = false;
    bool asGiven = false;
    std::string stored;
  };
  std::vector<Reading> readings;
  // By a source's stored pointer text, its target's name, for sources of
  // one store: each target is named by many sources.
  const void* store = nullptr;
  std::unordered_map<std::string_view, std::string> targetNames;
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_COPYMEMO_HPP
