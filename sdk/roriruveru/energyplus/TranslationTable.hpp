#ifndef RORIRUVERU_ENERGYPLUS_TRANSLATIONTABLE_HPP
#define RORIRUVERU_ENERGYPLUS_TRANSLATIONTABLE_HPP

// Which model type becomes which engine type. Most pairs share their field
// names, so one row names both types and the fields whose names differ; the
// translators copy field by field name in both directions. A type that needs
// more than copying adds its own function in the row. New types add rows.

#include <roriruveru/model/idd/IddEnums.hpp>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantora {
class IddObject;
class WorkspaceObject;
namespace model {
  class ModelObject;
}
}  // namespace vantora

namespace vantora::energyplus {

class ForwardContext;
class ReverseContext;
struct TranslationRow;

using ForwardFunction = void (*)(ForwardContext& context, const model::ModelObject& object, const TranslationRow& row);
using ReverseFunction = void (*)(ReverseContext& context, const WorkspaceObject& object, const TranslationRow& row);

struct TranslationRow
{
  IddObjectType modelType;
  IddObjectType engineType;
  // (model field name, engine field name) where the two differ.
  std::vector<std::pair<std::string, std::string>> renamedFields;
  // (model key, engine key) of choice fields whose keys differ.
  std::vector<std::pair<std::string, std::string>> renamedKeys = {};
  // Empty: the fields are copied by name.
  ForwardFunction forward = nullptr;
  ReverseFunction reverse = nullptr;
  // The engine gets the model's defaults too where the model leaves a field
  // to them, not only where the engine requires a value: the values the
  // inspector shows are the ones the engine sizes with.
  bool writesDefaults = false;
};

const std::vector<TranslationRow>& translationRows();
// The first row of the type: a model type may have more rows, for the engine
// types that read back as it.
const TranslationRow* rowForModelType(IddObjectType type);
const TranslationRow* rowForEngineType(IddObjectType type);

// The row without its port renames: reading back, the ports follow from the
// loops, while the other renamed fields come across.
const TranslationRow& withoutPorts(const TranslationRow& row);

// Whether the model holds the engine field's value by what the object is
// and where it stands, not in a field (a unit ventilator's coil option, by
// the coils it holds): read back, the value is not lost.
bool isHeldByStructure(IddObjectType engineType, const std::string& field, const std::string& value);

// The types of the engine's dictionary that `keep` takes, in its order: for
// the walks over written objects of a few kinds, made once by each caller.
std::vector<IddObjectType> engineTypesWhere(const std::function<bool(const IddObject&)>& keep);

// Model types with no engine counterpart, or written as part of the objects
// that use them (definitions, rules, groups), left out without a warning.
bool isLeftOutSilently(IddObjectType type);

}  // namespace vantora::energyplus

#endif  // RORIRUVERU_ENERGYPLUS_TRANSLATIONTABLE_HPP
