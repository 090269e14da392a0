#ifndef MODEL_EDITOR_FIELDSGADGET_HPP
#define MODEL_EDITOR_FIELDSGADGET_HPP

// Edits any object field by field from its IDD description alone: a header
// row, one row per field (hidden and read-only fields follow the access
// policy), a toolbar for extensible groups and, for parent objects, a nested
// inspector per child. Every edit goes straight to the object; a change from
// elsewhere rebuilds the rows on the next turn of the event loop. Rows and
// child inspectors are owned through Qt.

#include <model_editor/AccessPolicyStore.hpp>

#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <QWidget>

#include <map>
#include <memory>
#include <optional>

class ComboHighlightBridge;
class IGWidget;
class QScrollArea;
class QVBoxLayout;

class InspectorGadget : public QWidget, public Nano::Observer
{
  Q_OBJECT

 public:
  // An empty inspector in a scroll area. `bridge` is not owned.
  explicit InspectorGadget(QWidget* parent = nullptr, int indent = 0, ComboHighlightBridge* bridge = nullptr);
  // The nested inspector of a child object, laid out at once in the given
  // unit system (1 IP, 0 SI); no scroll area.
  InspectorGadget(const vantora::WorkspaceObject& object, int indent, ComboHighlightBridge* bridge, bool showComments,
                  bool showAllFields, bool recursive, bool locked, int unitSystem = 1);
  ~InspectorGadget() override;

  // Shows `object`. The same object is laid out again only when forced or
  // when `locked` or `hideChildren` changed; a new object always takes its
  // children anew. With `locked` every free field is read-only.
  void layoutObject(const vantora::WorkspaceObject& object, bool force, bool recursive, bool locked,
                    bool hideChildren);

  // 1 shows IP units, 0 SI units; the rows and children are built again.
  void setUnitSystem(int unitSystem);

 public slots:
  void toggleUnits(bool displayIP);
  void rebuild(bool recursive);
  // A non-recursive clear keeps the child inspectors for the next layout.
  void clear(bool recursive);
  void IGdefaultRemoved(const QString& text);
  void IGvalueChanged(const QString& text);
  void IGcommentChanged(const QString& text);
  void IGautosize(bool toggled);
  void IGautocalculate(bool toggled);
  void commentConfig(bool showComments);
  void addExtensible();
  void removeExtensible();
  void createAllFields();
  void showAllFields(bool state);
  void setRecursive(bool recursive);
  void onWorkspaceObjectChanged();
  void onTimeout();
  void onWorkspaceObjectRemoved(const vantora::Handle& handle);

  // Builds the child inspectors that were put off while out of sight and
  // have come near the visible part of the scroll area.
  void buildVisibleChildren();

 signals:
  // Fires after the name field was written; `name` is the name stored.
  void nameChanged(const QString& name);
  // The embedding view's unit switch; connected to toggleUnits.
  void toggleUnitsClicked(bool displayIP);
  // Fires after the object was changed through this inspector.
  void dirty();
  // Fires while the SDK removes the shown object; its rows go at once.
  void workspaceObjectRemoved(const vantora::Handle& handle);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A child inspector out of sight: laid out when it comes into view.
  struct DeferredLayout
  {
    vantora::WorkspaceObject object;
    bool recursive = false;
    bool locked = false;
  };

  // `eagerBudget`, shared by the inspectors under one scroll area, is the
  // height still to be built at once; at 0 or below this one waits.
  InspectorGadget(const vantora::WorkspaceObject& object, int indent, ComboHighlightBridge* bridge, bool showComments,
                  bool showAllFields, bool recursive, bool locked, int unitSystem, std::shared_ptr<int> eagerBudget);

  static int estimatedHeight(const vantora::WorkspaceObject& object);
  bool hasDeferredLayout() const;
  void buildDeferred();
  void scheduleVisibleChildren();

  // The field names wrap within the visible width, however wide a field
  // makes the rows; the inspector with the scroll area fits them all.
  InspectorGadget* scrollingGadget();
  void scheduleLabelFit();
  void fitLabels();

  void connectSignalsAndSlots();
  void disconnectSignalsAndSlots();

  // While one lives, the object's change notices are this inspector's own
  // edits, which need no rebuild.
  class OwnWrite
  {
   public:
    explicit OwnWrite(InspectorGadget& gadget) : m_gadget(gadget) { ++m_gadget.m_ownWrites; }
    ~OwnWrite() { --m_gadget.m_ownWrites; }
    OwnWrite(const OwnWrite&) = delete;
    OwnWrite& operator=(const OwnWrite&) = delete;

   private:
    InspectorGadget& m_gadget;
  };

  void layoutItems(QVBoxLayout* layout, QWidget* parent, bool hideChildren);
  void layoutHeader(QVBoxLayout* layout, QWidget* parent, const QString& comment);
  void parseItem(QVBoxLayout* layout, QWidget* parent, const vantora::IddField& field, const QString& name,
                 const QString& value, vantora::model::AccessPolicy::ACCESS_LEVEL level, int index,
                 const QString& comment, bool exists);
  void layoutText(QVBoxLayout* layout, QWidget* parent, const vantora::IddField& field,
                  vantora::model::AccessPolicy::ACCESS_LEVEL level, const QString& name, const QString& value,
                  int index, const QString& comment, bool exists, bool number, bool real);
  void layoutComboBox(QVBoxLayout* layout, QWidget* parent, const vantora::IddField& field,
                      vantora::model::AccessPolicy::ACCESS_LEVEL level, const QString& name, const QString& value,
                      int index, const QString& comment, bool exists);
  void createExtensibleToolBar(QVBoxLayout* layout, QWidget* parent);

  // What the value editor of field `index` shows for the stored value.
  QString displayValue(unsigned index) const;
  // Writes an edited value; false when the object refused it.
  bool writeValue(unsigned index, const QString& text);
  void writeAutomatic(const char* word);

  QVBoxLayout* m_layout = nullptr;
  QScrollArea* m_scroll = nullptr;
  IGWidget* m_rows = nullptr;
  int m_indent = 0;
  std::optional<vantora::WorkspaceObject> m_workspaceObj;
  bool m_locked = false;
  bool m_addStretch = true;
  ComboHighlightBridge* m_bridge = nullptr;
  bool m_hasName = false;
  std::optional<unsigned> m_nameIndex;
  bool m_lastLocked = false;
  bool m_lastHideChildren = false;
  bool m_showComments = false;
  bool m_showAllFields = true;
  bool m_recursive = false;
  int m_unitSystem = 1;
  bool m_rebuildPending = false;
  int m_ownWrites = 0;
  std::shared_ptr<int> m_eagerBudget;
  std::optional<DeferredLayout> m_deferred;
  bool m_visibleChildrenScheduled = false;
  bool m_labelFitScheduled = false;
  // Keyed by the child object.
  std::map<vantora::WorkspaceObject, InspectorGadget*> m_childGadgets;
};

#endif  // MODEL_EDITOR_FIELDSGADGET_HPP
