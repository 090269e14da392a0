/*
 * Builds a number edit for doubles whose validator is fixed to the C locale, so a point is the
 * decimal separator under any system locale.
 */
#include "VTDoubleEdit2.hpp"

#include <QDoubleValidator>

namespace vantora {

namespace {

  std::unique_ptr<QValidator> doubleValidator() {
    auto validator = std::make_unique<QDoubleValidator>();
    validator->setLocale(QLocale::c());
    return validator;
  }

}  // namespace

VTDoubleEdit2::VTDoubleEdit2(QWidget* parent)
  : VTNumberEdit<double>(parent, doubleValidator(), {"vantora.VTDoubleEdit", false, false, false, false}) {}

VTDoubleEdit2::~VTDoubleEdit2() = default;

}  // namespace vantora
