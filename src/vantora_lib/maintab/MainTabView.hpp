#ifndef VANTORA_LIB_MAINTAB_MAINTABVIEW_HPP
#define VANTORA_LIB_MAINTAB_MAINTABVIEW_HPP

// The framed page of one main tab: a white title at the top left, a row of
// sub-tab buttons beside it for tabs that have sub-tabs, and below them a
// grey panel that shows one content view at a time. The views it shows are
// owned by the tab's controller; the view owns its title, buttons and panel.

#include <roriruveru/core/nano/Observer.hpp>

#include <QPointer>
#include <QWidget>

#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace vantora {

class VTViewSwitcher;

class MainTabView
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  enum TabType
  {
    MAIN_TAB = 0,
    SUB_TABS = 1,
    GRID_SUB_TABS = 2
  };

  MainTabView(const QString& label, TabType tabType, QWidget* parent = nullptr);
  ~MainTabView() override;

  TabType tabType() const { return m_tabType; }

  // A sub-tab button for `id`, right of the others; selects the first
  // sub-tab, which emits tabSelected. Refused on a MAIN_TAB view.
  bool addSubTab(const QString& subTabLabel, int id);

  // The one content view of a MAIN_TAB view; refused on the other types.
  bool addTabWidget(QWidget* widget);

  // Shows a sub-tab's page in the panel; the page shown before is hidden, not deleted.
  void setSubTabView(QWidget* widget);

  // The parent to build the content view or a sub-tab's page under, so that
  // it is styled only once.
  QWidget* contentParent() const;

  // Activates the sub-tab at a button index, which emits tabSelected. False,
  // with nothing done, on a MAIN_TAB view or for an index without a button.
  bool selectSubTab(int index);

 signals:
  // A sub-tab is about to become current, before tabSelected: the page shown
  // so far may go now. What it does as it goes at the user's word (a merge
  // accepted on leaving the geometry editor) is the user's change, unlike
  // what building the next page writes.
  void subTabLeaving(int id);
  // A sub-tab became current (a click, also on the current one, or
  // selectSubTab); its button already reads as selected.
  void tabSelected(int id);

  // Relays the unit choice to views that forward it inward.
  void toggleUnitsClicked(bool displayIP);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private slots:
  void select();

 private:
  void setTabType(TabType tabType);
  void activateSubTab(int index);

  TabType m_tabType;
  QLabel* m_tabLabel = nullptr;
  QWidget* m_mainWidget = nullptr;
  QVBoxLayout* m_innerLayout = nullptr;
  QPointer<VTViewSwitcher> m_editView;
  std::vector<QPushButton*> m_tabButtons;
  std::vector<int> m_ids;
};

}  // namespace vantora

#endif  // VANTORA_LIB_MAINTAB_MAINTABVIEW_HPP
