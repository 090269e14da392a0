#ifndef VANTORA_LIB_HVAC_HVACSYSTEMSCONTROLLER_HPP
#define VANTORA_LIB_HVAC_HVACSYSTEMSCONTROLLER_HPP

// The controller of the HVAC Systems tab. It owns the tab's page, keeps the
// system list in step with the model, remembers which system is shown (the
// current handle: a loop's or water use connections' handle text, or one of
// the keys of HVACSystemKeys.hpp) and, for that system and the checked view
// button, builds exactly one page (HVACSystemPages.hpp). Sub-controllers
// reach it through the accessors below and show another system with
// showSystem; every rebuild is deferred and coalesced.

#include "HVACSystemPages.hpp"
#include "LoopLibraryDialog.hpp"

#include <roriruveru/model/hvac/Loop.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <roriruveru/core/nano/Observer.hpp>

#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <optional>

namespace vantora {

class WorkspaceObject;

class HVACSystemsView;

class HVACSystemsController
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Builds the page; the first system is shown at the first deferred update.
  HVACSystemsController(bool isIP, const model::Model& model);
  ~HVACSystemsController() override;

  // The tab's page; null once it has been destroyed.
  HVACSystemsView* hvacSystemsView() const;
  model::Model model() const { return m_model; }
  QString currentHandle() const { return m_currentHandle; }
  // The loop the current handle names, if it names a loop of the model.
  std::optional<model::Loop> currentLoop() const;
  bool isIP() const { return m_isIP; }

  // Shows another system: takes its handle text (or key) and rebuilds later.
  void showSystem(const QString& handle);

  // Clears the selection of the diagram shown, if any.
  void clearSceneSelection();

  // The page's main widget while it exists; for tests and the tab's owners.
  QWidget* currentPageView() const { return m_page.view; }
  // How many times the page has been built; a burst of requests builds once.
  int buildCount() const { return m_buildCount; }

 signals:
  void toggleUnitsClicked(bool displayIP);

 public slots:
  void updateLater();

 private slots:
  void update();
  void repopulateSystemComboBox();
  void addToModel(vantora::AddToModelEnum addToModelEnum);
  void onAddSystemClicked();
  void onCopySystemClicked();
  void onRemoveLoopClicked();
  void onShowTopologyClicked();
  void onShowControlsClicked();
  void onShowGridClicked();
  void onSystemComboBoxIndexChanged(int i);
  void toggleUnits(bool displayIP);

 private:
  void onObjectAdded(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle);
  void onObjectRemoved(const WorkspaceObject& object, const IddObjectType& type, const UUID& handle);
  void onLoopNameChanged();
  void watchLoopName(const WorkspaceObject& loop);

  // The page for `handle` and the checked view button; sets up the toolbar
  // for it.
  HVACSystemPage buildPage(const QString& handle);
  // The loop drawing for the current handle.
  HVACSystemPage layoutPage();
  // The controls of the current system.
  HVACSystemPage controlsPage();
  void releasePage();

  QPointer<HVACSystemsView> m_hvacSystemsView;
  HVACSystemPage m_page;
  QString m_currentHandle;
  model::Model m_model;
  bool m_isIP;
  bool m_dirty = false;
  // Set while a page is built: a rebuild never starts inside another.
  bool m_updating = false;
  int m_buildCount = 0;
};

}  // namespace vantora

#endif  // VANTORA_LIB_HVAC_HVACSYSTEMSCONTROLLER_HPP
