#ifndef SHARED_GUI_COMPONENTS_VTITEMSELECTORBUTTONS_HPP
#define SHARED_GUI_COMPONENTS_VTITEMSELECTORBUTTONS_HPP

// The panel under a sub-tab's list: a "Drag From Library" drop zone above the
// add, copy, remove and purge buttons. It only reports; the sub-tab (or the
// grid or view that uses the panel on its own) decides what each means and
// which buttons are enabled. The application style sheet draws the buttons.

#include "shared_gui_components/items/VTItemId.hpp"

#include <QWidget>

class QHBoxLayout;
class QPushButton;

namespace vantora {

class VTDropZone;

class VTItemSelectorButtons : public QWidget
{
  Q_OBJECT

 public:
  explicit VTItemSelectorButtons(QWidget* parent = nullptr);
  ~VTItemSelectorButtons() override = default;

  void enableAddButton();
  void disableAddButton();
  void enableCopyButton();
  void disableCopyButton();
  void enableRemoveButton();
  void disableRemoveButton();
  void enablePurgeButton();
  void disablePurgeButton();

  // Hides the drop zone and its margins: the buttons sit at the very top.
  void hideDropZone();

  VTDropZone* dropZone() const { return m_dropZone; }
  QPushButton* addButton() const { return m_addButton; }
  QPushButton* copyButton() const { return m_copyButton; }
  QPushButton* removeButton() const { return m_removeButton; }
  QPushButton* purgeButton() const { return m_purgeButton; }

 signals:
  // An item was dropped on the drop zone, which still shows nothing.
  void itemDropped(const vantora::VTItemId& itemId);
  void addClicked();
  void copyClicked();
  void removeClicked();
  void purgeClicked();
  // Relayed onwards by the sub-tab; no control of the panel emits it.
  void downloadComponentsClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QHBoxLayout* m_dropZoneLayout;
  VTDropZone* m_dropZone;
  QPushButton* m_addButton;
  QPushButton* m_copyButton;
  QPushButton* m_removeButton;
  QPushButton* m_purgeButton;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTITEMSELECTORBUTTONS_HPP
