/*
 * Builds a collapsible list from pairs of object type and title, and answers which type and object
 * are selected. Each pair becomes a section holding a header and a list of the model's objects of
 * that type. Sections are made under the widget they will show in, then handed to the base class,
 * which inserts and selects them. Queries go the other way: from the selected section or entry
 * down to the type or object behind it.
 */
#include "ModelObjectTypeListView.hpp"

#include "shared_gui_components/items/ModelObjectItem.hpp"
#include "ModelObjectListView.hpp"

#include <boost/assert.hpp>
#include <boost/optional.hpp>

namespace vantora {

ModelObjectTypeItem::ModelObjectTypeItem(VTCollapsibleItemHeader* collapsibleItemHeader, VTItemList* itemList,
                                         QWidget* parent)
  : VTCollapsibleItem(collapsibleItemHeader, itemList, parent) {}

ModelObjectTypeItem::ModelObjectTypeItem(const IddObjectType& iddObjectType, const std::string& name,
                                         const model::Model& model, VTItemType headerType, bool isLibrary,
                                         QWidget* parent)
  : VTCollapsibleItem(parent) {
  // The header and list take this section as parent, so the base is built without parts first and
  // given them here.
  setParts(new VTCollapsibleItemHeader(name, VTItemId(QString(), QString(), false, QString()), headerType, this),
           new ModelObjectListView(iddObjectType, model, false, isLibrary, this));
}

IddObjectType ModelObjectTypeItem::iddObjectType() const {
  // The cast also gives null for a list of another class, which the public constructor accepts.
  auto* modelObjectListView = qobject_cast<ModelObjectListView*>(itemList());
  BOOST_ASSERT(modelObjectListView);
  if (modelObjectListView == nullptr) {
    return IddObjectType();
  }
  return modelObjectListView->iddObjectType();
}

// For pairs A, B, C the reversed copy is C, B, A; inserting each at the top shows A, B, C, with A
// selected.
ModelObjectTypeListView::ModelObjectTypeListView(
  const std::vector<std::pair<IddObjectType, std::string>>& modelObjectTypesAndNames, const model::Model& model,
  bool addScrollArea, VTItemType headerType, bool isLibrary, QWidget* parent)
  : VTCollapsibleItemList(addScrollArea, parent),
    m_modelObjectTypesAndNames(modelObjectTypesAndNames),
    m_model(model),
    m_headerType(headerType),
    m_isLibrary(isLibrary) {
  // Each section goes on top, so the last one added, the first pair's, ends
  // up first and selected.
  addModelObjectTypes({m_modelObjectTypesAndNames.rbegin(), m_modelObjectTypesAndNames.rend()});
}

// The stored pairs stay empty here, and sections added later are not recorded in them.
ModelObjectTypeListView::ModelObjectTypeListView(const model::Model& model, bool addScrollArea,
                                                 VTItemType headerType, bool isLibrary, QWidget* parent)
  : VTCollapsibleItemList(addScrollArea, parent), m_model(model), m_headerType(headerType), m_isLibrary(isLibrary) {}

ModelObjectTypeItem* ModelObjectTypeListView::makeSection(const IddObjectType& iddObjectType,
                                                          const std::string& name) const {
  // Made where it will show: a section moved into the list afterwards would
  // be restyled whole.
  return new ModelObjectTypeItem(iddObjectType, name, m_model, m_headerType, m_isLibrary, sectionParent());
}

void ModelObjectTypeListView::addModelObjectType(const IddObjectType& iddObjectType, const std::string& name) {
  addCollapsibleItem(makeSection(iddObjectType, name));
}

void ModelObjectTypeListView::addModelObjectTypes(
  const std::vector<std::pair<IddObjectType, std::string>>& typesAndNames) {
  // All sections are made before the first is inserted, so the base can select once, at the end.
  std::vector<VTCollapsibleItem*> sections;
  sections.reserve(typesAndNames.size());
  for (const auto& [iddObjectType, name] : typesAndNames) {
    sections.push_back(makeSection(iddObjectType, name));
  }
  addCollapsibleItems(sections);
}

IddObjectType ModelObjectTypeListView::currentIddObjectType() const {
  auto* modelObjectTypeItem = qobject_cast<ModelObjectTypeItem*>(selectedCollapsibleItem());
  BOOST_ASSERT(modelObjectTypeItem);
  if (modelObjectTypeItem == nullptr) {
    return IddObjectType();
  }
  return modelObjectTypeItem->iddObjectType();
}

boost::optional<model::ModelObject> ModelObjectTypeListView::selectedModelObject() const {
  // Casting a null entry gives null, so no selection and an entry of another kind both end in
  // none.
  if (auto* modelObjectItem = qobject_cast<ModelObjectItem*>(selectedItem())) {
    return modelObjectItem->modelObject();
  }
  return boost::none;
}

}  // namespace vantora
