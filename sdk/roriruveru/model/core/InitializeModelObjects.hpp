#ifndef RORIRUVERU_MODEL_INITIALIZEMODELOBJECTS_HPP
#define RORIRUVERU_MODEL_INITIALIZEMODELOBJECTS_HPP

// The last step of putting a model in front of the user: what every model
// must hold once all its objects are in.

namespace vantora::model {

class Model;

// Adds the objects every model holds (its version object) when they are
// missing. A complete model is left as it is, and nothing fires for it.
void initializeModelObjects(const Model& model);

// Gives a model made from nothing the one-per-model objects its pages show
// (its building, site and simulation settings), so that a user who only
// looks at them changes nothing. Objects already there are kept.
void addNewModelObjects(const Model& model);

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_INITIALIZEMODELOBJECTS_HPP
