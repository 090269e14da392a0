#ifndef SHARED_GUI_COMPONENTS_VTDOUBLEEDIT2_HPP
#define SHARED_GUI_COMPONENTS_VTDOUBLEEDIT2_HPP

// The number edit of double fields, shown in the model's own units: a value
// shows back in the notation and digits last typed ("2.50", "1.25e+03"). It
// also binds one extensible group of an object.

#include "VTNumberEdit.hpp"

namespace vantora {

class VTDoubleEdit2 : public VTNumberEdit<double>
{
  Q_OBJECT

 public:
  explicit VTDoubleEdit2(QWidget* parent = nullptr);
  ~VTDoubleEdit2() override;

  using VTNumberEdit<double>::bind;
  void bind(const model::ModelExtensibleGroup& modelExtensibleGroup, FieldAccess<double> access) {
    bindGroup(modelExtensibleGroup, std::move(access));
  }
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTDOUBLEEDIT2_HPP
