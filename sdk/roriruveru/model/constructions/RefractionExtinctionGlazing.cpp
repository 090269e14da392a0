/*
 * Creates a glazing layer in a model from its thickness and its solar and visible optical values.
 * The setters run as one chain inside a batch of edits, and their joint result goes to
 * requireStartingValues.
 */
#include <roriruveru/model/constructions/RefractionExtinctionGlazing.hpp>

namespace vantora::model {

RefractionExtinctionGlazing::RefractionExtinctionGlazing(const Model& model, double thickness,
                                                         double solarIndexofRefraction,
                                                         double solarExtinctionCoefficient,
                                                         double visibleIndexofRefraction,
                                                         double visibleExtinctionCoefficient)
  : FenestrationMaterial(iddObjectType(), model) {
  // Declared ahead of the setters, the batch lasts until the constructor body ends and so spans
  // all five edits.
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  requireStartingValues(setThickness(thickness) && setSolarIndexofRefraction(solarIndexofRefraction)
                        && setSolarExtinctionCoefficient(solarExtinctionCoefficient)
                        && setVisibleIndexofRefraction(visibleIndexofRefraction)
                        && setVisibleExtinctionCoefficient(visibleExtinctionCoefficient));
}

}  // namespace vantora::model
