/*
 * Supplies two heading texts for the refrigeration grids and a combo box handler that does
 * nothing.
 */
#include "RefrigerationGridColumns.hpp"

namespace vantora {

void RefrigerationTableGridController::onComboBoxIndexChanged(int /*index*/) {}

QString RefrigerationTableGridController::nameHeading() {
  return QStringLiteral("Name");
}

QString RefrigerationTableGridController::allHeading() {
  return QStringLiteral("All");
}

}  // namespace vantora
