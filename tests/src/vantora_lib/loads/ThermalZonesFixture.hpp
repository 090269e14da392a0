#ifndef TESTS_SRC_VANTORA_LIB_LOADS_THERMALZONESFIXTURE_HPP
#define TESTS_SRC_VANTORA_LIB_LOADS_THERMALZONESFIXTURE_HPP

// The Thermal Zones tab's tests: a document with a second model as its
// component library (LoadsFixture), the grid's Custom list cleared around
// each test, and looks at a grid's columns.

#include "LoadsFixture.hpp"

#include <shared_gui_components/editors/VTConcepts.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>

#include <roriruveru/model/geometry/ThermalZone.hpp>

#include <QCoreApplication>
#include <QSettings>

#include <algorithm>
#include <string>
#include <vector>

namespace vantora::test {

class ThermalZonesFixture : public LoadsFixture
{
 protected:
  void SetUp() override {
    LoadsFixture::SetUp();
    customList().clear();
  }

  void TearDown() override {
    customList().clear();
    LoadsFixture::TearDown();
  }

  // Where the zones grid keeps its Custom list.
  static QSettings& customList() {
    static QSettings settings(QCoreApplication::organizationName(), QStringLiteral("Thermal Zones"));
    return settings;
  }

  model::ThermalZone addZone(const std::string& name) {
    model::ThermalZone zone(m_model);
    zone.setName(name);
    return zone;
  }
};

using Names = std::vector<std::string>;

inline Names fieldLabels(const VTGridController& controller) {
  Names result;
  for (const QString& field : controller.currentFields()) {
    result.push_back(field.toStdString());
  }
  return result;
}

inline int columnOf(const VTGridController& controller, const std::string& label) {
  const Names fields = fieldLabels(controller);
  const auto it = std::find(fields.begin(), fields.end(), label);
  return it == fields.end() ? -1 : static_cast<int>(it - fields.begin());
}

// The concept of a column, inside its data-source adapter if it has one.
template <typename Concept>
QSharedPointer<Concept> columnConcept(const VTGridController& controller, const std::string& label) {
  QSharedPointer<BaseConcept> found = controller.baseConcept(columnOf(controller, label));
  if (auto adapter = found.dynamicCast<DataSourceAdapter>()) {
    found = adapter->innerConcept();
  }
  return found.dynamicCast<Concept>();
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_LOADS_THERMALZONESFIXTURE_HPP
