#ifndef RORIRUVERU_MODEL_VERSION_HPP
#define RORIRUVERU_MODEL_VERSION_HPP

// The version object every model holds: which SDK version wrote the model.
// Models make it themselves; get it with getUniqueModelObject<Version>().

#include <roriruveru/model/core/ModelObject.hpp>

namespace vantora::model {

class Version : public ModelObject
{
  VANTORA_MODEL_CONCRETE_CLASS(Version, ModelObject, VT_Version)

 public:
  std::string versionIdentifier() const;
  bool setVersionIdentifier(const std::string& version);
  std::optional<std::string> prereleaseIdentifier() const;
  bool setPrereleaseIdentifier(const std::string& prerelease);
  void resetPrereleaseIdentifier();
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_VERSION_HPP
