/*
 * Keeps two activities apart that share one set of cards: setTid fills the list from a search, and
 * the download members work through what the user has checked. startDownload moves an entry from
 * m_pendingDownloads to m_currentDownload, and endDownload clears it after success, failure or
 * time-out. A page change goes out as requestComponents and comes back from the owner as a call to
 * setTid.
 */
#ifndef SHARED_GUI_COMPONENTS_LIBRARY_BUILDINGCOMPONENTDIALOGCENTRALWIDGET_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_BUILDINGCOMPONENTDIALOGCENTRALWIDGET_HPP

// The result pane of the online library dialog: searches the online library
// one page at a time, shows the results as cards, and downloads the checked
// ones into the local library, one after the other, from a 500 ms pump.

#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/workflow/qmx/QMXComponent.hpp>
#include <roriruveru/workflow/qmx/QMXMeasure.hpp>

#include <QElapsedTimer>
#include <QString>
#include <QWidget>

#include <boost/optional.hpp>

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <utility>

class QTimer;

namespace vantora {

class CollapsibleComponentList;
class Component;
class ComponentList;
class ProgressBarWithError;
class RemoteQMX;

class BuildingComponentDialogCentralWidget
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  explicit BuildingComponentDialogCentralWidget(QWidget* parent = nullptr);
  ~BuildingComponentDialogCentralWidget() override;

  void setTid(const std::string& filterType, int tids, int pageIdx, const QString& title,
              const QString& searchString);
  int pageIdx() const { return m_pageIdx; }
  Component* checkedComponent() const;
  bool hasNewComponents() const { return m_hasNewComponents; }
  // A finished download sets the flag, and nothing in this class clears it by itself; that is left
  // to the owner.
  void setHasNewComponents(bool hasNewComponents);

  CollapsibleComponentList* collapsibleComponentList() const { return m_collapsibleComponentList; }
  ProgressBarWithError* progressBar() const { return m_progressBar; }
  // Bounds every search and download; tests shorten it.
  void setTimeoutSeconds(int seconds) { m_timeoutSeconds = seconds; }
  // Leaves out the entry under way, which startDownload has already taken off the queue.
  std::size_t pendingDownloads() const { return m_pendingDownloads.size(); }
  bool isDownloading() const { return m_remoteQMX != nullptr; }

 signals:
  void headerClicked(bool checked);
  void componentClicked(bool checked);
  void collapsibleComponentClicked(bool checked);
  void getComponentsByPage(int pageNum);
  void componentsReady();
  void noComponents();
  void requestComponents(const std::string& filterType, int tids, int pageIdx, const QString& searchString);

 public slots:
  void upperPushButtonClicked();
  void lowerPushButtonClicked();
  void on_getComponentsByPage(int pageIdx);
  void downloadNextComponent();
  void downloadFailed(const std::string& uid);

 private:
  void createLayout();
  void startDownload();
  void endDownload();
  // The SDK's notices, handed to this widget's thread.
  void onComponentDownloaded(const std::string& uid, const boost::optional<QMXComponent>& component);
  void onMeasureDownloaded(const std::string& uid, const boost::optional<QMXMeasure>& measure);
  // This and measureDownloadComplete ignore a uid other than the one in m_currentDownload.
  void componentDownloadComplete(const std::string& uid, const boost::optional<QMXComponent>& component);
  void measureDownloadComplete(const std::string& uid, const boost::optional<QMXMeasure>& measure);

  // Together with m_searchString this tells setTid whether a request is new and must start at page
  // 0.
  int m_tid = 0;
  CollapsibleComponentList* m_collapsibleComponentList = nullptr;
  ComponentList* m_componentList = nullptr;
  ProgressBarWithError* m_progressBar = nullptr;
  // Each pair is a uid and the filter type it was found under; entries start in queue order.
  std::deque<std::pair<std::string, std::string>> m_pendingDownloads;
  std::string m_filterType;
  int m_pageIdx = 0;
  QString m_searchString;
  bool m_hasNewComponents = false;
  // Null while nothing downloads; startDownload makes a new client for each entry it downloads.
  std::shared_ptr<RemoteQMX> m_remoteQMX;
  QTimer* m_timer = nullptr;
  QElapsedTimer m_downloadTimer;
  std::optional<std::pair<std::string, std::string>> m_currentDownload;
  // The queue length at the last click on Download, from which the progress bar is scaled.
  int m_totalPendingDownloads = 0;
  int m_timeoutSeconds = 120;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_BUILDINGCOMPONENTDIALOGCENTRALWIDGET_HPP
