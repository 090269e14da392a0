#ifndef RORIRUVERU_MODEL_LOOP_HPP
#define RORIRUVERU_MODEL_LOOP_HPP

// An air or plant loop: a supply side and a demand side, each running from its
// inlet node to its outlet node. A loop is not itself a component: nothing is
// placed on it the way a coil is placed on a node.

#include <roriruveru/model/ParentObject.hpp>

namespace vantora::model {

class Loop : public ParentObject
{
  VANTORA_MODEL_ABSTRACT_CLASS(Loop, ParentObject, Loop)
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_LOOP_HPP
