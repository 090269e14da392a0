#include "BoolField.hpp"

namespace vantora {

BoolField::BoolField(std::string channel, std::function<void()> onChange, std::function<void(const Handle&)> onRemove,
                     std::function<void()> showModelValue)
  : m_binding(std::move(channel), std::move(onChange), std::move(onRemove), std::move(showModelValue)) {}

void BoolField::bind(const model::ModelObject& modelObject, Getter get, std::optional<Setter> set,
                     std::optional<BoolSetter> setBoolReturn, std::optional<Action> reset,
                     std::optional<Getter> isDefaulted) {
  release();
  m_get = std::move(get);
  m_set = std::move(set);
  m_setBoolReturn = std::move(setBoolReturn);
  m_reset = std::move(reset);
  m_isDefaulted = std::move(isDefaulted);
  m_binding.bind(modelObject);
}

void BoolField::release() {
  m_binding.unbind();
  m_get.reset();
  m_set.reset();
  m_setBoolReturn.reset();
  m_reset.reset();
  m_isDefaulted.reset();
}

std::optional<bool> BoolField::value() const {
  bool result = false;
  if (isBound() && m_get && m_binding.read([&] { result = (*m_get)(); })) {
    return result;
  }
  return std::nullopt;
}

bool BoolField::isDefaulted() const {
  bool result = false;
  return isBound() && m_isDefaulted && m_binding.read([&] { result = (*m_isDefaulted)(); }) && result;
}

void BoolField::write(bool checked) {
  if (!isBound() || (!m_set && !m_setBoolReturn)) {
    return;
  }
  const std::optional<bool> current = value();
  if (current && *current == checked) {
    return;
  }
  // Copies: a setter may end the binding that holds it.
  if (m_set) {
    const Setter set = *m_set;
    m_binding.write([&] { set(checked); });
  } else {
    const BoolSetter set = *m_setBoolReturn;
    m_binding.write([&] { set(checked); });
  }
}

}  // namespace vantora
