#ifndef SHARED_GUI_COMPONENTS_VTINTEGEREDIT2_HPP
#define SHARED_GUI_COMPONENTS_VTINTEGEREDIT2_HPP

// The number edit of int fields: it takes whole numbers, is disabled while
// locked, and also binds one extensible group of an object.

#include "VTNumberEdit.hpp"

class QIntValidator;

namespace vantora {

class VTIntegerEdit2 : public VTNumberEdit<int>
{
  Q_OBJECT

 public:
  explicit VTIntegerEdit2(QWidget* parent = nullptr);
  ~VTIntegerEdit2() override;

  using VTNumberEdit<int>::bind;
  void bind(const model::ModelExtensibleGroup& modelExtensibleGroup, FieldAccess<int> access) {
    bindGroup(modelExtensibleGroup, std::move(access));
  }

  // Views narrow the accepted range (a count that cannot be negative).
  QIntValidator* intValidator() const;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTINTEGEREDIT2_HPP
