#ifndef RORIRUVERU_ENERGYPLUS_FIELDCOPY_HPP
#define RORIRUVERU_ENERGYPLUS_FIELDCOPY_HPP

#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/utilities/core/ProgressBar.hpp>
#include <roriruveru/utilities/idf/IdfObject.hpp>

#include <string>
#include <vector>

namespace vantora::energyplus {

// Copies every field of `target` that `source` has under the same name (or
// the row's other name), pointers as target names. Answers the values the
// target refused, as "field: value".
std::vector<std::string> copyFieldsByName(const IdfObject& source, IdfObject& target, const TranslationRow& row,
                                          bool toEngine);

// Calls `step` for each object, moving the bar, when given, one step each.
template <typename Object, typename Step>
void forEachWithProgress(const std::vector<Object>& objects, ProgressBar* progress, Step step) {
  if (progress != nullptr) {
    progress->setRange(0, static_cast<int>(objects.size()));
  }
  int done = 0;
  for (const auto& object : objects) {
    if (progress != nullptr) {
      progress->setValue(++done);
    }
    step(object);
  }
}

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_FIELDCOPY_HPP
