/*
 * Shows exterior lights, fuel equipment or water equipment in a grid, one kind at a time. Kind<T>
 * holds what differs between the kinds, and forKind turns the runtime object type into a Tag<T>
 * through which generic lambdas reach it. Selecting a category sets the object type, which
 * refreshModelObjects and addColumns read to choose rows and columns. Callables that take a row go
 * through whileInModel, so a row with a null handle answers with an empty value. The view creates
 * the controller, adds its categories and only then builds the grid view on it.
 */
#include "FacilityExteriorEquipmentGridView.hpp"

#include <shared_gui_components/grid/NameOrder.hpp>
#include <shared_gui_components/grid/VTGridView.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/loads/ExteriorFuelEquipment.hpp>
#include <roriruveru/model/loads/ExteriorFuelEquipmentDefinition.hpp>
#include <roriruveru/model/loads/ExteriorLights.hpp>
#include <roriruveru/model/loads/ExteriorLightsDefinition.hpp>
#include <roriruveru/model/loads/ExteriorWaterEquipment.hpp>
#include <roriruveru/model/loads/ExteriorWaterEquipmentDefinition.hpp>
#include <roriruveru/model/schedules/Schedule.hpp>

#include <QColor>
#include <QCoreApplication>

#include <boost/assert.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace vantora {

namespace {

  using model::ExteriorFuelEquipment;
  using model::ExteriorLights;
  using model::ExteriorWaterEquipment;

  // Labels are translated where they are made and where they are compared,
  // so headers, saved Custom lists and comparisons speak one language.
  QString label(const char* text) {
    // The first argument is the translation context and has to match the one in the translation
    // files. Without a matching translation, translate() hands back the source text, so the label
    // is usable either way.
    return QCoreApplication::translate("vantora::FacilityExteriorEquipmentGridController", text);
  }

  // These are untranslated source texts. They have to pass through label() before being shown or
  // compared, because a heading in `fields` is already translated and would not equal the raw text
  // in another language.
  const char* const nameField = "Name";
  const char* const allField = "All";
  const char* const scheduleField = "Schedule";
  const char* const controlOptionField = "Control Option";
  const char* const fuelTypeField = "Fuel Type";
  const char* const multiplierField = "Multiplier";
  const char* const endUseField = "End Use Subcategory";

  // What differs between the three kinds; everything else is shared.
  template <typename T>
  struct Kind;

  template <>
  struct Kind<ExteriorLights>
  {
    using Definition = model::ExteriorLightsDefinition;
    static constexpr const char* category = "Exterior Lights";
    static constexpr const char* definitionField = "Exterior Lights Definition";
    // The optional gives whileInModel an empty value to answer with when the row's handle is null.
    static std::optional<Definition> definition(const ExteriorLights& object) {
      return object.exteriorLightsDefinition();
    }
    static bool setDefinition(ExteriorLights& object, const Definition& definition) {
      return object.setExteriorLightsDefinition(definition);
    }
    // Scheduled rather than on the astronomical clock, so the schedule
    // column means something from the start.
    static void create(const Definition& definition) { ExteriorLights(definition, false); }
    // The order here is the column order of the category. Each label also needs a branch in
    // addKindColumn; without one, addColumns drops the label quietly, because anyKindHasField
    // still finds it in this list.
    static std::vector<const char*> fields() {
      return {definitionField, scheduleField, controlOptionField, multiplierField, endUseField};
    }
  };

  template <>
  struct Kind<ExteriorFuelEquipment>
  {
    using Definition = model::ExteriorFuelEquipmentDefinition;
    static constexpr const char* category = "Exterior Fuel Equipment";
    static constexpr const char* definitionField = "Exterior Fuel Equipment Definition";
    static std::optional<Definition> definition(const ExteriorFuelEquipment& object) {
      return object.exteriorFuelEquipmentDefinition();
    }
    static bool setDefinition(ExteriorFuelEquipment& object, const Definition& definition) {
      return object.setExteriorFuelEquipmentDefinition(definition);
    }
    // The braces matter: with parentheses around the single argument, the statement would be read
    // as declaring a variable named `definition` instead of constructing the equipment.
    static void create(const Definition& definition) { ExteriorFuelEquipment{definition}; }
    static std::vector<const char*> fields() {
      return {definitionField, scheduleField, fuelTypeField, multiplierField, endUseField};
    }
  };

  template <>
  struct Kind<ExteriorWaterEquipment>
  {
    using Definition = model::ExteriorWaterEquipmentDefinition;
    static constexpr const char* category = "Exterior Water Equipment";
    static constexpr const char* definitionField = "Exterior Water Equipment Definition";
    static std::optional<Definition> definition(const ExteriorWaterEquipment& object) {
      return object.exteriorWaterEquipmentDefinition();
    }
    static bool setDefinition(ExteriorWaterEquipment& object, const Definition& definition) {
      return object.setExteriorWaterEquipmentDefinition(definition);
    }
    static void create(const Definition& definition) { ExteriorWaterEquipment{definition}; }
    static std::vector<const char*> fields() { return {definitionField, scheduleField, multiplierField, endUseField}; }
  };

  // Carries a type as an ordinary argument, so that a generic lambda can recover T from
  // decltype(tag) without an object of T being made.
  template <typename T>
  struct Tag
  {
    using Type = T;
  };

  // Calls `action` with the tag of the kind of `type`; false, without a
  // call, for a type that is no kind.
  template <typename Action>
  bool forKind(IddObjectType type, Action&& action) {
    // The type is known only at run time, so the compiler instantiates `action` for all three
    // tags. An action passed here must therefore compile for every kind, even if it is meant for
    // one.
    if (type == ExteriorLights::iddObjectType()) {
      action(Tag<ExteriorLights>());
    } else if (type == ExteriorFuelEquipment::iddObjectType()) {
      action(Tag<ExteriorFuelEquipment>());
    } else if (type == ExteriorWaterEquipment::iddObjectType()) {
      action(Tag<ExteriorWaterEquipment>());
    } else {
      return false;
    }
    return true;
  }

  template <typename Action>
  void forEachKind(Action&& action) {
    // This order has to match kinds(): setCategoriesAndFields adds the categories in this order,
    // while onCategorySelected looks the chosen index up in kinds().
    action(Tag<ExteriorLights>());
    action(Tag<ExteriorFuelEquipment>());
    action(Tag<ExteriorWaterEquipment>());
  }

  template <typename T>
  bool kindHasField(const QString& field) {
    const std::vector<const char*> fields = Kind<T>::fields();
    return std::any_of(fields.begin(), fields.end(), [&field](const char* own) { return field == label(own); });
  }

  bool anyKindHasField(const QString& field) {
    bool found = false;
    // Once one kind has the field, the short circuit skips the lookup for the remaining kinds.
    forEachKind([&](auto tag) { found = found || kindHasField<typename decltype(tag)::Type>(field); });
    return found;
  }

  // A cell may outlive its object for a moment: the callable then answers
  // nothing and calls nothing on the SDK.
  template <typename T, typename R, typename... Args>
  std::function<R(T*, Args...)> whileInModel(std::function<R(T*, Args...)> function) {
    return [function = std::move(function)](T* row, Args... args) -> R {
      // The handle is tested at each call, not when the column is built, since the object can be
      // removed in between. R{} is an empty optional for an optional getter, false for a bool
      // setter and 0.0 for a double getter. The pointer `row` itself must not be null.
      if (row->handle().isNull()) {
        if constexpr (!std::is_void_v<R>) {
          return R{};
        } else {
          return;
        }
      }
      return function(row, std::forward<Args>(args)...);
    };
  }

  template <typename T, typename R, typename... Args>
  std::function<R(T*, Args...)> whileInModel(R (T::*member)(Args...) const) {
    // NullAdapter yields a std::function that takes the row pointer first, which is what makes
    // this call resolve to the overload above.
    return whileInModel(NullAdapter(member));
  }

  template <typename T, typename R, typename... Args>
  std::function<R(T*, Args...)> whileInModel(R (T::*member)(Args...)) {
    return whileInModel(NullAdapter(member));
  }

  // The combo box choices are strings already, so the text shown for a choice is the choice
  // itself.
  std::string asText(const std::string& value) {
    return value;
  }

}  // namespace

// ---- Controller -------------------------------------------------------------------

FacilityExteriorEquipmentGridController::FacilityExteriorEquipmentGridController(
  bool isIP, const QString& settingsKey, IddObjectType iddObjectType, model::Model model,
  std::vector<model::ModelObject> modelObjects)
  : VTGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {}

// A position in this list is also the position of that kind's category. The static vector is built
// on the first call and lives until the program ends, so the returned reference stays valid.
const std::vector<IddObjectType>& FacilityExteriorEquipmentGridController::kinds() {
  static const std::vector<IddObjectType> types = {ExteriorLights::iddObjectType(),
                                                   ExteriorFuelEquipment::iddObjectType(),
                                                   ExteriorWaterEquipment::iddObjectType()};
  return types;
}

void FacilityExteriorEquipmentGridController::setCategoriesAndFields() {
  forEachKind([this](auto tag) {
    using T = typename decltype(tag)::Type;
    std::vector<QString> fields;
    for (const char* field : Kind<T>::fields()) {
      fields.push_back(label(field));
    }
    addCategoryAndFields({label(Kind<T>::category), fields});
  });
  // Custom has to be added last, because onCategorySelected takes the last category to be Custom.
  addCustomCategory();
}

// For a type that is no kind, forKind never calls the lambda and `rows` stays empty. Being static,
// the method can supply the controller's constructor with its first rows before a controller
// exists.
std::vector<model::ModelObject> FacilityExteriorEquipmentGridController::equipmentByName(const model::Model& model,
                                                                                       IddObjectType type) {
  std::vector<model::ModelObject> rows;
  forKind(type, [&](auto tag) {
    using T = typename decltype(tag)::Type;
    rows = modelObjectsByName(model.getConcreteModelObjects<T>());
  });
  return rows;
}

void FacilityExteriorEquipmentGridController::refreshModelObjects() {
  // With an empty action, forKind only tests that the current type is a kind; the rows themselves
  // come from equipmentByName.
  const bool isKind = forKind(iddObjectType(), [](auto) {});
  BOOST_ASSERT(isKind);
  setModelObjects(equipmentByName(model(), iddObjectType()));
}

void FacilityExteriorEquipmentGridController::onCategorySelected(int index) {
  // With three kinds and Custom there are four categories, so customIndex is 3. Index 1 switches
  // the type to fuel equipment, while index 3 matches neither branch and leaves the type as it
  // was.
  const int kindCount = static_cast<int>(kinds().size());
  const int customIndex = static_cast<int>(categories().size()) - 1;
  if (index >= 0 && index < kindCount) {
    setIddObjectType(kinds()[static_cast<std::size_t>(index)]);
  } else if (index != customIndex) {
    BOOST_ASSERT(false);
  }
  // No row of the kind shown before may meet the new columns.
  setModelObjects({});
  // The base handler runs last, when the object type is already the new one, because
  // refreshModelObjects and addColumns both depend on iddObjectType().
  VTGridController::onCategorySelected(index);
}

void FacilityExteriorEquipmentGridController::onItemDropped(const VTItemId& /*itemId*/) {}

void FacilityExteriorEquipmentGridController::onComboBoxIndexChanged(int /*index*/) {}

void FacilityExteriorEquipmentGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  // Name and All are not part of Kind<T>::fields(), so they are put in front here, whichever
  // category is shown.
  fields.insert(fields.begin(), {label(nameField), label(allField)});
  resetBaseConcepts();
  // Header i must stand over column i: a label without a column leaves the
  // list. Another kind's field (in "Custom") is expected; a label no kind
  // knows is stale.
  for (auto field = fields.begin(); field != fields.end();) {
    // Example with lights shown and Custom holding Fuel Type and Multiplier: the list starts as
    // Name, All, Fuel Type, Multiplier. Lights have no Fuel Type column, so that label is erased
    // and Multiplier moves to index 2, matching its place as the third column added.
    bool added = false;
    if (*field == label(nameField)) {
      using model::ModelObject;
      // The name accessors come from ModelObject, so one column definition serves whichever kind
      // is shown.
      addParentNameLineEditColumn<ModelObject>(Heading(*field, false, false), false,
                                               whileInModel(CastNullAdapter<ModelObject>(&ModelObject::name)),
                                               whileInModel(CastNullAdapter<ModelObject>(&ModelObject::setName)));
      added = true;
    } else if (*field == label(allField)) {
      addAllColumn();
      added = true;
    } else {
      // Two answers come back: the return value tells whether the object type is a kind, and the
      // captured `added` tells whether that kind built a column for the label.
      const bool isKind = forKind(iddObjectType(), [&](auto tag) {
        added = addKindColumn<typename decltype(tag)::Type>(*field);
      });
      BOOST_ASSERT(isKind);
      if (!added && !anyKindHasField(*field)) {
        BOOST_ASSERT(false);
      }
    }
    // erase() returns the iterator to the label after the removed one, so the loop header has no
    // step of its own; stepping again after an erase would skip a label.
    field = added ? field + 1 : fields.erase(field);
  }
}

// Answers true exactly when it has added a column; addColumns keeps or erases the label on that
// answer, so a branch that did one without the other would shift headers against columns. Labels
// shared by the kinds are tried first, then a branch compiled for T alone, so members such as
// fuelTypeValues need to exist only on their own kind.
template <typename T>
bool FacilityExteriorEquipmentGridController::addKindColumn(const QString& field) {
  using Definition = typename Kind<T>::Definition;
  const Heading heading(field, true, true);

  if (field == label(Kind<T>::definitionField)) {
    // The std::function type is spelled out because whileInModel deduces the result, row and
    // argument types from it; a bare lambda would match none of its overloads.
    const std::function<std::optional<Definition>(T*)> definition = [](T* row) { return Kind<T>::definition(*row); };
    const std::function<bool(T*, const Definition&)> setDefinition = [](T* row, const Definition& value) {
      return Kind<T>::setDefinition(*row, value);
    };
    addDropZoneColumn<Definition, T>(heading, {whileInModel(definition), whileInModel(setDefinition)});
  } else if (field == label(scheduleField)) {
    // Stays empty for fuel and water equipment. The `if constexpr` keeps &T::resetSchedule from
    // being instantiated for them.
    OptionalFunction<void(T*)> reset;
    // Only lights may go without a schedule (on the astronomical clock).
    if constexpr (std::is_same_v<T, ExteriorLights>) {
      reset = whileInModel(&T::resetSchedule);
    }
    addDropZoneColumn<model::Schedule, T>(
      heading, {whileInModel(&T::schedule), whileInModel(&T::setSchedule), {.reset = reset}});
  } else if (field == label(multiplierField)) {
    addValueEditColumn<double, T>(heading, {whileInModel(&T::multiplier),
                                            whileInModel(&T::setMultiplier),
                                            {.reset = whileInModel(&T::resetMultiplier),
                                             .isDefaulted = whileInModel(&T::isMultiplierDefaulted)}});
  } else if (field == label(endUseField)) {
    addValueEditColumn<std::string, T>(heading, {whileInModel(&T::endUseSubcategory),
                                                 whileInModel(&T::setEndUseSubcategory),
                                                 {.reset = whileInModel(&T::resetEndUseSubcategory),
                                                  .isDefaulted = whileInModel(&T::isEndUseSubcategoryDefaulted)}});
  } else if constexpr (std::is_same_v<T, ExteriorLights>) {
    // The shared labels are ruled out by now, so Control Option is the last one that lights can
    // match.
    if (field != label(controlOptionField)) {
      return false;
    }
    // The list of choices takes no row, so it goes in without the whileInModel guard that the row
    // callables carry.
    addComboBoxColumn<std::string, T>(heading, &asText, &T::controlOptionValues,
                                      {whileInModel(&T::controlOption),
                                       whileInModel(&T::setControlOption),
                                       {.reset = whileInModel(&T::resetControlOption),
                                        .isDefaulted = whileInModel(&T::isControlOptionDefaulted)}});
  } else if constexpr (std::is_same_v<T, ExteriorFuelEquipment>) {
    if (field != label(fuelTypeField)) {
      return false;
    }
    // Typed text is looked up among the fuel types; text naming none is
    // refused and the cell shows the stored fuel again.
    addComboBoxColumn<std::string, T>(
      heading, &asText, &T::fuelTypeValues,
      {whileInModel(std::function<std::optional<std::string>(T*)>([](T* row) { return row->fuelType(); })),
       whileInModel(&T::setFuelType)},
      std::nullopt, true);
  } else {
    // Reached for water equipment, which has no column beyond the shared ones.
    return false;
  }
  return true;
}

// ---- View ---------------------------------------------------------------------------

FacilityExteriorEquipmentGridView::FacilityExteriorEquipmentGridView(bool isIP, const model::Model& model,
                                                                     QWidget* parent)
  : GridViewSubTab(isIP, model, parent) {
  // The first kind is also the first category, so the starting rows belong to category 0.
  const IddObjectType first = FacilityExteriorEquipmentGridController::kinds().front();
  auto* controller = new FacilityExteriorEquipmentGridController(
    isIP, QStringLiteral("Exterior Equipment"), first, model,
    FacilityExteriorEquipmentGridController::equipmentByName(model, first));
  // The controller's constructor adds no categories, so they are added here, before the grid view
  // is built. The call goes through the local pointer because setCategoriesAndFields belongs to
  // the derived class, whereas the inherited member serves other grids' controllers too.
  controller->setCategoriesAndFields();
  m_gridController = controller;

  m_gridView = new VTGridView(m_gridController, QStringLiteral("Exterior Equipment"),
                              QStringLiteral("Drop\nExterior Equipment"), false, this);

  connect(this, &GridViewSubTab::toggleUnitsClicked, m_gridController, &VTGridController::onToggleUnits);
  installGridView(m_gridView);

  // Copy and Remove start out disabled and follow the selection from then on, through onSelectItem
  // and onClearSelection.
  m_itemSelectorButtons->disableCopyButton();
  m_itemSelectorButtons->disableRemoveButton();
}

void FacilityExteriorEquipmentGridView::addObject(const IddObjectType& type) {
  // The definition is made in m_model first, because each kind's create() needs one to construct
  // the equipment from. A type that is no kind creates nothing and fails the assertion.
  const bool isKind = forKind(type, [this](auto tag) {
    using T = typename decltype(tag)::Type;
    Kind<T>::create(typename Kind<T>::Definition(m_model));
  });
  BOOST_ASSERT(isKind);
}

void FacilityExteriorEquipmentGridView::purgeObjects(const IddObjectType& type) {
  const bool isKind = forKind(type, [this](auto tag) {
    using Definition = typename Kind<typename decltype(tag)::Type>::Definition;
    // The loop runs over a list fetched beforehand, so removing a definition does not disturb the
    // iteration. Only definitions are removed; the equipment objects are not touched.
    for (Definition& definition : m_model.getConcreteModelObjects<Definition>()) {
      if (definition.instances().empty()) {
        definition.remove();
      }
    }
  });
  BOOST_ASSERT(isKind);
}

void FacilityExteriorEquipmentGridView::onSelectItem() {
  m_itemSelectorButtons->enableCopyButton();
  m_itemSelectorButtons->enableRemoveButton();
}

void FacilityExteriorEquipmentGridView::onClearSelection() {
  m_itemSelectorButtons->disableCopyButton();
  m_itemSelectorButtons->disableRemoveButton();
}

}  // namespace vantora
