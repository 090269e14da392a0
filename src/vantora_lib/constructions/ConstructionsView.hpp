#ifndef VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSVIEW_HPP
#define VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSVIEW_HPP

// The Constructions sub-tab of the Constructions tab: the model's
// constructions in one section per kind on the left, the page of the
// selected construction's kind on the right. One table of the six kinds
// drives the sections, the pages and the creation of new constructions.

#include "PageTableView.hpp"

#include <shared_gui_components/tabs/ModelSubTabView.hpp>

#include <array>

namespace vantora {

struct ConstructionKind
{
  IddObjectType type;
  // Null for a kind that has a page but no section of its own.
  const char* section;
  // A new construction of the kind, with the starting values of Add.
  model::ModelObject (*create)(const model::Model& model);
  ModelObjectInspectorView* (*makePage)(bool isIP, const model::Model& model);
};

// Sections in list order, then the kinds without a section.
const std::array<ConstructionKind, 6>& constructionKinds();

class ConstructionsInspectorView : public PageTableInspectorView
{
  Q_OBJECT

 public:
  ConstructionsInspectorView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~ConstructionsInspectorView() override = default;
};

class ConstructionsView : public ModelSubTabView
{
  Q_OBJECT

 public:
  ConstructionsView(bool isIP, const model::Model& model, QWidget* parent = nullptr);
  ~ConstructionsView() override = default;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_CONSTRUCTIONSVIEW_HPP
