/*
 * Tells whether an input object names a part whose type has no translation row, wording the reason
 * for the first one found; the field pairs to check are derived once for each row and kept for its
 * later objects.
 */
#include <roriruveru/energyplus/UnheldParts.hpp>

#include <roriruveru/energyplus/FieldCopy.hpp>
#include <roriruveru/model/idd/IddFile.hpp>
#include <roriruveru/model/idd/IddObject.hpp>

#include <algorithm>

namespace vantora::energyplus {

std::optional<std::string> UnheldParts::reason(const WorkspaceObject& object, const TranslationRow& row) {
  // Asked of every input object: most types name no part.
  auto known = m_partFields.find(&row);
  // An empty list is kept too, so a type that names no parts is worked out only once.
  if (known == m_partFields.end()) {
    const IddObject idd = object.iddObject();
    std::vector<std::pair<unsigned, unsigned>> pairs;
    if (const auto target = IddFactory::instance().getObject(row.modelType)) {
      for (const auto& [source, copiedTo] : copiedFields(idd, *target, row, false).fields) {
        // The type field stands directly before the name field, so field 0 can have none and
        // `source - 1` must not wrap.
        if (source > 0 && namesTypeOfNext(idd, source - 1) && target->impl().isPointerField(copiedTo)) {
          pairs.emplace_back(source - 1, source);
        }
      }
    }
    // Told in the input's order of fields.
    std::sort(pairs.begin(), pairs.end());
    known = m_partFields.emplace(&row, std::move(pairs)).first;
  }
  for (const auto& [typeField, nameField] : known->second) {
    const std::string type = object.getString(typeField).value_or("");
    const std::string name = object.getString(nameField).value_or("");
    if (type.empty() || name.empty()) {
      continue;
    }
    const auto partType = IddFactory::instance().getObject(type);
    // A type the factory does not know counts as unheld, like one without a row.
    if (partType && rowForEngineType(partType->type()) != nullptr) {
      continue;
    }
    const std::string role = object.iddObject().getField(typeField)->name();
    // The ending is cut by length alone: "Cooling Coil Object Type", 24 characters less 12, leaves
    // "Cooling Coil".
    return "its " + role.substr(0, role.size() - std::string(" Object Type").size()) + " is " + type + " '" + name
           + "', a type the model cannot hold";
  }
  return std::nullopt;
}

}  // namespace vantora::energyplus
