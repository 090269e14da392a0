/*
 * Creates the construction in the given model and sets nothing further.
 */
#include <roriruveru/model/constructions/WindowDataFile.hpp>

namespace vantora::model {

WindowDataFile::WindowDataFile(const Model& model) : ConstructionBase(iddObjectType(), model) {}

}  // namespace vantora::model
