#ifndef VANTORA_LIB_MAINTAB_MAINTABCONTROLLER_HPP
#define VANTORA_LIB_MAINTAB_MAINTABCONTROLLER_HPP

// The base of the controllers of the main tabs. It owns the tab's view and
// declares the signals through which a tab reports to the document and the
// right column; the document connects them when it builds the tab.

#include <shared_gui_components/VTQObjectController.hpp>

#include <roriruveru/model/core/ModelObject.hpp>

#include <boost/optional.hpp>

#include <QPointer>

namespace vantora {

namespace model {
  using OptionalModelObject = boost::optional<ModelObject>;
}

class MainTabView;
class VTItem;

class MainTabController : public VTQObjectController
{
  Q_OBJECT

 public:
  // Takes ownership of `mainTabView`.
  explicit MainTabController(MainTabView* mainTabView);
  ~MainTabController() override = default;

  MainTabView* mainTabView() const;

 signals:
  // An object (or none) was selected in the tab; the right column inspects it.
  void modelObjectSelected(model::OptionalModelObject& modelObject, bool readOnly);
  void dropZoneItemSelected(VTItem* item, bool readOnly);
  void dropZoneItemClicked(VTItem* item);
  // The unit system changed; relayed inward to the tab's views.
  void toggleUnitsClicked(bool displayIP);
  // The right column asks the tab to remove the item.
  void itemRemoveClicked(VTItem* item);
  void downloadComponentsClicked();
  void openLibDlgClicked();

 public slots:
  // Builds the page of sub-tab `index`; tabs without sub-tabs ignore it.
  virtual void setSubTab(int index);
  // Called before the page of sub-tab `index` is built (see
  // MainTabView::subTabLeaving). A tab whose page may act on the user's
  // word as it goes lets it go here when `index` is another sub-tab's; the
  // others leave that to setSubTab.
  virtual void leaveSubTab(int index);

 private:
  QPointer<MainTabView> m_mainTabView;
};

}  // namespace vantora

#endif  // VANTORA_LIB_MAINTAB_MAINTABCONTROLLER_HPP
