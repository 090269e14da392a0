#ifndef VANTORA_APP_STARTUPVIEW_HPP
#define VANTORA_APP_STARTUPVIEW_HPP

// A frameless start-up chooser: a new model from a template, a file to open
// or an IDF file to import. Nothing shows it yet; the application opens a
// document directly. Its list shows the two templates of TemplateListModel.

#include "NewFromTemplateEnum.hpp"

#include <shared_gui_components/widgets/HeaderDrag.hpp>

#include <QAbstractListModel>
#include <QWidget>

#include <memory>

class QListView;
class QModelIndex;

namespace vantora {

// The two templates as icons with their titles as tool tips and their
// descriptions as what's-this texts; no captions.
class TemplateListModel : public QAbstractListModel
{
 public:
  using QAbstractListModel::QAbstractListModel;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
};

class StartupView : public QWidget
{
  Q_OBJECT

 public:
  explicit StartupView(QWidget* parent = nullptr);

  QSize sizeHint() const override;

 signals:
  // "Choose" with the empty template current.
  void newFromTemplate(vantora::NewFromTemplateEnum newFromTemplateEnum);
  void openClicked();
  void importClicked();
  void importSDDClicked();

 public slots:
  void newFromTemplateSlot();
  // Replaces the details pane's content with the row's title and description.
  void showDetailsForItem(const QModelIndex& index);

 protected:
  // Dragging by the header band moves the view, as the application's dialogs do.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // No release handler: the drag lasts until the next press.
  HeaderDrag m_headerDrag;
  std::shared_ptr<TemplateListModel> m_templateListModel;
  QListView* m_listView;
  QWidget* m_projectDetailsView;
};

}  // namespace vantora

#endif  // VANTORA_APP_STARTUPVIEW_HPP
