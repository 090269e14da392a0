#ifndef VANTORA_LIB_HVAC_COMPONENTITEMFACTORY_HPP
#define VANTORA_LIB_HVAC_COMPONENTITEMFACTORY_HPP

// Turns the components of one branch into the cells that draw them: one
// item per component in flow order, parented to the branch, with its model
// object and, where the component may leave, its remove button. A component
// of no drawn kind gets no cell and leaves no gap.

#include "ModelObjectGraphicsItem.hpp"

#include <roriruveru/core/UUID.hpp>

#include <QColor>

#include <vector>

namespace vantora {

// The drawing that owns a demand side answers the colour of each plenum on
// it. The plenum items of a zone branch find it four levels up: branch,
// branch group, demand side, drawing.
class PlenumColorSource
{
 public:
  virtual ~PlenumColorSource() = default;
  virtual QColor plenumColor(const UUID& plenumHandle) const = 0;
};

// The colour a plenum item takes where no drawing lies four levels up.
QColor defaultPlenumColor();

// New items owned by `parent`, in the order of `modelObjects`. When
// `parent` is already in a scene, every item reports through it.
std::vector<GridItem*> makeItemsForModelObjects(const std::vector<model::ModelObject>& modelObjects,
                                                QGraphicsItem* parent);

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_COMPONENTITEMFACTORY_HPP
