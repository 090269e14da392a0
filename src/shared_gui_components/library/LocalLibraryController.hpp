#ifndef SHARED_GUI_COMPONENTS_LIBRARY_LOCALLIBRARYCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_LOCALLIBRARYCONTROLLER_HPP

// The local measure library: the measure taxonomy as a tree with the user's
// and the library's measures under their terms, a panel with buttons below
// it, and the measure selected there. The measure manager reaches it through
// MeasureLibraryPanel and has it rebuild its lists after each refresh. Hosts
// (the right column, Apply Measure Now) take the panel and place it; the
// controller keeps only a guarded pointer to it and deletes it only when no
// host ever took it.

#include "LibraryTree.hpp"

#include <shared_gui_components/measures/MeasureLibraryPanel.hpp>

#include <QObject>
#include <QPointer>
#include <QSharedPointer>

namespace vantora {

class BaseApp;
class LocalLibraryView;
class VTListView;

class LocalLibraryController
  : public QObject
  , public MeasureLibraryPanel
{
  Q_OBJECT

 public:
  // `app` may be null; it is not owned. With `onlyShowModelMeasures` the
  // tree lists model measures only.
  LocalLibraryController(BaseApp* app, bool onlyShowModelMeasures);
  ~LocalLibraryController() override;

  // Null once its host deleted it.
  QPointer<LocalLibraryView> localLibraryView() const { return m_localLibraryView; }
  // The scrolling list that shows the tree; null once the panel went.
  QPointer<VTListView> libraryListView() const { return m_libraryListView; }

  // Null while nothing is selected.
  QPointer<LibraryItem> selectedItem() const;

  boost::optional<UUID> selectedMeasureUUID() const override;
  void reset() override;

 public slots:
  void showMeasures();
  void showMyMeasuresFolder();
  void addMeasure();
  void duplicateSelectedMeasure();
  void downloadUpdatedQMXMeasures();
  void openQmxDlg();
  void checkForRemoteQMXUpdates();

 private:
  // Tells a modeller with no measures listed where measures come from.
  void updateEmptyHint();

  BaseApp* m_app;
  QSharedPointer<LibraryTypeListController> m_tree;
  // Both widgets belong to whoever holds the panel.
  QPointer<LocalLibraryView> m_localLibraryView;
  QPointer<VTListView> m_libraryListView;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_LOCALLIBRARYCONTROLLER_HPP
