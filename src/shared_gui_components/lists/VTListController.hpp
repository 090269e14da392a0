#ifndef SHARED_GUI_COMPONENTS_VTLISTCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_VTLISTCONTROLLER_HPP

// The model half of the list framework whose rows are not model objects
// (measure steps, the measure library, refrigeration and VRF systems):
// VTListController is the abstract list, VTListItem one row object, and
// VTItemSelectionController the selection that one or several list
// controllers share. Controllers, items and selection controllers are held
// by QSharedPointer; items and controllers know each other only through
// QPointer, so either may die first.

#include <roriruveru/core/nano/Observer.hpp>

#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>

#include <vector>

namespace vantora {

class VTItemSelectionController;
class VTListItem;

class VTListController
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Made with a selection controller of its own.
  VTListController();
  ~VTListController() override;

  virtual QSharedPointer<VTListItem> itemAt(int i) = 0;
  virtual int count() = 0;

  QSharedPointer<VTItemSelectionController> selectionController() const { return m_selectionController; }

  // Moves to `selectionController`, clears its selection and resets the
  // views; null leaves the list without selection. The same one changes nothing.
  void setSelectionController(QSharedPointer<VTItemSelectionController> selectionController);

  void registerItem(QPointer<VTListItem> item);
  void unregisterItem(QPointer<VTListItem> item);

  // The living registered items, in registration order.
  std::vector<QPointer<VTListItem>> registeredItems() const;

 signals:
  // Each fires after the change: the row is in (or gone), count() is new.
  void itemInserted(int index);
  void itemRemoved(int index);
  void itemChanged(int index);
  void modelReset();

 private:
  QSharedPointer<VTItemSelectionController> m_selectionController;
  std::vector<QPointer<VTListItem>> m_registeredItems;
};

class VTListItem : public QObject
{
  Q_OBJECT

 public:
  // Registers with `controller` when there is one.
  explicit VTListItem(VTListController* controller = nullptr);
  ~VTListItem() override;

  // Null when it has none, or it is gone.
  QPointer<VTListController> controller() const { return m_controller; }
  void setController(VTListController* controller);

  // False without a living controller or selection controller.
  bool isSelected() const;

 signals:
  void selectedChanged(bool isSelected);

 public slots:
  // Does nothing without a living controller or selection controller.
  virtual void setSelected(bool isSelected);
  void toggleSelected();

 private:
  QPointer<VTListController> m_controller;
};

class VTItemSelectionController
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  VTItemSelectionController();
  ~VTItemSelectionController() override = default;

  // In selection order.
  std::vector<QPointer<VTListItem>> selectedItems() const { return m_selectedItems; }

  bool allowMultipleSelections() const { return m_allowMultipleSelections; }
  void setAllowMultipleSelections(bool allow) { m_allowMultipleSelections = allow; }

  void registerListController(VTListController* listController);
  void unregisterListController(VTListController* listController);

  void addSelectedItem(VTListItem* item);
  void removeSelectedItem(VTListItem* item);

 signals:
  // Fires after each change, with the items then selected.
  void selectionChanged(std::vector<QPointer<vantora::VTListItem>> selectedItems);

 public slots:
  void unselectAllItems();
  // Only with multiple selections allowed.
  void selectAllItems();
  void emitSelectionChanged();

 private:
  std::vector<QPointer<VTListItem>> m_selectedItems;
  std::vector<QPointer<VTListController>> m_listControllers;
  bool m_allowMultipleSelections = false;
};

}  // namespace vantora

Q_DECLARE_METATYPE(std::vector<QPointer<vantora::VTListItem>>)

#endif  // SHARED_GUI_COMPONENTS_VTLISTCONTROLLER_HPP
