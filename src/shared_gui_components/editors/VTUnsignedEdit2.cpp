/*
 * Sets up the number edit for unsigned fields with a validator that refuses negative numbers.
 */
#include "VTUnsignedEdit2.hpp"

#include <QIntValidator>

namespace vantora {

namespace {

  std::unique_ptr<QValidator> countValidator() {
    auto validator = std::make_unique<QIntValidator>();
    // Only the bottom changes; the top stays the largest int.
    validator->setBottom(0);
    return validator;
  }

}  // namespace

VTUnsignedEdit2::VTUnsignedEdit2(QWidget* parent)
  : VTNumberEdit<unsigned>(parent, countValidator(), {"vantora.VTUnsignedEdit", false, true, true, true}) {}

VTUnsignedEdit2::~VTUnsignedEdit2() = default;

}  // namespace vantora
