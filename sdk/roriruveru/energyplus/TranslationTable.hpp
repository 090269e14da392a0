#ifndef RORIRUVERU_ENERGYPLUS_TRANSLATIONTABLE_HPP
#define RORIRUVERU_ENERGYPLUS_TRANSLATIONTABLE_HPP

// Which model type becomes which engine type. Most pairs share their field
// names, so one row names both types and the fields whose names differ; the
// translators copy field by field name in both directions. A type that needs
// more than copying adds its own function in the row. New types add rows.

#include <roriruveru/utilities/idd/IddEnums.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vantora::energyplus {

struct TranslationRow
{
  IddObjectType modelType;
  IddObjectType engineType;
  // (model field name, engine field name) where the two differ.
  std::vector<std::pair<std::string, std::string>> renamedFields;
};

const std::vector<TranslationRow>& translationRows();
const TranslationRow* rowForModelType(IddObjectType type);
const TranslationRow* rowForEngineType(IddObjectType type);

// Model types with no engine counterpart, left out without a warning.
bool isLeftOutSilently(IddObjectType type);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_TRANSLATIONTABLE_HPP
