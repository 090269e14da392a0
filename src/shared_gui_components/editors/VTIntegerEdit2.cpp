/*
 * Builds a number edit for whole numbers on a QIntValidator.
 */
#include "VTIntegerEdit2.hpp"

#include <QIntValidator>

namespace vantora {

VTIntegerEdit2::VTIntegerEdit2(QWidget* parent)
  : VTNumberEdit<int>(parent, std::make_unique<QIntValidator>(), {"vantora.VTIntegerEdit", true, true, false, false}) {}

VTIntegerEdit2::~VTIntegerEdit2() = default;

QIntValidator* VTIntegerEdit2::intValidator() const {
  // The unchecked cast relies on the constructor having installed a QIntValidator.
  return static_cast<QIntValidator*>(validator());
}

}  // namespace vantora
