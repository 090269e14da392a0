#ifndef TESTS_SRC_VANTORA_LIB_GRIDLOOKS_HPP
#define TESTS_SRC_VANTORA_LIB_GRIDLOOKS_HPP

// Looks at a grid's columns as its header shows them: their labels, where a
// label stands, each column's own concept and its header flags.

#include <shared_gui_components/editors/VTConcepts.hpp>
#include <shared_gui_components/grid/VTGridController.hpp>

#include <algorithm>
#include <string>
#include <vector>

namespace vantora::test {

inline std::vector<std::string> labels(const VTGridController& controller) {
  std::vector<std::string> result;
  for (const QString& field : controller.currentFields()) {
    result.push_back(field.toStdString());
  }
  return result;
}

// The column of a label; -1 for none.
inline int columnOf(const VTGridController& controller, const std::string& label) {
  const std::vector<std::string> fields = labels(controller);
  const auto it = std::find(fields.begin(), fields.end(), label);
  return it == fields.end() ? -1 : static_cast<int>(it - fields.begin());
}

// The column's own concept, inside its data-source adapter when it has one.
template <typename Concept>
QSharedPointer<Concept> innerConcept(const VTGridController& controller, int column) {
  QSharedPointer<BaseConcept> columnConcept = controller.baseConcept(column);
  if (auto adapter = columnConcept.dynamicCast<DataSourceAdapter>()) {
    columnConcept = adapter->innerConcept();
  }
  return columnConcept.dynamicCast<Concept>();
}

// "label:checkbox,button,focus" per column, so a table compares at a glance.
inline std::vector<std::string> headings(const VTGridController& controller) {
  std::vector<std::string> result;
  for (int column = 0; column < controller.columnCount(); ++column) {
    QSharedPointer<BaseConcept> columnConcept = innerConcept<BaseConcept>(controller, column);
    const Heading& heading = columnConcept->heading();
    result.push_back(heading.label().toStdString() + ":" + (heading.showCheckbox() ? "c" : "-") +
                     (heading.showButton() ? "a" : "-") + (columnConcept->hasClickFocus() ? "f" : "-"));
  }
  return result;
}

// The names of the sub-rows a column lists for a row ("" for an empty one).
inline std::vector<std::string> subRows(const VTGridController& controller, int column,
                                        const model::ModelObject& row) {
  std::vector<std::string> result;
  const auto adapter = controller.baseConcept(column).dynamicCast<DataSourceAdapter>();
  if (!adapter) {
    return result;
  }
  for (const auto& entry : adapter->source().sourceFunction()(ConceptProxy(row))) {
    result.push_back(entry ? entry->cast<model::ModelObject>().nameString() : std::string());
  }
  return result;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_GRIDLOOKS_HPP
