#ifndef SHARED_GUI_COMPONENTS_MODELOBJECTTYPELISTVIEW_HPP
#define SHARED_GUI_COMPONENTS_MODELOBJECTTYPELISTVIEW_HPP

// The collapsible list with one section per object type, each listing the
// model's objects of its type (and, for library panes, the cached library
// components of it). It tells a sub-tab which type is current and which
// model object is selected.

#include "VTCollapsibleItemList.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <boost/optional/optional_fwd.hpp>

#include <string>
#include <utility>
#include <vector>

namespace vantora {

namespace model {
  class ModelObject;
}

// A section whose list is a ModelObjectListView.
class ModelObjectTypeItem : public VTCollapsibleItem
{
  Q_OBJECT

 public:
  ModelObjectTypeItem(VTCollapsibleItemHeader* collapsibleItemHeader, VTItemList* itemList, QWidget* parent = nullptr);
  // A section titled `name` listing the objects of the type, made in place
  // under `parent` with its header and list.
  ModelObjectTypeItem(const IddObjectType& iddObjectType, const std::string& name, const model::Model& model,
                      VTItemType headerType, bool isLibrary, QWidget* parent);
  ~ModelObjectTypeItem() override = default;

  // The type its list shows; the default type, with the failure logged, when
  // the list is of another kind.
  IddObjectType iddObjectType() const;
};

class ModelObjectTypeListView : public VTCollapsibleItemList
{
  Q_OBJECT

 public:
  // One section per pair, shown in the order of the pairs, the first one
  // selected and open.
  ModelObjectTypeListView(const std::vector<std::pair<IddObjectType, std::string>>& modelObjectTypesAndNames,
                          const model::Model& model, bool addScrollArea, VTItemType headerType, bool isLibrary,
                          QWidget* parent = nullptr);
  // No section yet; each one added goes on top and becomes the selected one.
  ModelObjectTypeListView(const model::Model& model, bool addScrollArea, VTItemType headerType, bool isLibrary,
                          QWidget* parent = nullptr);
  ~ModelObjectTypeListView() override = default;

  // `name` is UTF-8.
  void addModelObjectType(const IddObjectType& iddObjectType, const std::string& name);
  // As many calls of addModelObjectType in that order, with only the last
  // section selected on the way.
  void addModelObjectTypes(const std::vector<std::pair<IddObjectType, std::string>>& typesAndNames);

  // The type of the selected section, open or not; the default type, with
  // the failure logged, while there is no section.
  virtual IddObjectType currentIddObjectType() const;

  // The object of the selected entry; none when nothing is selected or the
  // entry is no model object's.
  virtual boost::optional<model::ModelObject> selectedModelObject() const;

 private:
  ModelObjectTypeItem* makeSection(const IddObjectType& iddObjectType, const std::string& name) const;

  std::vector<std::pair<IddObjectType, std::string>> m_modelObjectTypesAndNames;
  model::Model m_model;
  VTItemType m_headerType;
  bool m_isLibrary;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_MODELOBJECTTYPELISTVIEW_HPP
