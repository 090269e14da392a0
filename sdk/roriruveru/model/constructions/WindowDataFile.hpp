#ifndef RORIRUVERU_MODEL_WINDOWDATAFILE_HPP
#define RORIRUVERU_MODEL_WINDOWDATAFILE_HPP

// A window whose layers come from a window data file; always a fenestration.

#include <roriruveru/model/constructions/ConstructionBase.hpp>
#include <roriruveru/model/generated/WindowDataFileAccessors.hpp>

namespace vantora::model {

class WindowDataFile : public ConstructionBase
{
  VANTORA_MODEL_CONCRETE_CLASS(WindowDataFile, ConstructionBase, VT_Construction_WindowDataFile)
  VANTORA_GENERATED_ACCESSORS(WindowDataFile)

 public:
  explicit WindowDataFile(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_WINDOWDATAFILE_HPP
