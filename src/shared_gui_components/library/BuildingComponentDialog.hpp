#ifndef SHARED_GUI_COMPONENTS_LIBRARY_BUILDINGCOMPONENTDIALOG_HPP
#define SHARED_GUI_COMPONENTS_LIBRARY_BUILDINGCOMPONENTDIALOG_HPP

// The online library dialog: a category tree with a search box, the result
// pane, and the details of the clicked result. "components" or "measures"
// selects which library is searched and which taxonomy is shown.

#include <QDialog>
#include <QModelIndex>
#include <QString>

#include <string>

class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QTreeView;

namespace vantora {

class BuildingComponentDialogCentralWidget;
class Component;

class BuildingComponentDialog : public QDialog
{
  Q_OBJECT

 public:
  // `isRemote` only chooses the title: both forms search the online library.
  BuildingComponentDialog(const std::string& filterType, bool isRemote, QWidget* parent);
  ~BuildingComponentDialog() override = default;

  bool hasNewComponents() const;
  void setHasNewComponents(bool hasNewComponents);

  BuildingComponentDialogCentralWidget* centralWidget() const { return m_centralWidget; }
  QTreeView* tidTreeView() const { return m_tidTreeView; }
  QLineEdit* lineEdit() const { return m_lineEdit; }
  QStackedWidget* stackedWidget() const { return m_stackedWidget; }
  Component* expandedComponent() const { return m_expandedComponent; }

 signals:
  void headerClicked(bool checked);
  void componentClicked(bool checked);
  void collapsibleComponentClicked(bool checked);
  void getComponentsByPage(int pageNum);

 public slots:
  void on_tidClicked(const QModelIndex& index);
  void on_componentClicked(bool checked);
  void on_searchButton();
  void on_componentsReady();
  void on_noComponents();
  void on_requestComponents(const std::string& filterType, int tids, int pageIdx, const QString& searchString);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void createLayout(bool isRemote);
  void requestComponents(const std::string& filterType, int tids, int pageIdx, const QString& searchString);
  void showDetails(Component* card);
  static int tidOf(const QModelIndex& index);

  std::string m_filterType;
  QString m_dlgTitle;
  QTreeView* m_tidTreeView = nullptr;
  BuildingComponentDialogCentralWidget* m_centralWidget = nullptr;
  QScrollArea* m_rightScrollArea = nullptr;
  Component* m_expandedComponent = nullptr;
  QLineEdit* m_lineEdit = nullptr;
  QStackedWidget* m_stackedWidget = nullptr;
  QTimer* m_timer = nullptr;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_LIBRARY_BUILDINGCOMPONENTDIALOG_HPP
