#ifndef SHARED_GUI_COMPONENTS_MODELOBJECTITEM_HPP
#define SHARED_GUI_COMPONENTS_MODELOBJECTITEM_HPP

// The list entry of one model object, of the document's model or of the
// component library model. It keeps a handle onto the object (never a raw
// pointer), shows the object's name and follows every rename; a removed
// object leaves it showing its last name and equal to nothing. Also the two
// rules by which any model object and any model are named in item ids.

#include "VTItem.hpp"

#include <roriruveru/model/core/ModelObject.hpp>

namespace vantora {

namespace model {
  class Model;
}

// The address of the model's shared implementation, as a stream writes a
// pointer: the same for every handle on one model while it lives, different
// for two models alive at once, and free of commas.
QString sourceIdOfModel(const model::Model& model);

// The object's handle, its model's source id, the flag, and the object's IDF
// text as other data; no position.
VTItemId itemIdFromModelObject(const model::ModelObject& modelObject, bool isDefaulted);

class ModelObjectItem : public VTItem
{
  Q_OBJECT

 public:
  ModelObjectItem(const model::ModelObject& modelObject, bool isDefaulted, VTItemType type,
                  QWidget* parent = nullptr);
  ~ModelObjectItem() override;

  model::ModelObject modelObject() const { return m_modelObject; }

  // Another ModelObjectItem whose object has the same handle; never true
  // while either handle is null (a removed object).
  bool equal(const VTItem* other) const override;

 public slots:
  // Shows the object's current name.
  void onObjectChanged();

 private:
  model::ModelObject m_modelObject;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MODELOBJECTITEM_HPP
