#ifndef RORIRUVERU_ENERGYPLUS_READREPORTS_HPP
#define RORIRUVERU_ENERGYPLUS_READREPORTS_HPP

// What an import tells at its end from its record of what it read.

#include <roriruveru/energyplus/ReadRecord.hpp>
#include <roriruveru/core/Logger.hpp>

#include <functional>
#include <string>
#include <vector>

namespace vantora::energyplus {

// Names, through `warn`, for each input object copied into the model, the
// values no copy took in and those naming what the model does not hold, as
// people's comfort schedules or a building's terrain; a value that one of
// `told` names for the object already is left out.
void warnOfValuesNotRead(ReadRecord& record, const model::Model& model, const std::vector<LogMessage>& told,
                         const std::function<void(const std::string&)>& warn);

// In the input's order, the objects listed as not translated and those that
// reached no object of the model; not the reader's own (the version, the
// geometry rules).
std::vector<IdfObject> notRead(ReadRecord& record, const model::Model& model);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_READREPORTS_HPP
