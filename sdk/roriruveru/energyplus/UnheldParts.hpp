#ifndef RORIRUVERU_ENERGYPLUS_UNHELDPARTS_HPP
#define RORIRUVERU_ENERGYPLUS_UNHELDPARTS_HPP

// Units, terminals and coil systems name their parts by type and name. A
// part of a type the model does not hold cannot join its unit, and the model
// would make the unit whole with parts the input never had: such a unit is
// left out instead, as the part is.

#include <roriruveru/energyplus/TranslationTable.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vantora::energyplus {

class UnheldParts
{
 public:
  // Why the input object, read by `row`, is left out: "its Cooling Coil is
  // Coil:Cooling:DX 'Coil 1', a type the model cannot hold"; empty when it
  // names no part of such a type.
  std::optional<std::string> reason(const WorkspaceObject& object, const TranslationRow& row);

 private:
  // By the row, which reads one input type: the (type field, name field)
  // pairs whose name the model object takes as a pointer to its part.
  std::unordered_map<const TranslationRow*, std::vector<std::pair<unsigned, unsigned>>> m_partFields;
};

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_UNHELDPARTS_HPP
