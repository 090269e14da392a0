#include "SpacesGridController.hpp"

#include <roriruveru/model/Space.hpp>
#include <roriruveru/utilities/core/StringHelpers.hpp>

#include <QColor>

#include <boost/assert.hpp>

#include <algorithm>
#include <string>
#include <utility>

namespace vantora {

SpacesGridController::SpacesGridController(bool isIP, const QString& settingsKey, IddObjectType iddObjectType,
                                           model::Model model, std::vector<model::ModelObject> modelObjects)
  : VTGridController(isIP, settingsKey, iddObjectType, std::move(model), std::move(modelObjects)) {}

std::vector<model::ModelObject> SpacesGridController::spacesByName(const model::Model& model) {
  // The order of WorkspaceObjectNameLess, each name read once rather than
  // at every comparison: names ignoring case, then as written, and equal
  // names by handle, so every rebuild keeps one order.
  struct Named
  {
    std::string name;
    model::Space space;
  };
  std::vector<Named> named;
  for (model::Space& space : model.getConcreteModelObjects<model::Space>()) {
    named.push_back({space.nameString(), std::move(space)});
  }
  std::sort(named.begin(), named.end(), [](const Named& a, const Named& b) {
    if (istringLess(a.name, b.name)) {
      return true;
    }
    if (istringLess(b.name, a.name)) {
      return false;
    }
    if (a.name != b.name) {
      return a.name < b.name;
    }
    return a.space < b.space;
  });
  std::vector<model::ModelObject> spaces;
  spaces.reserve(named.size());
  for (const Named& entry : named) {
    spaces.emplace_back(entry.space);
  }
  return spaces;
}

void SpacesGridController::refreshModelObjects() {
  setModelObjects(spacesByName(model()));
}

void SpacesGridController::addColumns(const QString& /*category*/, std::vector<QString>& fields) {
  fields.insert(fields.begin(), {QStringLiteral("Space Name"), QStringLiteral("All")});
  resetBaseConcepts();
  for (auto field = fields.begin(); field != fields.end();) {
    bool added = true;
    if (*field == QLatin1String("Space Name")) {
      addParentNameLineEditColumn<model::Space>(Heading(QStringLiteral("Space Name"), false, false), false,
                                                CastNullAdapter<model::Space>(&model::Space::name),
                                                CastNullAdapter<model::Space>(&model::Space::setName));
    } else if (*field == QLatin1String("All")) {
      addAllColumn(selectionSource());
    } else {
      added = addColumn(*field);
    }
    if (added) {
      ++field;
    } else {
      BOOST_ASSERT(false);
      field = fields.erase(field);
    }
  }
}

QString SpacesGridController::rowColorName() const {
  return QColor(Qt::lightGray).name();
}

void SpacesGridController::onItemDropped(const VTItemId& /*itemId*/) {}

std::optional<DataSource> SpacesGridController::selectionSource() const {
  return std::nullopt;
}

}  // namespace vantora
