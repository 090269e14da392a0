#ifndef RORIRUVERU_MODEL_GOVERNEDFIELD_HPP
#define RORIRUVERU_MODEL_GOVERNEDFIELD_HPP

// Autosizable fields the engine reads only under some keys of another field
// of the same object: an ideal loads system's flow rates and capacities under
// its limits, the design capacities and supply air flow rates of zone
// equipment, unitary systems and system sizing under their methods. An
// autosized field its object leaves unread needs no sizing run. The rows name
// fields, which the model's types and the engine's share, so that the model's
// search for autosized fields and the engine input's checks read one table.

#include <roriruveru/model/idf/IdfObject.hpp>

#include <string>
#include <vector>

namespace vantora::model::detail {

struct GovernedField
{
  std::string field;
  std::string governingField;
  // The keys under which the engine reads the field: it is sized from the
  // sizing run, or scaled from what the run sizes.
  std::vector<std::string> readUnder;
};

// Every row; a field governed two ways has a row for each.
const std::vector<GovernedField>& governedFields();

// Whether the engine reads field `index` of the object. False only where the
// object holds a governing field of the table whose key (or default) leaves
// it unread, and no other that reads it; an empty key without a default
// counts as reading it.
bool engineReadsField(const IdfObject& object, unsigned index);

}  // namespace vantora::model::detail

#endif  // RORIRUVERU_MODEL_GOVERNEDFIELD_HPP
