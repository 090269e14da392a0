/*
 * Creates a gas mixture layer in a model and fills in its count, thickness and four gas slots
 * within one batch of edits.
 */
#include <roriruveru/model/constructions/GasMixture.hpp>

namespace vantora::model {

GasMixture::GasMixture(const Model& model, int numberofGasesinMixture, double thickness, const std::string& gas1Type,
                       double gas1Fraction, const std::string& gas2Type, double gas2Fraction,
                       const std::string& gas3Type, double gas3Fraction, const std::string& gas4Type,
                       double gas4Fraction)
  : FenestrationMaterial(iddObjectType(), model) {
  vantora::detail::WorkspaceObject_Impl::EditBatch batch(*getImpl());
  // The four type and fraction pairs are set whatever the count is: a count of 2 with the other
  // arguments left out still stores Krypton and Xenon at 0.01 each.
  requireStartingValues(setNumberofGasesinMixture(numberofGasesinMixture) && setThickness(thickness)
                        && setGas1Type(gas1Type) && setGas1Fraction(gas1Fraction) && setGas2Type(gas2Type)
                        && setGas2Fraction(gas2Fraction) && setGas3Type(gas3Type) && setGas3Fraction(gas3Fraction)
                        && setGas4Type(gas4Type) && setGas4Fraction(gas4Fraction));
}

}  // namespace vantora::model
