#ifndef RORIRUVERU_MODEL_CONNECTORSPLITTER_HPP
#define RORIRUVERU_MODEL_CONNECTORSPLITTER_HPP

// The splitter of a plant loop side.

#include <roriruveru/model/hvac/Splitter.hpp>

namespace vantora::model {

class ConnectorSplitter : public Splitter
{
  VANTORA_MODEL_CONCRETE_CLASS(ConnectorSplitter, Splitter, VT_Connector_Splitter)

 public:
  explicit ConnectorSplitter(const Model& model);
};

}  // namespace vantora::model

#endif  // RORIRUVERU_MODEL_CONNECTORSPLITTER_HPP
