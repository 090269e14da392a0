#ifndef SHARED_GUI_COMPONENTS_VTCOMBOBOX2_HPP
#define SHARED_GUI_COMPONENTS_VTCOMBOBOX2_HPP

// The combo box bound to one choice field of one model object through a
// ChoiceConcept: it lists the concept's display texts, selects the current
// one, writes the user's choice (or, when editable, what the user types) and
// selects what the model then holds. It follows the object's changes and
// unbinds itself when the object is removed; the "style" property shows
// whether it is locked, editable, focused and defaulted. Bound to a
// VTComboBoxDataSource instead, it follows the source's list. Unbound it is
// a plain combo box. Owners hold it through Qt.

#include "ChoiceConcept.hpp"
#include "FieldBinding.hpp"

#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <QComboBox>
#include <QList>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantora {

namespace model {
  class Model;
}

// A list of texts that announces its changes, each with the index concerned.
class VTComboBoxDataSource : public QObject
{
  Q_OBJECT

 public:
  using QObject::QObject;

  virtual int choiceCount() const = 0;
  virtual QString choiceText(int index) const = 0;

 signals:
  // Fire after the list changed; the index is that of the text concerned.
  void itemChanged(int index);
  void itemAdded(int index);
  void itemRemoved(int index);
};

// The names of a model's objects of chosen types, optionally after an empty
// entry that stands for no object. The owner feeds it the application's
// object added and removed notifications.
class VTObjectListCBDS : public VTComboBoxDataSource
{
  Q_OBJECT

 public:
  // Starts with the model's objects of the types, type by type.
  VTObjectListCBDS(const model::Model& model, std::vector<IddObjectType> types, bool allowEmptySelection,
                   QObject* parent = nullptr);

  int choiceCount() const override;
  QString choiceText(int index) const override;

 public slots:
  void onObjectAdded(const WorkspaceObject& workspaceObject, const IddObjectType& type, const UUID& uuid);
  void onObjectWillBeRemoved(const WorkspaceObject& workspaceObject, const IddObjectType& type, const UUID& uuid);
  void onObjectChanged();

 private:
  bool offers(const WorkspaceObject& workspaceObject) const;

  bool m_allowEmptySelection;
  std::vector<IddObjectType> m_types;
  QList<WorkspaceObject> m_workspaceObjects;
};

class VTComboBox2
  : public QComboBox
  , public Nano::Observer
{
  Q_OBJECT

 public:
  // Locked and disabled until bound. An editable box takes typed text.
  explicit VTComboBox2(QWidget* parent = nullptr, bool editable = false);
  ~VTComboBox2() override;

  // Each bind ends the previous binding, clears the items and fills them.
  void bind(const model::ModelObject& modelObject, std::shared_ptr<ChoiceConcept> choiceConcept);
  void bind(std::shared_ptr<VTComboBoxDataSource> dataSource);

  // A field that may be empty: an empty first entry, which resets it.
  template <typename V>
  void bind(const model::ModelObject& modelObject, std::function<std::string(V)> toText,
            std::function<std::vector<V>()> choices, std::function<std::optional<V>()> getter,
            std::function<bool(V)> setter, std::optional<std::function<void()>> reset = std::nullopt) {
    bind(modelObject,
         std::make_shared<OptionalChoiceConceptImpl<V>>(std::move(toText), std::move(choices), std::move(getter),
                                                        std::move(setter), std::move(reset), false));
  }

  // A field that always has a value.
  template <typename V>
  void bindRequired(const model::ModelObject& modelObject, std::function<std::string(V)> toText,
                    std::function<std::vector<V>()> choices, std::function<V()> getter, std::function<bool(V)> setter,
                    std::optional<std::function<void()>> reset = std::nullopt,
                    std::optional<std::function<bool()>> isDefaulted = std::nullopt) {
    bind(modelObject,
         std::make_shared<RequiredChoiceConceptImpl<V>>(std::move(toText), std::move(choices), std::move(getter),
                                                        std::move(setter), std::move(reset), std::move(isDefaulted)));
  }

  // Removes the items and locks the box; nothing else while unbound.
  void unbind();

  // Focus restyles the box and is announced; a click gives it focus.
  void enableClickFocus();
  bool locked() const { return m_locked; }
  // Disabled while locked.
  void setLocked(bool locked);

 signals:
  // Focus gained or lost (with click focus enabled), or the current choice
  // changed; hasData is whether the box shows text, false when focus is lost.
  void inFocus(bool inFocus, bool hasData);

 public slots:
  // Reads the choices again, when the set of possible values may have changed.
  void onChoicesRefreshTrigger();
  // Selects the model's current choice.
  void onModelObjectChanged();
  void onModelObjectRemoved(const Handle& handle);
  void onCurrentIndexChanged(const QString& text);
  void onEditTextChanged(const QString& text);
  // An editable box shows the model's value again.
  void onEditingFinished();
  void onDataSourceChange(int index);
  void onDataSourceAdd(int index);
  void onDataSourceRemove(int index);

 protected:
  // The wheel never changes a choice: it goes on to the parent.
  bool event(QEvent* event) override;

 private:
  void completeBind();
  void endBinding();
  void addChoice(const QString& text);
  void rebuildItems();
  void unlock();
  void updateStyle();

  FieldBinding m_binding;
  std::shared_ptr<VTComboBoxDataSource> m_dataSource;
  std::shared_ptr<ChoiceConcept> m_choiceConcept;
  std::vector<std::string> m_values;
  bool m_hasClickFocus = false;
  bool m_focused = false;
  bool m_locked = true;
  bool m_editable;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTCOMBOBOX2_HPP
