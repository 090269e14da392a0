#ifndef RORIRUVERU_MODEL_LOADEDMODELCHECKS_HPP
#define RORIRUVERU_MODEL_LOADEDMODELCHECKS_HPP

// What a model file may hold that the model's own calls never make, put
// right once the file's objects are in: rules without a ruleset leave, rules
// and rulesets without their day profile get one holding 0, and day profiles
// are sorted, keep the first of equal times and end at 24:00; HVAC links
// that break a loop are cut, and HVAC objects get the companions and parts
// their constructors make.

#include <functional>
#include <string>
#include <vector>

namespace vantora {
class IdfObject;
class UUID;
}  // namespace vantora

namespace vantora::model {

class Model;
class ModelObject;

namespace detail {

  // One warning per object put right.
  std::vector<std::string> mendLoadedModel(const Model& model);
  // How a warning names an object: "<type> '<name>'" by default, the type
  // as the model file gives it; a translator names it as its input did.
  using DescribeObject = std::function<std::string(const ModelObject&)>;

  // The HVAC part of it, also for models built by a translator: zones get
  // their equipment list and sizing, loops their sizing, units the parts
  // they always have; a list loses equipment that is gone or listed by an
  // earlier zone.
  void mendHVACCompanions(const Model& model, std::vector<std::string>& warnings,
                          const DescribeObject& describe = {});
  // The equipment list and the sizing a zone lacks, as free objects with the
  // fields mendHVACCompanions gives them, in its order: a translator that
  // knows its zones lack both adds them with the zones, in one addition.
  void appendHVACCompanions(std::vector<IdfObject>& objects, const UUID& zone, bool list, bool sizing);

}  // namespace detail

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LOADEDMODELCHECKS_HPP
