#include <roriruveru/model/WindowDataFile.hpp>

namespace vantora::model {

WindowDataFile::WindowDataFile(const Model& model) : ConstructionBase(iddObjectType(), model) {}

}  // namespace vantora::model
