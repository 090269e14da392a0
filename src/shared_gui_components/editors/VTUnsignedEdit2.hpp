#ifndef SHARED_GUI_COMPONENTS_VTUNSIGNEDEDIT2_HPP
#define SHARED_GUI_COMPONENTS_VTUNSIGNEDEDIT2_HPP

// The number edit of unsigned fields of a model object: it takes whole
// numbers that are not negative, and an automatic field without a value reads
// "autosize" or "autocalculate". It judges the autosize/autocalculate
// conflict by which functions are given, calling none.

#include "VTNumberEdit.hpp"

namespace vantora {

class VTUnsignedEdit2 : public VTNumberEdit<unsigned>
{
  Q_OBJECT

 public:
  explicit VTUnsignedEdit2(QWidget* parent = nullptr);
  ~VTUnsignedEdit2() override;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_VTUNSIGNEDEDIT2_HPP
