#ifndef VANTORA_LIB_REFRIGERATION_REFRIGERATIONGRIDCOLUMNS_HPP
#define VANTORA_LIB_REFRIGERATION_REFRIGERATIONGRIDCOLUMNS_HPP

// The column tables of the display-case and walk-in grids, and the grid
// controller that reads them. A table has one row per heading: its category
// (none for a heading reachable only through "Custom"), the SDK functions its
// column binds and its units (model, SI, IP) or its choices. The categories
// and the columns both come from the table.

#include <shared_gui_components/items/ItemLookups.hpp>
#include <shared_gui_components/grid/NameOrder.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/core/ModelObject.hpp>
#include <roriruveru/model/refrigeration/RefrigerationSystem.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>
#include <roriruveru/model/schedules/ScheduleTypeRegistry.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/core/StringHelpers.hpp>

#include <boost/optional.hpp>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace vantora {

// Objects by name ascending, ignoring letter case. The sort is stable, so
// equal names keep the order they came in. Each name is read once.
template <typename V>
std::vector<V> sortByNameIgnoringCase(std::vector<V> objects) {
  std::vector<std::pair<std::string, V>> named;
  named.reserve(objects.size());
  for (V& object : objects) {
    std::string name = object.nameString();
    named.emplace_back(std::move(name), std::move(object));
  }
  std::stable_sort(named.begin(), named.end(),
                   [](const auto& a, const auto& b) { return istringLess(a.first, b.first); });
  std::vector<V> result;
  result.reserve(named.size());
  for (auto& entry : named) {
    result.push_back(std::move(entry.second));
  }
  return result;
}

namespace refrigerationgrid {

  // In the order the grid framework takes them.
  struct Units
  {
    const char* model;
    const char* si;
    const char* ip;
  };

  template <typename T>
  struct Quantity
  {
    std::function<double(T*)> get;
    std::function<bool(T*, double)> set;
    Units units;
  };

  template <typename T>
  struct OptionalQuantity
  {
    std::function<std::optional<double>(T*)> get;
    std::function<bool(T*, double)> set;
    Units units;
  };

  template <typename T>
  struct Value
  {
    std::function<double(T*)> get;
    std::function<bool(T*, double)> set;
  };

  template <typename T>
  struct OptionalValue
  {
    std::function<std::optional<double>(T*)> get;
    std::function<bool(T*, double)> set;
  };

  // One of the SDK's keys, always present.
  template <typename T>
  struct Key
  {
    std::function<std::optional<std::string>(T*)> get;
    std::function<bool(T*, std::string)> set;
    std::function<std::vector<std::string>()> keys;
  };

  // Every object of class V in the model: systems and zones.
  template <typename V, typename T>
  struct ModelObjectChoice
  {
    std::function<std::optional<V>(T*)> get;
    std::function<bool(T*, V)> set;
    std::function<void(T*)> reset;
  };

  // The schedules the SDK finds compatible with a use.
  template <typename T>
  struct ScheduleChoice
  {
    std::function<std::optional<model::Schedule>(T*)> get;
    std::function<bool(T*, model::Schedule)> set;
    std::function<void(T*)> reset;
    const char* className;
    const char* role;
  };

  // A schedule that is always there: no empty entry, no reset, no typing.
  template <typename T>
  struct RequiredScheduleChoice
  {
    std::function<model::Schedule(T*)> get;
    std::function<bool(T*, model::Schedule)> set;
    const char* className;
    const char* role;
  };

  // A heading the grid accepts without making a column.
  struct NoColumn
  {};

  template <typename T>
  using Binding = std::variant<NoColumn, Quantity<T>, OptionalQuantity<T>, Value<T>, OptionalValue<T>, Key<T>,
                               ModelObjectChoice<model::RefrigerationSystem, T>, ModelObjectChoice<model::ThermalZone, T>,
                               ScheduleChoice<T>, RequiredScheduleChoice<T>>;

  template <typename T>
  struct Column
  {
    const char* heading;
    // Null: no category; shown only when the saved custom list names it.
    const char* category;
    Binding<T> binding;
  };

  template <typename T>
  using Table = std::vector<Column<T>>;

  // ---- Table entries from the SDK's member functions ----

  template <typename T>
  Binding<T> quantity(double (T::*get)() const, bool (T::*set)(double), Units units) {
    return Quantity<T>{NullAdapter(get), NullAdapter(set), units};
  }

  template <typename T>
  Binding<T> optionalQuantity(std::optional<double> (T::*get)() const, bool (T::*set)(double), Units units) {
    return OptionalQuantity<T>{NullAdapter(get), NullAdapter(set), units};
  }

  // A field that may be left empty, but that the SDK defaults, so that it
  // always has a value.
  template <typename T>
  Binding<T> optionalQuantity(double (T::*get)() const, bool (T::*set)(double), Units units) {
    return OptionalQuantity<T>{NullAdapter(get), NullAdapter(set), units};
  }

  template <typename T>
  Binding<T> value(double (T::*get)() const, bool (T::*set)(double)) {
    return Value<T>{NullAdapter(get), NullAdapter(set)};
  }

  // As optionalQuantity, without units.
  template <typename T>
  Binding<T> optionalValue(double (T::*get)() const, bool (T::*set)(double)) {
    return OptionalValue<T>{NullAdapter(get), NullAdapter(set)};
  }

  template <typename T>
  Binding<T> key(std::string (T::*get)() const, bool (T::*set)(const std::string&),
                 std::vector<std::string> (*keys)()) {
    return Key<T>{NullAdapter(get), NullAdapter(set), keys};
  }

  template <typename V, typename T>
  Binding<T> modelObjectChoice(std::optional<V> (T::*get)() const, bool (T::*set)(const V&), void (T::*reset)()) {
    return ModelObjectChoice<V, T>{NullAdapter(get), NullAdapter(set), NullAdapter(reset)};
  }

  template <typename T>
  Binding<T> schedule(std::optional<model::Schedule> (T::*get)() const, bool (T::*set)(const model::Schedule&),
                      void (T::*reset)(), const char* className, const char* role) {
    return ScheduleChoice<T>{NullAdapter(get), NullAdapter(set), NullAdapter(reset), className, role};
  }

  template <typename T>
  Binding<T> requiredSchedule(model::Schedule (T::*get)() const, bool (T::*set)(const model::Schedule&),
                              const char* className, const char* role) {
    return RequiredScheduleChoice<T>{NullAdapter(get), NullAdapter(set), className, role};
  }

  template <typename T>
  const Column<T>* find(const Table<T>& table, const QString& heading) {
    for (const Column<T>& column : table) {
      if (heading == QLatin1String(column.heading)) {
        return &column;
      }
    }
    return nullptr;
  }

  template <class... Kinds>
  struct Overloaded : Kinds...
  {
    using Kinds::operator()...;
  };
  template <class... Kinds>
  Overloaded(Kinds...) -> Overloaded<Kinds...>;

}  // namespace refrigerationgrid

// A grid of refrigeration objects of one class whose categories and columns
// come from its column table. Rows and drops are per class too.
class RefrigerationTableGridController : public VTGridController
{
  Q_OBJECT

 public:
  using VTGridController::VTGridController;

 public slots:
  // Choosing in a combo box needs nothing of these grids.
  void onComboBoxIndexChanged(int index) override;

 protected:
  // The categories in the order the table first names them, then "Custom".
  template <typename T>
  void setCategoriesAndFields(const refrigerationgrid::Table<T>& table) {
    std::vector<std::pair<QString, std::vector<QString>>> categories;
    for (const auto& column : table) {
      if (column.category == nullptr) {
        continue;
      }
      const QString category = QString::fromUtf8(column.category);
      auto found = std::find_if(categories.begin(), categories.end(),
                                [&category](const auto& entry) { return entry.first == category; });
      if (found == categories.end()) {
        categories.emplace_back(category, std::vector<QString>());
        found = categories.end() - 1;
      }
      found->second.push_back(QString::fromUtf8(column.heading));
    }
    for (const auto& category : categories) {
      addCategoryAndFields(category);
    }
    addCustomCategory();
  }

  // "Name" and "All" first, then one column per heading of `fields`. A
  // heading the table accepts without a column leaves `fields` quietly; an
  // unknown one leaves it with a failed assertion. Either way fields[i]
  // stays the heading of column i.
  template <typename T>
  void addTableColumns(const refrigerationgrid::Table<T>& table, std::vector<QString>& fields) {
    fields.insert(fields.begin(), {nameHeading(), allHeading()});
    std::erase_if(fields, [&table](const QString& field) {
      const auto* column = refrigerationgrid::find(table, field);
      return column != nullptr && std::holds_alternative<refrigerationgrid::NoColumn>(column->binding);
    });
    addColumnsFor(fields, [this, &table](const QString& field) { return addTableColumn(table, field); });
  }

  // The model's objects of class T, in the SDK's name order.
  template <typename T>
  void refreshRows() {
    setModelObjects(modelObjectsByName(model().getConcreteModelObjects<T>()));
  }

  // A T from the library or the model itself is copied into the model; the
  // grid lists the copy when the model reports it. Anything else is ignored.
  template <typename T>
  void copyDropped(const VTItemId& itemId) {
    const boost::optional<model::ModelObject> object = ItemLookups::getModelObject(itemId);
    if (object && object->optionalCast<T>()) {
      object->clone(model());
    }
  }

 private:
  static QString nameHeading();
  static QString allHeading();

  template <typename T>
  bool addTableColumn(const refrigerationgrid::Table<T>& table, const QString& field);

  // The list queries the model each time a cell builds it.
  template <typename V>
  std::function<std::vector<V>()> allObjectsOf() const {
    return [gridModel = model()] { return sortByNameIgnoringCase(gridModel.getConcreteModelObjects<V>()); };
  }

  std::function<std::vector<model::Schedule>()> compatibleSchedules(const char* className, const char* role) const {
    return [gridModel = model(), className = std::string(className), role = std::string(role)] {
      return sortByNameIgnoringCase(model::getCompatibleSchedules(gridModel, className, role));
    };
  }

  template <typename V>
  static std::string nameOf(const V& object) {
    return object.nameString();
  }
};

template <typename T>
bool RefrigerationTableGridController::addTableColumn(const refrigerationgrid::Table<T>& table,
                                                      const QString& field) {
  namespace grid = refrigerationgrid;
  if (field == nameHeading()) {
    addParentNameLineEditColumn<T>(Heading(field, false, false), false,
                                   CastNullAdapter<T>(&model::ModelObject::name),
                                   CastNullAdapter<T>(&model::ModelObject::setName));
    return true;
  }
  if (field == allHeading()) {
    addAllColumn();
    return true;
  }
  const grid::Column<T>* column = grid::find(table, field);
  if (column == nullptr) {
    return false;
  }
  const Heading heading(field, true, true);
  const auto units = [](const char* text) { return QString::fromUtf8(text); };
  std::visit(
    grid::Overloaded{
      [](const grid::NoColumn&) {},
      [&](const grid::Quantity<T>& b) {
        addQuantityEditColumn<T>(
          heading, units(b.units.model), units(b.units.si), units(b.units.ip), isIP(), {b.get, b.set});
      },
      [&](const grid::OptionalQuantity<T>& b) {
        addQuantityEditColumn<T>(
          heading, units(b.units.model), units(b.units.si), units(b.units.ip), isIP(), {b.get, b.set});
      },
      [&](const grid::Value<T>& b) { addValueEditColumn<double, T>(heading, {b.get, b.set}); },
      [&](const grid::OptionalValue<T>& b) { addValueEditColumn<double, T>(heading, {b.get, b.set}); },
      [&](const grid::Key<T>& b) {
        addComboBoxColumn<std::string, T>(
          heading, [](const std::string& text) { return text; }, b.keys, {b.get, b.set}, std::nullopt, true);
      },
      [&](const grid::ModelObjectChoice<model::RefrigerationSystem, T>& b) {
        addComboBoxColumn<model::RefrigerationSystem, T>(
          heading, &nameOf<model::RefrigerationSystem>, allObjectsOf<model::RefrigerationSystem>(),
          {b.get, b.set, {.reset = b.reset}}, std::nullopt, true);
      },
      [&](const grid::ModelObjectChoice<model::ThermalZone, T>& b) {
        addComboBoxColumn<model::ThermalZone, T>(
          heading, &nameOf<model::ThermalZone>, allObjectsOf<model::ThermalZone>(), {b.get, b.set, {.reset = b.reset}},
          std::nullopt, true);
      },
      [&](const grid::ScheduleChoice<T>& b) {
        addComboBoxColumn<model::Schedule, T>(
          heading, &nameOf<model::Schedule>, compatibleSchedules(b.className, b.role),
          {b.get, b.set, {.reset = b.reset}}, std::nullopt, true);
      },
      [&](const grid::RequiredScheduleChoice<T>& b) {
        addComboBoxColumn<model::Schedule, T>(
          heading, &nameOf<model::Schedule>, compatibleSchedules(b.className, b.role), {b.get, b.set});
      },
    },
    column->binding);
  return true;
}

}  // namespace vantora

#endif  // VANTORA_LIB_REFRIGERATION_REFRIGERATIONGRIDCOLUMNS_HPP
