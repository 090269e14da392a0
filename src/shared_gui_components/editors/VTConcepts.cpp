/*
 * Picks a name cell's editor by its kind number and wraps a column's concept when it has sub-rows.
 */
#include "VTConcepts.hpp"

#include "VTLineEdit2.hpp"

namespace vantora {

VTLineEdit2Interface* createNameLineEdit(int editorKind, QWidget* parent) {
  if (editorKind == 1) {
    return new VTLoadNamePixmapLineEdit(parent);
  }
  return new VTLineEdit2(parent);
}

QSharedPointer<BaseConcept> makeDataSourceAdapter(const QSharedPointer<BaseConcept>& inner,
                                                  const std::optional<DataSource>& source) {
  if (!source) {
    return inner;
  }
  // Here inner must not be null: the adapter copies its heading.
  return QSharedPointer<BaseConcept>(new DataSourceAdapter(*source, inner));
}

}  // namespace vantora
