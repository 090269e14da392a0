#include "UnmarkedChanges.hpp"

namespace vantora {

int UnmarkedChanges::s_depth = 0;

UnmarkedChanges::UnmarkedChanges() {
  ++s_depth;
}

UnmarkedChanges::~UnmarkedChanges() {
  --s_depth;
}

bool UnmarkedChanges::active() {
  return s_depth > 0;
}

}  // namespace vantora
