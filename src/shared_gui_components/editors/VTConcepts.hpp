#ifndef SHARED_GUI_COMPONENTS_VTCONCEPTS_HPP
#define SHARED_GUI_COMPONENTS_VTCONCEPTS_HPP

// Column concepts: how one grid column reads and writes one field of a row
// object. The cells, the controller and "Apply to Selected" see only the
// abstract kinds and a ConceptProxy holding the row; the implementation
// templates alone know the row's and the value's model classes. There is one
// concept template per editor kind; the shapes of a column's getter and
// setter make the kinds the grids name (ValueEditConcept,
// OptionalValueEditConcept, ...), and every field kind hands its cells a
// FieldAccess, the one shape the editors bind.

#include "ChoiceConcept.hpp"
#include "FieldAccess.hpp"

#include <roriruveru/model/core/ModelObject.hpp>

#include <QSharedPointer>
#include <QString>
#include <QWidget>

#include <boost/any.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantora {

class VTLineEdit2Interface;

// A column's header: its label, whether it offers the "Custom" check box
// and the "Apply to Selected" button, and an extra widget it shows.
class Heading
{
 public:
  explicit Heading(const QString& label, bool showCheckbox = true, bool showButton = true,
                   const QSharedPointer<QWidget>& widget = QSharedPointer<QWidget>())
    : m_label(label), m_showCheckbox(showCheckbox), m_showButton(showButton), m_widget(widget) {}

  const QString& label() const { return m_label; }
  bool showCheckbox() const { return m_showCheckbox; }
  bool showButton() const { return m_showButton; }
  QSharedPointer<QWidget> widget() const { return m_widget; }

 private:
  QString m_label;
  bool m_showCheckbox;
  bool m_showButton;
  QSharedPointer<QWidget> m_widget;
};

class BaseConcept
{
 public:
  BaseConcept(const Heading& heading, bool hasClickFocus) : m_heading(heading), m_hasClickFocus(hasClickFocus) {}
  virtual ~BaseConcept() = default;

  const Heading& heading() const { return m_heading; }
  // The row-selection column.
  bool isSelector() const { return m_isSelector; }
  void setIsSelector(bool isSelector) { m_isSelector = isSelector; }
  // The column that shows the row object itself; the selector restyles its
  // cells with their row.
  bool isParent() const { return m_isParent; }
  void setIsParent(bool isParent) { m_isParent = isParent; }
  // The cells' editors take focus on a click and report it.
  bool hasClickFocus() const { return m_hasClickFocus; }

 private:
  Heading m_heading;
  bool m_isSelector = false;
  bool m_isParent = false;
  bool m_hasClickFocus;
};

// The row (or sub-row) object handed to every concept operation.
class ConceptProxy
{
 public:
  template <typename T>
  explicit ConceptProxy(T object) : m_object(std::move(object)) {}

  // A held T as it is, a held ModelObject cast to T (std::bad_cast when it
  // is none), boost::bad_any_cast for anything else.
  template <typename T>
  T cast() const {
    if (const T* exact = boost::any_cast<T>(&m_object)) {
      return *exact;
    }
    if (const auto* object = boost::any_cast<model::ModelObject>(&m_object)) {
      return object->cast<T>();
    }
    throw boost::bad_any_cast();
  }

 private:
  boost::any m_object;
};

template <typename F>
using OptionalFunction = std::optional<std::function<F>>;

// ---- Field kinds ------------------------------------------------------------

// What every field column offers its cells: the field of one row as the
// editors bind it. The column (and so the access) outlives the cell.
template <typename V>
class FieldConcept : public BaseConcept
{
 public:
  using Value = V;
  using BaseConcept::BaseConcept;

  virtual FieldAccess<V> access(const ConceptProxy& row) = 0;
};

// The shapes of a column's getter and setter. Columns of different shapes
// are kinds of their own: a copy skips an optional value that is not there,
// and only value getters bind reset and is-defaulted to their cells.
enum class GetterShape
{
  Value,
  Optional
};

enum class SetterShape
{
  Verdict,
  Void
};

// The operations of one shape on a row. Reset does nothing and is-defaulted
// answers false where the column has none.
template <typename V, GetterShape G, SetterShape S, bool bindsReset = G == GetterShape::Value>
class FieldShape : public FieldConcept<V>
{
 public:
  using Get = std::conditional_t<G == GetterShape::Value, V, std::optional<V>>;
  using SetReturn = std::conditional_t<S == SetterShape::Verdict, bool, void>;
  using FieldConcept<V>::FieldConcept;

  virtual Get get(const ConceptProxy& proxy) = 0;
  virtual SetReturn set(const ConceptProxy& proxy, V value) = 0;
  virtual void reset(const ConceptProxy& proxy) = 0;
  virtual bool isDefaulted(const ConceptProxy& proxy) = 0;

  FieldAccess<V> access(const ConceptProxy& row) override {
    FieldAccess<V> result([this, row] { return get(row); },
                          [this, row](V value) { return set(row, std::move(value)); });
    if constexpr (bindsReset) {
      result.reset = [this, row] { reset(row); };
      result.isDefaulted = [this, row] { return isDefaulted(row); };
    }
    return result;
  }
};

// The text the cells show as their check box's tool tip, when not empty.
class ToolTipped
{
 public:
  explicit ToolTipped(std::string tooltip) : m_tooltip(std::move(tooltip)) {}
  const std::string& tooltip() const { return m_tooltip; }

 private:
  std::string m_tooltip;
};

// The check box columns. Focus follows the heading's button when the setter
// gives a verdict (a column without "Apply to Selected" has nothing to apply
// from a focused cell); a setter without one takes no focus.
template <SetterShape S>
class CheckBoxKind
  : public FieldShape<bool, GetterShape::Value, S, false>
  , public ToolTipped
{
 public:
  CheckBoxKind(const Heading& heading, std::string tooltip)
    : FieldShape<bool, GetterShape::Value, S, false>(heading, S == SetterShape::Verdict && heading.showButton()),
      ToolTipped(std::move(tooltip)) {}
};

using CheckBoxConcept = CheckBoxKind<SetterShape::Void>;
using CheckBoxConceptBoolReturn = CheckBoxKind<SetterShape::Verdict>;

// The value columns; their cells take focus.
template <typename V, GetterShape G, SetterShape S>
class ValueEditKind : public FieldShape<V, G, S>
{
 public:
  explicit ValueEditKind(const Heading& heading) : FieldShape<V, G, S>(heading, true) {}
};

template <typename V>
using ValueEditConcept = ValueEditKind<V, GetterShape::Value, SetterShape::Verdict>;
template <typename V>
using ValueEditVoidReturnConcept = ValueEditKind<V, GetterShape::Value, SetterShape::Void>;
template <typename V>
using OptionalValueEditConcept = ValueEditKind<V, GetterShape::Optional, SetterShape::Verdict>;
template <typename V>
using OptionalValueEditVoidReturnConcept = ValueEditKind<V, GetterShape::Optional, SetterShape::Void>;

// The units the quantity cells convert between: the model's, and the shown
// ones in SI and in IP.
class QuantityUnits
{
 public:
  QuantityUnits(QString modelUnits, QString siUnits, QString ipUnits, bool isIP)
    : m_modelUnits(std::move(modelUnits)), m_siUnits(std::move(siUnits)), m_ipUnits(std::move(ipUnits)), m_isIP(isIP) {}

  const QString& modelUnits() const { return m_modelUnits; }
  const QString& siUnits() const { return m_siUnits; }
  const QString& ipUnits() const { return m_ipUnits; }
  bool isIP() const { return m_isIP; }

 private:
  QString m_modelUnits;
  QString m_siUnits;
  QString m_ipUnits;
  bool m_isIP;
};

// The quantity columns; their cells take focus.
template <typename V, GetterShape G, SetterShape S>
class QuantityEditKind
  : public FieldShape<V, G, S>
  , public QuantityUnits
{
 public:
  QuantityEditKind(const Heading& heading, QuantityUnits units)
    : FieldShape<V, G, S>(heading, true), QuantityUnits(std::move(units)) {}
};

template <typename V>
using QuantityEditConcept = QuantityEditKind<V, GetterShape::Value, SetterShape::Verdict>;
template <typename V>
using QuantityEditVoidReturnConcept = QuantityEditKind<V, GetterShape::Value, SetterShape::Void>;
template <typename V>
using OptionalQuantityEditConcept = QuantityEditKind<V, GetterShape::Optional, SetterShape::Verdict>;
template <typename V>
using OptionalQuantityEditVoidReturnConcept = QuantityEditKind<V, GetterShape::Optional, SetterShape::Void>;

class NameLineEditConcept : public BaseConcept
{
 public:
  using BaseConcept::BaseConcept;

  // 0 a plain line edit, 1 the load-name editor with the type's icon.
  virtual int editorKind() const = 0;
  // The cell relays the editor's item clicks.
  virtual bool isInspectable() const = 0;
  // The cell locks its editor.
  virtual bool isLocked() const = 0;
  // The cell's editor, owned by the parent.
  virtual VTLineEdit2Interface* createLineEdit(QWidget* parent) = 0;
  virtual std::optional<std::string> get(const ConceptProxy& proxy, bool returnDefault) = 0;
  // The name the model gave the object; empty when it took none.
  virtual std::optional<std::string> setImpl(const ConceptProxy& proxy, const std::string& name) = 0;
  virtual bool set(const ConceptProxy& proxy, const std::string& name) = 0;
  virtual void reset(const ConceptProxy& proxy) = 0;
  virtual bool isDefaulted(const ConceptProxy& proxy) = 0;
};

class DropZoneConcept : public BaseConcept
{
 public:
  explicit DropZoneConcept(const Heading& heading) : BaseConcept(heading, true) {}

  virtual std::optional<model::ModelObject> get(const ConceptProxy& proxy) = 0;
  // False, and nothing written, for an object of another type.
  virtual bool set(const ConceptProxy& proxy, const model::ModelObject& object) = 0;
  virtual void reset(const ConceptProxy& proxy) = 0;
  virtual bool isDefaulted(const ConceptProxy& proxy) = 0;
  // Objects whose removal refreshes the cell.
  virtual std::vector<model::ModelObject> otherObjects(const ConceptProxy& proxy) = 0;
};

class RenderingColorConcept : public BaseConcept
{
 public:
  explicit RenderingColorConcept(const Heading& heading) : BaseConcept(heading, false) {}

  virtual std::optional<model::ModelObject> get(const ConceptProxy& proxy) = 0;
  virtual bool set(const ConceptProxy& proxy, const model::ModelObject& object) = 0;
};

class ComboBoxConcept : public BaseConcept
{
 public:
  explicit ComboBoxConcept(const Heading& heading) : BaseConcept(heading, true) {}

  // A choice list bound to this row's object, one per cell.
  virtual std::shared_ptr<ChoiceConcept> choiceConcept(const ConceptProxy& row) = 0;
};

// ---- Implementations ------------------------------------------------------------

namespace detail {

  // Calls an optional callable on the row, or answers the fallback without
  // touching the proxy.
  template <typename T, typename R>
  R callOptional(const OptionalFunction<R(T*)>& function, const ConceptProxy& proxy, R fallback) {
    if (!function) {
      return fallback;
    }
    T row = proxy.template cast<T>();
    return (*function)(&row);
  }

}  // namespace detail

// A field kind's operations from callables of the row's class T, each called
// on a copy of the row cast to T.
template <typename Kind, typename T>
class FieldImpl : public Kind
{
 public:
  using V = typename Kind::Value;
  using Getter = std::function<typename Kind::Get(T*)>;
  using Setter = std::function<typename Kind::SetReturn(T*, V)>;
  using Reset = OptionalFunction<void(T*)>;
  using IsDefaulted = OptionalFunction<bool(T*)>;

  template <typename... KindArguments>
  FieldImpl(Getter getter, Setter setter, Reset reset, IsDefaulted isDefaulted, KindArguments&&... kindArguments)
    : Kind(std::forward<KindArguments>(kindArguments)...),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_reset(std::move(reset)),
      m_isDefaulted(std::move(isDefaulted)) {}

  typename Kind::Get get(const ConceptProxy& proxy) override {
    T row = proxy.template cast<T>();
    return m_getter(&row);
  }

  typename Kind::SetReturn set(const ConceptProxy& proxy, V value) override {
    T row = proxy.template cast<T>();
    return m_setter(&row, value);
  }

  void reset(const ConceptProxy& proxy) override {
    if (m_reset) {
      T row = proxy.template cast<T>();
      (*m_reset)(&row);
    }
  }

  bool isDefaulted(const ConceptProxy& proxy) override { return detail::callOptional<T>(m_isDefaulted, proxy, false); }

 private:
  Getter m_getter;
  Setter m_setter;
  Reset m_reset;
  IsDefaulted m_isDefaulted;
};

// The check box columns: (heading, tooltip, getter, setter).
template <typename Kind, typename T>
class CheckBoxImpl : public FieldImpl<Kind, T>
{
 public:
  CheckBoxImpl(const Heading& heading, std::string tooltip, typename CheckBoxImpl::Getter getter,
               typename CheckBoxImpl::Setter setter)
    : FieldImpl<Kind, T>(std::move(getter), std::move(setter), {}, {}, heading, std::move(tooltip)) {}
};

// The value columns: (heading, getter, setter[, reset, isDefaulted]).
template <typename Kind, typename T>
class ValueImpl : public FieldImpl<Kind, T>
{
 public:
  ValueImpl(const Heading& heading, typename ValueImpl::Getter getter, typename ValueImpl::Setter setter,
            typename ValueImpl::Reset reset = {}, typename ValueImpl::IsDefaulted isDefaulted = {})
    : FieldImpl<Kind, T>(std::move(getter), std::move(setter), std::move(reset), std::move(isDefaulted), heading) {}
};

// The quantity columns: (heading, model units, SI units, IP units, isIP,
// getter, setter[, reset, isDefaulted]).
template <typename Kind, typename T>
class QuantityImpl : public FieldImpl<Kind, T>
{
 public:
  QuantityImpl(const Heading& heading, QString modelUnits, QString siUnits, QString ipUnits, bool isIP,
               typename QuantityImpl::Getter getter, typename QuantityImpl::Setter setter,
               typename QuantityImpl::Reset reset = {}, typename QuantityImpl::IsDefaulted isDefaulted = {})
    : FieldImpl<Kind, T>(std::move(getter), std::move(setter), std::move(reset), std::move(isDefaulted), heading,
                         QuantityUnits(std::move(modelUnits), std::move(siUnits), std::move(ipUnits), isIP)) {}
};

template <typename T>
using CheckBoxConceptImpl = CheckBoxImpl<CheckBoxConcept, T>;
template <typename T>
using CheckBoxConceptBoolReturnImpl = CheckBoxImpl<CheckBoxConceptBoolReturn, T>;
template <typename V, typename T>
using ValueEditConceptImpl = ValueImpl<ValueEditConcept<V>, T>;
template <typename V, typename T>
using ValueEditVoidReturnConceptImpl = ValueImpl<ValueEditVoidReturnConcept<V>, T>;
template <typename V, typename T>
using OptionalValueEditConceptImpl = ValueImpl<OptionalValueEditConcept<V>, T>;
template <typename V, typename T>
using OptionalValueEditVoidReturnConceptImpl = ValueImpl<OptionalValueEditVoidReturnConcept<V>, T>;
template <typename V, typename T>
using QuantityEditConceptImpl = QuantityImpl<QuantityEditConcept<V>, T>;
template <typename V, typename T>
using QuantityEditVoidReturnConceptImpl = QuantityImpl<QuantityEditVoidReturnConcept<V>, T>;
template <typename V, typename T>
using OptionalQuantityEditConceptImpl = QuantityImpl<OptionalQuantityEditConcept<V>, T>;
template <typename V, typename T>
using OptionalQuantityEditVoidReturnConceptImpl = QuantityImpl<OptionalQuantityEditVoidReturnConcept<V>, T>;

// Kind 1 is the name editor with the object's type icon, any other the plain
// line edit.
VTLineEdit2Interface* createNameLineEdit(int editorKind, QWidget* parent);

template <typename T>
class NameLineEditConceptImpl : public NameLineEditConcept
{
 public:
  using Getter = std::function<std::optional<std::string>(T*, bool)>;
  using Setter = std::function<std::optional<std::string>(T*, const std::string&)>;
  using Reset = OptionalFunction<void(T*)>;
  using IsDefaulted = OptionalFunction<bool(T*)>;

  NameLineEditConceptImpl(const Heading& heading, int editorKind, bool isInspectable, bool hasClickFocus, bool isLocked,
                          Getter getter, Setter setter, Reset reset = {}, IsDefaulted isDefaulted = {})
    : NameLineEditConcept(heading, hasClickFocus),
      m_editorKind(editorKind),
      m_isInspectable(isInspectable),
      m_isLocked(isLocked),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_reset(std::move(reset)),
      m_isDefaulted(std::move(isDefaulted)) {}

  int editorKind() const override { return m_editorKind; }
  bool isInspectable() const override { return m_isInspectable; }
  bool isLocked() const override { return m_isLocked; }

  VTLineEdit2Interface* createLineEdit(QWidget* parent) override { return createNameLineEdit(m_editorKind, parent); }

  std::optional<std::string> get(const ConceptProxy& proxy, bool returnDefault) override {
    T row = proxy.cast<T>();
    return m_getter(&row, returnDefault);
  }

  std::optional<std::string> setImpl(const ConceptProxy& proxy, const std::string& name) override {
    if (!m_setter) {
      return std::nullopt;
    }
    T row = proxy.cast<T>();
    return m_setter(&row, name);
  }

  bool set(const ConceptProxy& proxy, const std::string& name) override { return setImpl(proxy, name).has_value(); }

  void reset(const ConceptProxy& proxy) override {
    if (m_reset) {
      T row = proxy.cast<T>();
      (*m_reset)(&row);
    }
  }

  bool isDefaulted(const ConceptProxy& proxy) override { return detail::callOptional<T>(m_isDefaulted, proxy, false); }

 private:
  int m_editorKind;
  bool m_isInspectable;
  bool m_isLocked;
  Getter m_getter;
  Setter m_setter;
  Reset m_reset;
  IsDefaulted m_isDefaulted;
};

// get and set of a kind whose value is a model object of class V: a value
// set must be a V, else nothing is written.
template <typename Kind, typename V, typename T>
class ObjectValueImpl : public Kind
{
 public:
  using Getter = std::function<std::optional<V>(T*)>;
  using Setter = std::function<bool(T*, const V&)>;

  ObjectValueImpl(const Heading& heading, Getter getter, Setter setter, bool emptyWithoutGetter)
    : Kind(heading),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_emptyWithoutGetter(emptyWithoutGetter) {}

  std::optional<model::ModelObject> get(const ConceptProxy& proxy) override {
    if (std::optional<V> value = getImpl(proxy)) {
      return model::ModelObject(*value);
    }
    return std::nullopt;
  }

  bool set(const ConceptProxy& proxy, const model::ModelObject& object) override {
    const std::optional<V> value = object.optionalCast<V>();
    return value ? setImpl(proxy, *value) : false;
  }

  std::optional<V> getImpl(const ConceptProxy& proxy) {
    if (!m_getter && m_emptyWithoutGetter) {
      return std::nullopt;
    }
    T row = proxy.template cast<T>();
    return m_getter(&row);
  }

  bool setImpl(const ConceptProxy& proxy, const V& value) {
    T row = proxy.template cast<T>();
    return m_setter(&row, value);
  }

 private:
  Getter m_getter;
  Setter m_setter;
  bool m_emptyWithoutGetter;
};

// A drop-zone column of V objects. Without a getter the cell shows empty.
template <typename V, typename T>
class DropZoneConceptImpl : public ObjectValueImpl<DropZoneConcept, V, T>
{
 public:
  using Reset = OptionalFunction<void(T*)>;
  using IsDefaulted = OptionalFunction<bool(T*)>;
  using OtherObjects = OptionalFunction<std::vector<model::ModelObject>(T*)>;

  DropZoneConceptImpl(const Heading& heading, typename DropZoneConceptImpl::Getter getter,
                      typename DropZoneConceptImpl::Setter setter, Reset reset = {}, IsDefaulted isDefaulted = {},
                      OtherObjects otherObjects = {})
    : ObjectValueImpl<DropZoneConcept, V, T>(heading, std::move(getter), std::move(setter), true),
      m_reset(std::move(reset)),
      m_isDefaulted(std::move(isDefaulted)),
      m_otherObjects(std::move(otherObjects)) {}

  void reset(const ConceptProxy& proxy) override { resetImpl(proxy); }
  bool isDefaulted(const ConceptProxy& proxy) override { return isDefaultedImpl(proxy); }
  std::vector<model::ModelObject> otherObjects(const ConceptProxy& proxy) override { return otherObjectsImpl(proxy); }

  void resetImpl(const ConceptProxy& proxy) {
    if (m_reset) {
      T row = proxy.cast<T>();
      (*m_reset)(&row);
    }
  }

  bool isDefaultedImpl(const ConceptProxy& proxy) { return detail::callOptional<T>(m_isDefaulted, proxy, false); }

  std::vector<model::ModelObject> otherObjectsImpl(const ConceptProxy& proxy) {
    return detail::callOptional<T>(m_otherObjects, proxy, std::vector<model::ModelObject>());
  }

 private:
  Reset m_reset;
  IsDefaulted m_isDefaulted;
  OtherObjects m_otherObjects;
};

// A rendering-colour column (V is the colour class); the getter is required.
template <typename V, typename T>
class RenderingColorConceptImpl : public ObjectValueImpl<RenderingColorConcept, V, T>
{
 public:
  RenderingColorConceptImpl(const Heading& heading, typename RenderingColorConceptImpl::Getter getter,
                            typename RenderingColorConceptImpl::Setter setter)
    : ObjectValueImpl<RenderingColorConcept, V, T>(heading, std::move(getter), std::move(setter), false) {}
};

// ---- Choice columns -----------------------------------------------------------

// A grid's choice concepts take only listed texts: typed text that names no
// choice is refused (false, nothing written) and stays in the box unwritten.
template <typename V, typename T>
class RequiredChoiceSaveDataSourceConceptImpl : public RequiredChoiceConceptImpl<V>
{
 public:
  RequiredChoiceSaveDataSourceConceptImpl(std::shared_ptr<T> row, std::function<std::string(V)> toText,
                                          std::function<std::vector<V>()> choices, std::function<V()> getter,
                                          std::function<bool(V)> setter, OptionalFunction<void()> reset,
                                          OptionalFunction<bool()> isDefaulted)
    : RequiredChoiceConceptImpl<V>(std::move(toText), std::move(choices), std::move(getter), std::move(setter),
                                   std::move(reset), std::move(isDefaulted)),
      m_row(std::move(row)) {}

 private:
  // The row copy that the callables point into.
  std::shared_ptr<T> m_row;
};

template <typename V, typename T>
class OptionalChoiceSaveDataSourceConceptImpl : public OptionalChoiceConceptImpl<V>
{
 public:
  OptionalChoiceSaveDataSourceConceptImpl(std::shared_ptr<T> row, std::function<std::string(V)> toText,
                                          std::function<std::vector<V>()> choices,
                                          std::function<std::optional<V>()> getter, std::function<bool(V)> setter,
                                          OptionalFunction<void()> reset, bool editable)
    : OptionalChoiceConceptImpl<V>(std::move(toText), std::move(choices), std::move(getter), std::move(setter),
                                   std::move(reset), editable),
      m_row(std::move(row)) {}

  // Typed text is looked up like a chosen one; typing is no fault, so an
  // editable box refuses unlisted text without the assertion.
  bool set(std::string text) override {
    if (text.empty()) {
      this->reset();
      return true;
    }
    if (this->editable()) {
      this->fillChoicesMap();
      if (this->m_choicesMap.find(text) == this->m_choicesMap.end()) {
        return false;
      }
    }
    return this->setImplWithLookup(text);
  }

 private:
  std::shared_ptr<T> m_row;
};

namespace detail {

  // The row's copy, shared with the choice concept whose callables point into it.
  template <typename T>
  std::shared_ptr<T> rowCopy(const ConceptProxy& row) {
    return std::make_shared<T>(row.cast<T>());
  }

  template <typename R, typename T>
  std::function<R()> bindRow(std::function<R(T*)> function, T* row) {
    return [function = std::move(function), row] { return function(row); };
  }

  template <typename R, typename T>
  OptionalFunction<R()> bindRow(const OptionalFunction<R(T*)>& function, T* row) {
    if (!function) {
      return std::nullopt;
    }
    return bindRow(*function, row);
  }

  template <typename V, typename T>
  std::function<bool(V)> bindSetter(std::function<bool(T*, V)> setter, T* row) {
    return [setter = std::move(setter), row](V value) { return setter(row, std::move(value)); };
  }

}  // namespace detail

template <typename V, typename T>
class ComboBoxRequiredChoiceImpl : public ComboBoxConcept
{
 public:
  ComboBoxRequiredChoiceImpl(const Heading& heading, std::function<std::string(V)> toText,
                             std::function<std::vector<V>(T*)> choices, std::function<V(T*)> getter,
                             std::function<bool(T*, V)> setter, OptionalFunction<void(T*)> reset = {},
                             OptionalFunction<bool(T*)> isDefaulted = {})
    : ComboBoxConcept(heading),
      m_toText(std::move(toText)),
      m_choices(std::move(choices)),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_reset(std::move(reset)),
      m_isDefaulted(std::move(isDefaulted)) {}

  std::shared_ptr<ChoiceConcept> choiceConcept(const ConceptProxy& row) override {
    std::shared_ptr<T> copy = detail::rowCopy<T>(row);
    T* object = copy.get();
    return std::make_shared<RequiredChoiceSaveDataSourceConceptImpl<V, T>>(
      std::move(copy), m_toText, detail::bindRow(m_choices, object), detail::bindRow(m_getter, object),
      detail::bindSetter(m_setter, object), detail::bindRow(m_reset, object), detail::bindRow(m_isDefaulted, object));
  }

 private:
  std::function<std::string(V)> m_toText;
  std::function<std::vector<V>(T*)> m_choices;
  std::function<V(T*)> m_getter;
  std::function<bool(T*, V)> m_setter;
  OptionalFunction<void(T*)> m_reset;
  OptionalFunction<bool(T*)> m_isDefaulted;
};

template <typename V, typename T>
class ComboBoxOptionalChoiceImpl : public ComboBoxConcept
{
 public:
  ComboBoxOptionalChoiceImpl(const Heading& heading, std::function<std::string(V)> toText,
                             std::function<std::vector<V>(T*)> choices, std::function<std::optional<V>(T*)> getter,
                             std::function<bool(T*, V)> setter, OptionalFunction<void(T*)> reset, bool editable)
    : ComboBoxConcept(heading),
      m_toText(std::move(toText)),
      m_choices(std::move(choices)),
      m_getter(std::move(getter)),
      m_setter(std::move(setter)),
      m_reset(std::move(reset)),
      m_editable(editable) {}

  std::shared_ptr<ChoiceConcept> choiceConcept(const ConceptProxy& row) override {
    std::shared_ptr<T> copy = detail::rowCopy<T>(row);
    T* object = copy.get();
    return std::make_shared<OptionalChoiceSaveDataSourceConceptImpl<V, T>>(
      std::move(copy), m_toText, detail::bindRow(m_choices, object), detail::bindRow(m_getter, object),
      detail::bindSetter(m_setter, object), detail::bindRow(m_reset, object), m_editable);
  }

 private:
  std::function<std::string(V)> m_toText;
  std::function<std::vector<V>(T*)> m_choices;
  std::function<std::optional<V>(T*)> m_getter;
  std::function<bool(T*, V)> m_setter;
  OptionalFunction<void(T*)> m_reset;
  bool m_editable;
};

// ---- Sub-rows --------------------------------------------------------------------

// The sub-items of a column's cells: one sub-row per item of the row object
// (a blank one for an empty item), then a blank sub-row when asked, then the
// trailing concept's editor bound to the row object itself.
class DataSource
{
 public:
  using SourceFunction = std::function<std::vector<std::optional<ConceptProxy>>(const ConceptProxy&)>;

  template <typename RowType, typename ItemType>
  DataSource(const std::function<std::vector<ItemType>(const RowType&)>& function, bool appendBlankRow,
             const QSharedPointer<BaseConcept>& trailingConcept = QSharedPointer<BaseConcept>())
    : m_sourceFunction(std::make_shared<const SourceFunction>([function](const ConceptProxy& row) {
        const std::vector<ItemType> items = function(row.cast<RowType>());
        std::vector<std::optional<ConceptProxy>> result;
        result.reserve(items.size());
        for (const ItemType& item : items) {
          result.push_back(proxyOf(item));
        }
        return result;
      })),
      m_appendBlankRow(appendBlankRow),
      m_trailingConcept(trailingConcept) {}

  const SourceFunction& sourceFunction() const { return *m_sourceFunction; }
  // Copies of one source share it: the columns of a row may read the
  // row's sub-objects once between them.
  bool sharesFunctionWith(const DataSource& other) const { return m_sourceFunction == other.m_sourceFunction; }
  bool appendBlankRow() const { return m_appendBlankRow; }
  QSharedPointer<BaseConcept> trailingConcept() const { return m_trailingConcept; }

 private:
  template <typename Item>
  static std::optional<ConceptProxy> proxyOf(const Item& item) {
    return ConceptProxy(model::ModelObject(item));
  }
  template <typename Item>
  static std::optional<ConceptProxy> proxyOf(const std::optional<Item>& item) {
    if (!item) {
      return std::nullopt;
    }
    return ConceptProxy(model::ModelObject(*item));
  }

  std::shared_ptr<const SourceFunction> m_sourceFunction;
  bool m_appendBlankRow;
  QSharedPointer<BaseConcept> m_trailingConcept;
};

// A column with sub-rows: its data source around the column's real concept,
// whose heading it shows. Its own cells take no click focus.
class DataSourceAdapter : public BaseConcept
{
 public:
  DataSourceAdapter(const DataSource& source, const QSharedPointer<BaseConcept>& inner)
    : BaseConcept(inner->heading(), false), m_source(source), m_inner(inner) {}

  const DataSource& source() const { return m_source; }
  QSharedPointer<BaseConcept> innerConcept() const { return m_inner; }

 private:
  DataSource m_source;
  QSharedPointer<BaseConcept> m_inner;
};

// The concept itself without a source, else an adapter around it.
QSharedPointer<BaseConcept> makeDataSourceAdapter(const QSharedPointer<BaseConcept>& inner,
                                                  const std::optional<DataSource>& source);

// A member function of T (or of a base of T) as the callable a column takes:
// it calls the member on the row pointer and returns its result unchanged.
template <typename T, typename R, typename... Args>
std::function<R(T*, Args...)> NullAdapter(R (T::*member)(Args...)) {
  return [member](T* row, Args... args) { return (row->*member)(std::forward<Args>(args)...); };
}

template <typename T, typename R, typename... Args>
std::function<R(T*, Args...)> NullAdapter(R (T::*member)(Args...) const) {
  return [member](T* row, Args... args) { return (row->*member)(std::forward<Args>(args)...); };
}

template <typename T, typename R, typename... Args, typename Base>
std::function<R(T*, Args...)> CastNullAdapter(R (Base::*member)(Args...)) {
  return [member](T* row, Args... args) { return (static_cast<Base*>(row)->*member)(std::forward<Args>(args)...); };
}

template <typename T, typename R, typename... Args, typename Base>
std::function<R(T*, Args...)> CastNullAdapter(R (Base::*member)(Args...) const) {
  return [member](T* row, Args... args) { return (static_cast<Base*>(row)->*member)(std::forward<Args>(args)...); };
}

// A getter of an object that hangs off the row (a sizing object, say) as the
// callable a column of T takes: each call fetches the sub-object afresh.
template <typename T, typename S, typename R>
std::function<R(T*)> SubObjectAdapter(R (S::*getter)() const, S (T::*subObject)() const) {
  return [getter, subObject](T* row) { return ((row->*subObject)().*getter)(); };
}

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTCONCEPTS_HPP
