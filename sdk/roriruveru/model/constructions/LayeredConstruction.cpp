/*
 * Reads and edits the layers of a construction, which are stored as its extensible groups of one
 * field each, holding the handle of a material.
 */
#include <roriruveru/model/constructions/LayeredConstruction.hpp>

#include <roriruveru/model/constructions/Material.hpp>

namespace vantora::model {

std::vector<Material> LayeredConstruction::layers() const {
  std::vector<Material> result;
  // Layers start after the fixed fields: with 2 fixed fields and 5 in all, fields 2, 3 and 4 are
  // layers 0, 1 and 2.
  const unsigned first = numNonextensibleFields();
  for (unsigned index = first; index < numFields(); ++index) {
    // A field without a material target is skipped, so the result can be shorter than numLayers()
    // and its positions then differ from layer indexes.
    if (auto material = getModelObjectTarget<Material>(index)) {
      result.push_back(std::move(*material));
    }
  }
  return result;
}

unsigned LayeredConstruction::numLayers() const {
  return numExtensibleGroups();
}

bool LayeredConstruction::insertLayer(unsigned index, const Material& material) {
  const Handle handle = material.handle();
  // An index equal to numLayers() passes, since it appends.
  if (handle.isNull() || index > numLayers()) {
    return false;
  }
  // The store checks the kind of the material against the other layers.
  return !insertExtensibleGroup(index, {toString(handle)}).empty();
}

bool LayeredConstruction::eraseLayer(unsigned index) {
  return index < numLayers() && !eraseExtensibleGroup(index).empty();
}

}  // namespace vantora::model
