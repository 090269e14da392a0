#ifndef SHARED_GUI_COMPONENTS_VTDROPZONE2_HPP
#define SHARED_GUI_COMPONENTS_VTDROPZONE2_HPP

// The drop zone of one object-reference field of one model object, as grid
// cells show it: the name of the object the field points to, a copy drop of
// an item that writes the dropped object (or its copy, for library items)
// through the bound setter, and a hidden list item standing for the value
// that a click reports and whose remove request resets the field. It follows
// the bound object, the object the field points to and any further objects
// the binding names. Its "style" property is locked, focused, defaulted.

#include "shared_gui_components/editors/FieldBinding.hpp"

#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/core/ParentObject.hpp>
#include <roriruveru/core/nano/Observer.hpp>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class QLabel;

// Signals here carry VTItem*: moc needs the class to register the pointer type.
Q_MOC_INCLUDE(<shared_gui_components/items/VTItem.hpp>)

namespace vantora {

class VTItem;
class VTItemId;

class VTDropZone2
  : public QWidget
  , public Nano::Observer
{
  Q_OBJECT

 public:
  using Getter = std::function<std::optional<model::ModelObject>()>;
  using Setter = std::function<bool(const model::ModelObject&)>;
  using Reset = std::function<void()>;
  using IsDefaulted = std::function<bool(const model::ModelObject&)>;
  using OtherObjects = std::function<std::vector<model::ModelObject>(const model::ModelObject&)>;

  explicit VTDropZone2(QWidget* parent = nullptr);
  ~VTDropZone2() override;

  // Ends a previous binding first. `isDefaulted` is asked about the bound
  // object; `otherObjects` names further objects whose changes refresh.
  void bind(const model::ModelObject& modelObject, Getter get, Setter set, std::optional<Reset> reset = std::nullopt,
            std::optional<IsDefaulted> isDefaulted = std::nullopt,
            std::optional<OtherObjects> otherObjects = std::nullopt);

  // A mouse click gives the zone focus and the focused look.
  void enableClickFocus();
  bool locked() const { return m_locked; }
  // A locked zone refuses drops and removals.
  void setLocked(bool locked);

  // The name the zone shows.
  QString text() const;
  // The hidden item, once a click or a drop made it.
  VTItem* item() const;

 signals:
  void itemClicked(VTItem* item);
  void objectRemoved(const std::optional<model::ParentObject>& parent);
  void inFocus(bool inFocus, bool hasData);

 public slots:
  // The item's remove request: resets the field.
  void onItemRemoveClicked();
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The object the field points to now, and the zone listening to it.
  std::optional<model::ModelObject> updateValueObject();
  void updateOtherObjects();
  void updateStyle();
  void makeItem();
  // Resolves and writes a dropped item; false when refused.
  bool writeDrop(const VTItemId& itemId);
  bool isDefaulted() const;
  void onModelObjectRemove();
  void takeItem(VTItem* item);
  void retireWatchers(std::map<Handle, std::unique_ptr<FieldBinding>>&& watchers);

  FieldBinding m_binding;
  std::optional<Getter> m_get;
  std::optional<Setter> m_set;
  std::optional<Reset> m_reset;
  std::optional<IsDefaulted> m_isDefaulted;
  std::optional<OtherObjects> m_otherObjects;
  // The value at the last refresh, watched like the bound object.
  FieldBinding m_valueBinding;
  // Keyed by the handle each had when it came: a removed object's own
  // handle turns null.
  std::map<Handle, std::unique_ptr<FieldBinding>> m_otherModelObjects;
  std::vector<std::unique_ptr<FieldBinding>> m_retiredWatchers;
  bool m_hasClickFocus = false;
  bool m_focused = false;
  bool m_locked = false;
  QPointer<VTItem> m_item;
  QLabel* m_label;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTDROPZONE2_HPP
