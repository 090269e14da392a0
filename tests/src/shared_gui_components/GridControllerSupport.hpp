/*
 * Turns a model's spaces into grid rows and a list of field names into columns, so that grid
 * behaviour can be tested on a small controller. The constructor hands the spaces to the base
 * class and registers the categories with their fields; addColumns() then builds one column for
 * each field it knows. Each column reaches the model through getters and setters wrapped in
 * adapters, with a reset where one is given. The settings key passed in should be a fresh one,
 * since the custom category is kept under it.
 */
#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_GRIDCONTROLLERSUPPORT_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_GRIDCONTROLLERSUPPORT_HPP

// Small grids over real spaces and space types, with one column of each
// kind, as the concrete grids build theirs.

#include <shared_gui_components/grid/VTGridController.hpp>
#include <shared_gui_components/items/VTItemId.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

#include <QColor>
#include <QCoreApplication>
#include <QSettings>

#include <algorithm>
#include <string>
#include <vector>

namespace vantora::test {

// A settings key of its own per test, so no run sees another's "Custom".
inline QString freshSettingsKey(const char* name) {
  const QString key = QStringLiteral("GridTest.") + QString::fromLatin1(name);
  // The key serves as the application name of the settings, so clear() empties this test's entries
  // and no others.
  QSettings(QCoreApplication::organizationName(), key).clear();
  return key;
}

inline std::string nameOf(const model::ModelObject& object) {
  return object.name().value_or(std::string());
}

class SpacesTestController : public VTGridController
{
 public:
  static constexpr const char* general = "General";
  static constexpr const char* other = "Other";

  // The base constructor runs before m_keepUnknownFields is set, so nothing it does may depend on
  // that flag. castVector() is static and can be used this early.
  SpacesTestController(const QString& settingsKey, const model::Model& model, bool keepUnknownFields = false)
    : VTGridController(false, settingsKey, IddObjectType::VT_Space, model,
                       castVector(model.getConcreteModelObjects<model::Space>())),
      m_keepUnknownFields(keepUnknownFields) {
    // "Unknown Field" has no branch in addColumn() and stands for a stored field that no longer
    // has a column.
    addCategoryAndFields({QString::fromLatin1(general),
                          {"All", "Space Name", "Unknown Field", "Space Type", "Story", "Part of Total Floor Area",
                           "X Origin", "Direction of Relative North", "Standards Space Type"}});
    addCategoryAndFields({QString::fromLatin1(other), {"Space Name", "X Origin"}});
    addCustomCategory();
  }

  void refreshModelObjects() override {
    setModelObjects(castVector(model().getConcreteModelObjects<model::Space>()));
  }

  void addColumns(const QString& /*category*/, std::vector<QString>& fields) override {
    // Clears the columns of an earlier call, which would otherwise pile up when the category
    // changes.
    resetBaseConcepts();
    ++addColumnsCalls;
    std::vector<QString> made;
    for (const QString& field : fields) {
      if (addColumn(field)) {
        made.push_back(field);
      }
    }
    if (!m_keepUnknownFields) {
      // `fields` is also the result: the nine fields of "General" come back as eight, without
      // "Unknown Field". When unknown fields are kept, the list stays at nine beside eight
      // columns, and positions after the gap no longer agree.
      fields = made;
    }
  }

  QString rowColorName() const override { return QColor(Qt::lightGray).name(); }
  void onItemDropped(const VTItemId& /*itemId*/) override {}

  using VTGridController::m_baseConcepts;

  int addColumnsCalls = 0;

 private:
  // Copies the typed objects one by one into their common base type, in the same order; an empty
  // list stays empty.
  template <typename T>
  static std::vector<model::ModelObject> castVector(const std::vector<T>& objects) {
    return {objects.begin(), objects.end()};
  }

  // Returns false for a name it does not know, which is how addColumns() tells the fields without
  // a column.
  bool addColumn(const QString& field) {
    using model::Space;
    if (field == "All") {
      addAllColumn();
    } else if (field == "Space Name") {
      addParentNameLineEditColumn<Space>(Heading(field), false, CastNullAdapter<Space>(&Space::name),
                                         CastNullAdapter<Space>(&Space::setName));
    } else if (field == "Space Type") {
      addDropZoneColumn<model::SpaceType, Space>(
        Heading(field),
        {NullAdapter(&Space::spaceType),
         NullAdapter(&Space::setSpaceType),
         {.reset = NullAdapter(&Space::resetSpaceType), .isDefaulted = NullAdapter(&Space::isSpaceTypeDefaulted)}});
    } else if (field == "Story") {
      // The choices function captures this copy of the model and not the controller. It reads the
      // stories each time it is called, so a story added later is offered too.
      const model::Model owner = model();
      addComboBoxColumn<model::BuildingStory, Space>(
        Heading(field), [](const model::BuildingStory& story) { return nameOf(story); },
        [owner] { return owner.getConcreteModelObjects<model::BuildingStory>(); },
        {NullAdapter(&Space::buildingStory),
         NullAdapter(&Space::setBuildingStory),
         {.reset = NullAdapter(&Space::resetBuildingStory)}});
    } else if (field == "Part of Total Floor Area") {
      addCheckBoxColumn<Space>(
        Heading(field), "Part of the floor area",
        {NullAdapter(&Space::partofTotalFloorArea), NullAdapter(&Space::setPartofTotalFloorArea)});
    } else if (field == "X Origin") {
      // isIP() is read when the column is built, so a change of units shows only after the columns
      // are built again.
      addQuantityEditColumn<Space>(
        Heading(field), "m", "m", "ft", isIP(),
        {NullAdapter(&Space::xOrigin),
         NullAdapter(&Space::setXOrigin),
         {.reset = NullAdapter(&Space::resetXOrigin), .isDefaulted = NullAdapter(&Space::isXOriginDefaulted)}});
    } else if (field == "Direction of Relative North") {
      addValueEditColumn<double, Space>(
        Heading(field),
        {NullAdapter(&Space::directionofRelativeNorth), NullAdapter(&Space::setDirectionofRelativeNorth)});
    } else if (field == "Standards Space Type") {
      // A sub-row column: the space's space type, listed once per row.
      const DataSource source(std::function<std::vector<model::SpaceType>(const Space&)>([](const Space& space) {
                                std::vector<model::SpaceType> types;
                                // A space has one type at most, so the list holds one entry, or
                                // none when the space has no type.
                                if (auto type = space.spaceType()) {
                                  types.push_back(*type);
                                }
                                return types;
                              }),
                              false);
      // With `source` given, the adapters work on the space type and not on the row's space. A
      // rename here therefore shows in the row of every space that shares the type.
      addNameLineEditColumn<model::SpaceType>(
        Heading(field), false, false, CastNullAdapter<model::SpaceType>(&model::SpaceType::name),
        CastNullAdapter<model::SpaceType>(&model::SpaceType::setName), {}, source);
    } else {
      return false;
    }
    return true;
  }

  bool m_keepUnknownFields;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_GRIDCONTROLLERSUPPORT_HPP
