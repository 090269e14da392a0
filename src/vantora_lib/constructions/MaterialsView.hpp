#ifndef VANTORA_LIB_CONSTRUCTIONS_MATERIALSVIEW_HPP
#define VANTORA_LIB_CONSTRUCTIONS_MATERIALSVIEW_HPP

// The Materials sub-tab of the Constructions tab: the model's materials in
// one section per kind on the left, the page of the selected material's kind
// on the right. One table of the fifteen kinds drives the sections, the pages
// and the creation of new materials.

#include "PageTableView.hpp"

#include <shared_gui_components/tabs/ModelSubTabView.hpp>

#include <array>

namespace vantora {

struct MaterialKind
{
  IddObjectType type;
  // Null for a kind that has a page but no section of its own.
  const char* section;
  // A new material of the kind, with the SDK's starting values.
  model::ModelObject (*create)(const model::Model& model);
  ModelObjectInspectorView* (*makePage)(bool isIP, const model::Model& model);
};

// Sections in list order, then the kinds without a section.
const std::array<MaterialKind, 15>& materialKinds();

class MaterialsInspectorView : public PageTableInspectorView
{
  Q_OBJECT

 public:
  MaterialsInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~MaterialsInspectorView() override = default;
};

class MaterialsView : public ModelSubTabView
{
  Q_OBJECT

 public:
  MaterialsView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~MaterialsView() override = default;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_MATERIALSVIEW_HPP
