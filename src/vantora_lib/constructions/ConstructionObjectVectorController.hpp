#ifndef VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONOBJECTVECTORCONTROLLER_HPP
#define VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONOBJECTVECTORCONTROLLER_HPP

// The layers of a layered construction in a drop zone, outside first. A drop
// on the free target appends a material, a drop onto a layer inserts it in
// front of that layer, a layer of the same zone dropped elsewhere moves, and
// a remove click erases that layer. Window and opaque materials never mix:
// a material of the other kind is refused with a warning before anything is
// copied into the model. Any number of changes within one turn of the event
// loop give one report.

#include <shared_gui_components/lists/ModelObjectVectorController.hpp>

#include <roriruveru/model/idd/IddEnums.hpp>

#include <QPointer>
#include <QWidget>

#include <optional>

namespace vantora {

namespace model {
  class LayeredConstruction;
  class Material;
}  // namespace model

class ConstructionObjectVectorController : public ModelObjectVectorController
{
  Q_OBJECT

 public:
  enum LayerType
  {
    Fenestration = 0,
    Opaque = 1,
    Other = 3
  };

  // `parentWidget` (the page) parents the warning box.
  explicit ConstructionObjectVectorController(QWidget* parentWidget);
  ~ConstructionObjectVectorController() override;

  static LayerType getLayerType(const IddObjectType& type);

  QWidget* parentWidget() const { return m_parentWidget; }
  // The most layers an insertion may leave; a move is always allowed.
  void setMaximumLayers(int maximum) { m_maximumLayers = maximum; }
  int maximumLayers() const { return m_maximumLayers; }

  // Inserts the material behind `itemId` at `position` (negative: at the end)
  // and, once inserted, erases the layer at `removalPosition`.
  void insert(const VTItemId& itemId, int position, std::optional<int> removalPosition);

  std::vector<VTItemId> makeVector() override;
  void onRemoveItem(VTItem* item) override;
  void onReplaceItem(VTItem* currentItem, const VTItemId& replacementItemId) override;
  void onDrop(const VTItemId& itemId) override;

 protected:
  void onChangeRelationship(const model::ModelObject& modelObject, int index, Handle newHandle,
                            Handle oldHandle) override;
  void onDataChange(const model::ModelObject& modelObject) override;
  void onChange(const model::ModelObject& modelObject) override;

 private:
  std::optional<model::LayeredConstruction> construction() const;
  // The position the id names when it is a layer of this construction there.
  std::optional<int> layerPosition(const VTItemId& itemId) const;

  QPointer<QWidget> m_parentWidget;
  int m_maximumLayers = 12;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONOBJECTVECTORCONTROLLER_HPP
