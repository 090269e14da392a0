#ifndef RORIRUVERU_MODEL_LAYEREDCONSTRUCTION_HPP
#define RORIRUVERU_MODEL_LAYEREDCONSTRUCTION_HPP

// LayeredConstruction: a construction made of material layers, outside first.
// All layers are of one kind, window or opaque materials; the model refuses a
// layer of the other kind however it is set. Removing a material erases its
// layers from every construction.

#include <roriruveru/model/constructions/ConstructionBase.hpp>

namespace vantora::model {

class Material;

class LayeredConstruction : public ConstructionBase
{
  VANTORA_MODEL_ABSTRACT_CLASS(LayeredConstruction, ConstructionBase, LayeredConstruction)

 public:
  // The layers in order, outside first.
  std::vector<Material> layers() const;
  unsigned numLayers() const;
  // Inserts the material in front of layer `index`; numLayers() appends. False,
  // with nothing changed, for an index past the end, a material of another
  // model, a removed one, or one of the other kind than the layers.
  bool insertLayer(unsigned index, const Material& material);
  // False for an index past the last layer.
  bool eraseLayer(unsigned index);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LAYEREDCONSTRUCTION_HPP
