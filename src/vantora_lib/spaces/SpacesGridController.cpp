/*
 * Supplies the rows and columns shared by grids that list spaces. Rows come from spacesByName,
 * which remembers the sorted order as handles and looks the spaces up again on each call.
 * addColumns walks a category's labels, adds the two fixed columns itself and hands the rest to
 * the subclass through ignoresField and addColumn, editing the caller's label list as it goes.
 */
#include "SpacesGridController.hpp"

#include <shared_gui_components/StoreMemo.hpp>
#include <shared_gui_components/grid/NameOrder.hpp>

#include <roriruveru/model/geometry/Space.hpp>

#include <QColor>

#include <boost/assert.hpp>

#include <optional>
#include <utility>

namespace vantora {

SpacesGridController::SpacesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                           model::Model model, std::vector<model::ModelObject> modelObjects)
  : VTGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {}

std::vector<model::ModelObject> SpacesGridController::spacesByName(const model::Model& model) {
  // Each sub-tab's grid lists every space again at each visit: the order is
  // worked out once while nothing in the model changes. Handles are kept, so
  // that a closed model's objects are not held on to.
  static StoreMemo<int, std::vector<Handle>> memo;
  // The key is the constant 0 because there is just one order to remember per model.
  const std::vector<Handle>& order = memo.get(model, 0, [&model] {
    std::vector<Handle> handles;
    for (const model::ModelObject& space : modelObjectsByName(model.getConcreteModelObjects<model::Space>())) {
      handles.push_back(space.handle());
    }
    return handles;
  });
  std::vector<model::ModelObject> spaces;
  spaces.reserve(order.size());
  for (const Handle& handle : order) {
    // A handle that no longer resolves to an object is skipped, so the result can be shorter than
    // the remembered order.
    if (std::optional<model::ModelObject> space = model.getModelObject<model::ModelObject>(handle)) {
      spaces.push_back(std::move(*space));
    }
  }
  return spaces;
}

void SpacesGridController::refreshModelObjects() {
  setModelObjects(spacesByName(model()));
}

void SpacesGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  fields.insert(fields.begin(), {QStringLiteral("Space Name"), QStringLiteral("All")});
  resetBaseConcepts();
  // The loop has no step of its own, since erase already returns the next label. With A ignored
  // and B known, the labels "Space Name", "All", A, B become "Space Name", "All", B, and B's
  // column has index 2 like its label.
  for (auto field = fields.begin(); field != fields.end();) {
    bool added = true;
    if (*field == QLatin1String("Space Name")) {
      addParentNameLineEditColumn<model::Space>(Heading(QStringLiteral("Space Name"), false, false), false,
                                                CastNullAdapter<model::Space>(&model::Space::name),
                                                CastNullAdapter<model::Space>(&model::Space::setName));
    } else if (*field == QLatin1String("All")) {
      addAllColumn(selectionSource());
    } else if (ignoresField(*field)) {
      field = fields.erase(field);
      continue;
    } else {
      added = addColumn(*field);
    }
    if (added) {
      ++field;
    } else {
      // With assertions compiled in, a label that addColumn refuses stops the program here;
      // without them it is erased, which keeps labels and columns in step.
      BOOST_ASSERT(false);
      field = fields.erase(field);
    }
  }
}

void SpacesGridController::onItemDropped(const VTItemId& /*itemId*/) {}

bool SpacesGridController::ignoresField(const QString& /*field*/) const {
  return false;
}

std::optional<DataSource> SpacesGridController::selectionSource() const {
  return std::nullopt;
}

}  // namespace vantora
