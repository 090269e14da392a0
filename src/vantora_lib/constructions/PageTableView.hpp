#ifndef VANTORA_LIB_CONSTRUCTIONS_PAGETABLEVIEW_HPP
#define VANTORA_LIB_CONSTRUCTIONS_PAGETABLEVIEW_HPP

// The inspector of a sub-tab whose objects come in kinds, each with a page of
// its own: every selection builds a new page of the object's kind from a
// type->page table, hands it the unit switch and puts it in place of the
// previous page, which is destroyed. The stacked widget owns the one page.

#include <shared_gui_components/tabs/ModelObjectPaneView.hpp>

#include <roriruveru/model/idd/IddEnums.hpp>

#include <vector>

namespace vantora {

struct InspectorPageKind
{
  IddObjectType type;
  // A new, unattached page; the caller owns it.
  ModelObjectInspectorView* (*makePage)(bool isIP, const model::Model& model);
};

class PageTableInspectorView : public ModelObjectInspectorView
{
  Q_OBJECT

 public:
  ~PageTableInspectorView() override = default;

  bool isIP() const { return m_isIP; }
  // The page in the stack, shown or blank; null before the first selection.
  ModelObjectInspectorView* currentPage() const;
  // Destroys the page in the stack at once; takes ownership of `page`.
  void replaceCurrentPage(QWidget* page);

 protected:
  // `pages` outlives the inspector.
  PageTableInspectorView(const std::vector<InspectorPageKind>& pages, bool isIP, const model::Model& model,
                         QWidget* parent);

  void onClearSelection() override;
  void onUpdate() override {}
  void onSelectModelObject(const model::ModelObject& modelObject) override;

 protected slots:
  // For pages built from now on; the page on show follows toggleUnitsClicked.
  void toggleUnits(bool displayIP) override;

 private:
  const std::vector<InspectorPageKind>& m_pages;
  bool m_isIP;
};

}  // namespace vantora

#endif  // VANTORA_LIB_CONSTRUCTIONS_PAGETABLEVIEW_HPP
