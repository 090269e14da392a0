#ifndef SHARED_GUI_COMPONENTS_VTGRIDCONTROLLER_HPP
#define SHARED_GUI_COMPONENTS_VTGRIDCONTROLLER_HPP

// The controller behind a spreadsheet-like grid: its row objects, its
// categories of columns (the last, "Custom", holds what the user ticked and
// lives in the settings store), the column concepts of the chosen category
// and the object selector that keeps selection, filter and locks per cell.
// A concrete grid declares its categories, builds its columns with the
// adders below and reloads its rows from the model; widgets are the view's.

#include "ColumnField.hpp"
#include "shared_gui_components/editors/VTConcepts.hpp"
#include "VTObjectSelector.hpp"

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/model/idd/IddEnums.hpp>

#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

class QButtonGroup;
class QWidget;

namespace vantora {

class HorizontalHeaderWidget;
class VTCellWrapper;
class VTGridView;
class VTItemId;
class WorkspaceObject;

class VTGridController
  : public QObject
  , public Nano::Observer
{
  Q_OBJECT

 public:
  using Category = std::pair<QString, std::vector<QString>>;
  using ObjectTest = VTObjectSelector::ObjectTest;

  VTGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
                   std::vector<model::ModelObject> modelObjects);
  ~VTGridController() override;

  // The header row counts as a row.
  virtual int rowCount() const;
  virtual int columnCount() const;
  // Reloads the row objects from the model through setModelObjects.
  virtual void refreshModelObjects() = 0;
  // After resetBaseConcepts, appends one column per field it knows, and
  // erases from `fields` every label it made no column for: afterwards
  // fields[i] is the label of column i.
  virtual void addColumns(const QString& category, std::vector<QString>& fields) = 0;
  // Every grid's rows share one colour unless a grid says otherwise.
  virtual QString rowColorName() const;
  // Makes one header widget per column, children of the view.
  virtual void setHorizontalHeader(QWidget* view);
  // Ticks the header check boxes of the custom fields.
  virtual void checkSelectedFields();
  std::vector<QWidget*> horizontalHeaders() const { return m_horizontalHeaders; }
  // The header of a column; null outside the columns.
  HorizontalHeaderWidget* horizontalHeader(int column) const;

  // Copies the getter object's value to the setter object through the
  // concept, kind by kind; false when nothing was copied.
  bool setConceptValue(const model::ModelObject& setterObject, const model::ModelObject& getterObject,
                       const QSharedPointer<BaseConcept>& columnConcept);
  // Drops the getter's item onto the setter's trailing drop zone.
  bool setConceptValue(const model::ModelObject& setterObject, const model::ModelObject& getterObject,
                       const QSharedPointer<BaseConcept>& setterConcept,
                       const QSharedPointer<BaseConcept>& getterConcept);

  void addCategoryAndFields(const Category& categoryAndFields);
  // Appends "Custom" with the custom fields; it stays the last category.
  void addCustomCategory();
  void updateCustomCategory();
  std::vector<QString> categories() const;
  std::vector<Category> categoriesAndFields() const { return m_categoriesAndFields; }
  QString currentCategory() const { return m_currentCategory; }
  int currentCategoryIndex() const { return m_currentCategoryIndex; }
  // The labels of the columns, in column order.
  std::vector<QString> currentFields() const { return m_currentFields; }
  std::vector<QString> customFields() const { return m_customFields; }
  // Ticks or unticks a field in "Custom" and stores the list at once, so a
  // grid opened meanwhile with the same settings key sees it.
  void setFieldCustom(const QString& field, bool isCustom);

  void resetBaseConcepts();
  // The concept of a column; null outside the columns.
  QSharedPointer<BaseConcept> baseConcept(int column) const;

  void setModelObjects(const std::vector<model::ModelObject>& modelObjects);
  std::vector<model::ModelObject> modelObjects() const { return m_modelObjects; }
  // Throws std::out_of_range outside the rows.
  model::ModelObject modelObjectFromGridRow(int gridRow) const;
  bool hasHorizontalHeader() const { return m_hasHorizontalHeader; }

  model::Model model() const { return m_model; }
  bool isIP() const { return m_isIP; }
  IddObjectType iddObjectType() const { return m_iddObjectType; }
  void setIddObjectType(IddObjectType iddObjectType) { m_iddObjectType = iddObjectType; }
  QString settingsKey() const { return m_settingsKey; }

  VTObjectSelector* objectSelector() const { return m_objectSelector; }
  std::set<model::ModelObject> selectableObjects() const;
  std::set<model::ModelObject> selectedObjects() const;
  std::set<model::ModelObject> selectorObjects() const;
  // The filter and lock test survive category changes and rebuilds.
  void setObjectFilter(const ObjectTest& filter);
  void setObjectIsLocked(const ObjectTest& isLocked);
  ObjectTest getObjectFilter() const;
  ObjectTest getObjectIsLocked() const;
  // Unregisters every cell and restores the default filter and lock test.
  void clearObjectSelector();

  void setConstructionColumn(int column) { m_constructionColumn = column; }

  // The cell at (grid row, column), built and bound; the header row's cells
  // carry the column headers. Null outside the rows and columns.
  VTCellWrapper* createCellWrapper(int gridRow, int column, VTGridView* view);
  // Registers every cell of a data row with the object selector, without
  // widgets: selection, filter and locks then reach rows not yet built.
  // Only the data-source columns, when their sub-objects changed: the other
  // cells keep their records and selection. A deferred row is registered
  // whole, or, for its data-source columns, left to read them when it comes.
  void registerRowRecords(int gridRow, bool dataSourceColumnsOnly = false);
  // Defers the records of every data row to when the selector first needs
  // them, so that a grid opens without reading rows it does not show.
  void deferRowRecords();
  // Whether an object added to the model is listed by the row object's
  // cells, so that their sub-rows are made again: by default its parent is
  // the row object. Grids of deeper sub-objects override it.
  virtual bool belongsToRow(const model::ModelObject& object, const model::ModelObject& rowObject) const;
  // Some column lists sub-objects of its rows.
  bool hasDataSourceColumn() const;
  // A change that adds nothing but alters what the row's cells list (an
  // attachment dropped or reset): the data-source cells of every row that
  // `object` belongs to are made again on the next turn.
  void rebuildRowsOf(const model::ModelObject& object);
  // The data-source cells of every row are made again, their rows' other
  // cells and the selection kept: for a grid whose lists changed without a
  // change of the model (a filter of its own).
  void rebuildDataSourceCells();

  // Follows the model's additions and removals; the view's visibility
  // switches it. One subscription serves the rows and every cell.
  void connectModelSignals();
  void disconnectModelSignals();
  bool isFollowingModel() const { return m_followsModel; }

 signals:
  void addRow(int row);
  void recreateAll();
  void gridCellChanged(const GridCellLocation& location, const GridCellInfo& info);
  void toggleUnitsClicked(bool displayIP);
  void gridRowSelectionChanged(int numSelected, int numSelectable);
  // What the row's data-source cells list changed: objects were added (one
  // turn after the additions, once per row), or the grid narrowed its lists.
  void rowSubObjectsAdded(int gridRow);

 public slots:
  virtual void onCategorySelected(int index);
  virtual void onItemDropped(const VTItemId& itemId) = 0;
  virtual void onComboBoxIndexChanged(int index);
  void onToggleUnits(bool displayIP);
  void onSelectionCleared();
  // A data cell's focus arms its column's "Apply to Selected"; the mouse
  // focus of that button (grid row 0) applies the focused cell's value.
  void onInFocus(bool inFocus, bool hasData, int modelRow, int gridRow, int column, std::optional<int> subrow);

 protected slots:
  void onSelectAllStateChanged(int newState);

 protected:
  // ---- Column adders: one column each, appended in call order ----------------

  using Source = std::optional<DataSource>;

  // Each adder takes the column's field stated once (see ColumnField); the
  // shapes of its getter and setter choose the concept of the editor kind.

  template <typename T>
  void addCheckBoxColumn(const Heading& heading, const std::string& tooltip, ColumnField<bool, T, false> field,
                         const Source& source = std::nullopt) {
    append(byShape(std::move(field),
                   [&]<GetterShape, SetterShape S>(auto getter, auto setter, ColumnExtras<T>) -> BaseConcept* {
                     return new CheckBoxImpl<CheckBoxKind<S>, T>(heading, tooltip, std::move(getter),
                                                                 std::move(setter));
                   }),
           source);
  }

  template <typename V, typename T>
  void addValueEditColumn(const Heading& heading, ColumnField<V, T> field, const Source& source = std::nullopt) {
    append(byShape(std::move(field),
                   [&]<GetterShape G, SetterShape S>(auto getter, auto setter, ColumnExtras<T> extras) -> BaseConcept* {
                     return new ValueImpl<ValueEditKind<V, G, S>, T>(heading, std::move(getter), std::move(setter),
                                                                     std::move(extras.reset),
                                                                     std::move(extras.isDefaulted));
                   }),
           source);
  }

  template <typename T>
  void addQuantityEditColumn(const Heading& heading, const QString& modelUnits, const QString& siUnits,
                             const QString& ipUnits, bool isIP, ColumnField<double, T> field,
                             const Source& source = std::nullopt) {
    append(byShape(std::move(field),
                   [&]<GetterShape G, SetterShape S>(auto getter, auto setter, ColumnExtras<T> extras) -> BaseConcept* {
                     return new QuantityImpl<QuantityEditKind<double, G, S>, T>(
                       heading, modelUnits, siUnits, ipUnits, isIP, std::move(getter), std::move(setter),
                       std::move(extras.reset), std::move(extras.isDefaulted));
                   }),
           source);
  }

  // The name of the row object itself: its cells are the row's parent cells.
  template <typename T>
  void addParentNameLineEditColumn(const Heading& heading, bool isInspectable,
                                   typename NameLineEditConceptImpl<T>::Getter getter,
                                   typename NameLineEditConceptImpl<T>::Setter setter, ColumnExtras<T> extras = {},
                                   const Source& source = std::nullopt) {
    append(QSharedPointer<BaseConcept>(new NameLineEditConceptImpl<T>(heading, 0, isInspectable, false, false,
                                                                        std::move(getter), std::move(setter),
                                                                        std::move(extras.reset),
                                                                        std::move(extras.isDefaulted))),
           source);
    m_baseConcepts.back()->setIsParent(true);
  }

  template <typename T>
  void addNameLineEditColumn(const Heading& heading, bool isInspectable, bool isLocked,
                             typename NameLineEditConceptImpl<T>::Getter getter,
                             typename NameLineEditConceptImpl<T>::Setter setter, ColumnExtras<T> extras = {},
                             const Source& source = std::nullopt) {
    append(QSharedPointer<BaseConcept>(new NameLineEditConceptImpl<T>(heading, 0, isInspectable, true, isLocked,
                                                                        std::move(getter), std::move(setter),
                                                                        std::move(extras.reset),
                                                                        std::move(extras.isDefaulted))),
           source);
  }

  template <typename T>
  void addLoadNameColumn(const Heading& heading, typename NameLineEditConceptImpl<T>::Getter getter,
                         typename NameLineEditConceptImpl<T>::Setter setter, ColumnExtras<T> extras = {},
                         const Source& source = std::nullopt) {
    append(QSharedPointer<BaseConcept>(new NameLineEditConceptImpl<T>(heading, 1, true, true, false,
                                                                        std::move(getter), std::move(setter),
                                                                        std::move(extras.reset),
                                                                        std::move(extras.isDefaulted))),
           source);
  }

  // A drop zone has one kind: a plain getter counts as one that may answer
  // nothing, a setter without a verdict as one whose value was taken.
  template <typename V, typename T>
  void addDropZoneColumn(const Heading& heading, ColumnField<V, T> field, const Source& source = std::nullopt) {
    append(QSharedPointer<BaseConcept>(new DropZoneConceptImpl<V, T>(
             heading, optionalGetter<V, T>(std::move(field.get)), verdictSetter<V, T>(std::move(field.set)),
             std::move(field.reset), std::move(field.isDefaulted), std::move(field.otherObjects))),
           source);
  }

  // `choices`: the same list for every row (nothing to call it with) or one
  // per row object (called with it). An optional getter makes the box offer
  // an empty choice; `editable` lets such a box take typed text as well.
  template <typename V, typename T, typename Choices>
  void addComboBoxColumn(const Heading& heading, std::function<std::string(const V&)> toText, Choices choices,
                         ColumnField<V, T> field, const Source& source = std::nullopt, bool editable = false) {
    std::function<std::string(V)> text = byValue(std::move(toText));
    std::function<std::vector<V>(T*)> rowChoices = perObject<V, T>(std::move(choices));
    std::function<bool(T*, V)> setter = verdictSetter<V, T>(std::move(field.set));
    if (auto* getter = std::get_if<typename ColumnField<V, T>::OptionalGetter>(&field.get)) {
      append(QSharedPointer<BaseConcept>(new ComboBoxOptionalChoiceImpl<V, T>(
               heading, std::move(text), std::move(rowChoices), std::move(*getter), std::move(setter),
               std::move(field.reset), editable)),
             source);
    } else {
      append(QSharedPointer<BaseConcept>(new ComboBoxRequiredChoiceImpl<V, T>(
               heading, std::move(text), std::move(rowChoices),
               std::move(std::get<typename ColumnField<V, T>::ValueGetter>(field.get)), std::move(setter),
               std::move(field.reset), std::move(field.isDefaulted))),
             source);
    }
  }

  // Always bound to the row object itself; one kind, as the drop zone.
  template <typename V, typename T>
  void addRenderingColorColumn(const Heading& heading, ColumnField<V, T> field) {
    m_baseConcepts.push_back(QSharedPointer<BaseConcept>(new RenderingColorConceptImpl<V, T>(
      heading, optionalGetter<V, T>(std::move(field.get)), verdictSetter<V, T>(std::move(field.set)))));
  }

  // The row-selection column, bound to the object selector.
  void addSelectColumn(const Heading& heading, const std::string& tooltip, const Source& source = std::nullopt);
  // The "All" column every grid starts with: a select-all box in its
  // header, no "Custom" box and no "Apply to Selected".
  void addAllColumn(const Source& source = std::nullopt);
  // Empties the columns, then appends one per field with `addColumn`; a
  // label it makes no column for is reported and erased from `fields`, so
  // that fields[i] stays the label of column i.
  void addColumnsFor(std::vector<QString>& fields, const std::function<bool(const QString&)>& addColumn);

  // The object that "Apply to Selected" writes for a selected one, given the
  // focused cell's object; none skips it. By default the selected object
  // itself; a grid whose columns edit objects the selected ones refer to
  // maps them.
  virtual std::optional<model::ModelObject> applyTarget(const model::ModelObject& selected,
                                                        const model::ModelObject& focused) const;

  std::vector<model::ModelObject> m_modelObjects;
  std::vector<QSharedPointer<BaseConcept>> m_baseConcepts;

 private:
  void append(const QSharedPointer<BaseConcept>& columnConcept, const Source& source);

  template <typename V>
  static std::function<std::string(V)> byValue(std::function<std::string(const V&)> toText) {
    return [toText = std::move(toText)](V value) { return toText(value); };
  }

  template <typename V, typename T, typename Choices>
  static std::function<std::vector<V>(T*)> perObject(Choices choices) {
    if constexpr (std::is_invocable_v<Choices&, T*>) {
      return choices;
    } else {
      return [choices = std::move(choices)](T* /*row*/) { return choices(); };
    }
  }

  // Makes the column's concept with `make`, called with the getter's and
  // the setter's shapes as template arguments and the callables as they are.
  // Dispatched by hand rather than through std::visit: clang then emits the
  // virtual members of the concept classes made inside `make`.
  template <typename V, typename T, bool takesOptional, typename Make>
  static QSharedPointer<BaseConcept> byShape(ColumnField<V, T, takesOptional> field, Make make) {
    using Field = ColumnField<V, T, takesOptional>;
    ColumnExtras<T>& extras = field;
    const auto withSetter = [&]<GetterShape G>(auto getter) {
      if (auto* setter = std::get_if<typename Field::VoidSetter>(&field.set)) {
        return QSharedPointer<BaseConcept>(
          make.template operator()<G, SetterShape::Void>(std::move(getter), std::move(*setter), std::move(extras)));
      }
      return QSharedPointer<BaseConcept>(make.template operator()<G, SetterShape::Verdict>(
        std::move(getter), std::move(std::get<typename Field::VerdictSetter>(field.set)), std::move(extras)));
    };
    if constexpr (takesOptional) {
      if (auto* getter = std::get_if<typename Field::OptionalGetter>(&field.get)) {
        return withSetter.template operator()<GetterShape::Optional>(std::move(*getter));
      }
    }
    return withSetter.template operator()<GetterShape::Value>(
      std::move(std::get<typename Field::ValueGetter>(field.get)));
  }

  // An empty getter stays empty: a drop zone without one shows empty.
  template <typename V, typename T>
  static std::function<std::optional<V>(T*)> optionalGetter(typename ColumnField<V, T>::Getter getter) {
    return std::visit(
      [](auto& function) -> std::function<std::optional<V>(T*)> {
        if constexpr (std::is_same_v<std::remove_cvref_t<decltype(function)>,
                                     typename ColumnField<V, T>::OptionalGetter>) {
          return std::move(function);
        } else {
          if (!function) {
            return nullptr;
          }
          return [function = std::move(function)](T* row) { return std::optional<V>(function(row)); };
        }
      },
      getter);
  }

  template <typename V, typename T>
  static std::function<bool(T*, V)> verdictSetter(typename ColumnField<V, T>::Setter setter) {
    if (auto* verdict = std::get_if<std::function<bool(T*, V)>>(&setter)) {
      return std::move(*verdict);
    }
    auto& function = std::get<std::function<void(T*, V)>>(setter);
    if (!function) {
      return nullptr;
    }
    return [function = std::move(function)](T* row, V value) {
      function(row, std::move(value));
      return true;
    };
  }

  // Makes the fields name the columns that addColumns made.
  void enforceColumnLabels();
  void loadCustomFields();
  void saveCustomFields() const;

  void onAddWorkspaceObject(const WorkspaceObject& object, const IddObjectType& iddObjectType, const UUID& handle);
  void onRemoveWorkspaceObject(const WorkspaceObject& object, const IddObjectType& iddObjectType, const UUID& handle);
  void processNewModelObjects();
  void onHorizontalHeaderChecked(int index);
  void onSetApplyButtonState();
  void applyToSelected(int column);

  IddObjectType m_iddObjectType;
  int m_constructionColumn = -1;
  std::vector<Category> m_categoriesAndFields;
  bool m_hasHorizontalHeader = true;
  QString m_currentCategory;
  int m_currentCategoryIndex = 0;
  std::vector<QString> m_currentFields;
  std::vector<QString> m_customFields;
  std::vector<QWidget*> m_horizontalHeaders;
  QButtonGroup* m_horizontalHeaderBtnGrp = nullptr;
  // The last focused data cell; grid row -1 for none.
  std::optional<int> m_focusedSubrow;
  int m_focusedColumn = -1;
  int m_focusedGridRow = -1;
  std::vector<std::pair<int, bool>> m_applyButtonStates;
  bool m_applyButtonStatesPending = false;
  model::Model m_model;
  bool m_isIP;
  QString m_settingsKey;
  VTObjectSelector* m_objectSelector;
  // Added objects not yet rows, keyed by the handle they had when added:
  // a removed object's own handle no longer orders it.
  std::map<UUID, model::ModelObject> m_newModelObjects;
  // Added objects of other types that data-source cells may list.
  std::map<UUID, model::ModelObject> m_newSubObjects;
  bool m_newModelObjectsPending = false;
  bool m_followsModel = false;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTGRIDCONTROLLER_HPP
