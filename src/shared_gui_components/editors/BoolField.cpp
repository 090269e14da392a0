/*
 * Holds the functions of one boolean beside the binding that runs them; reading and writing need
 * both in place.
 */
#include "BoolField.hpp"

namespace vantora {

BoolField::BoolField(std::string channel, std::function<void()> onChange, std::function<void(const Handle&)> onRemove,
                     std::function<void()> showModelValue)
  : m_binding(std::move(channel), std::move(onChange), std::move(onRemove), std::move(showModelValue)) {}

void BoolField::bind(const model::ModelObject& modelObject, Access access) {
  // Comes first because release() drops the stored functions and would otherwise discard the new
  // ones.
  release();
  m_access = std::move(access);
  m_binding.bind(modelObject);
}

void BoolField::release() {
  m_binding.unbind();
  m_access.reset();
}

std::optional<bool> BoolField::value() const {
  std::optional<bool> result;
  if (isBound() && m_access && m_binding.read([&] { result = m_access->get(); })) {
    return result;
  }
  return std::nullopt;
}

bool BoolField::isDefaulted() const {
  bool result = false;
  return isBound() && m_access && m_access->isDefaulted
         && m_binding.read([&] { result = (*m_access->isDefaulted)(); }) && result;
}

void BoolField::write(bool checked) {
  if (!isBound() || !m_access || !m_access->set) {
    return;
  }
  const std::optional<bool> current = value();
  // With true in the model, write(true) stops here and write(false) reaches the setter. A value
  // that cannot be read does not block the write.
  if (current && *current == checked) {
    return;
  }
  // A copy: a setter may end the binding that holds it.
  const Access::Setter set = *m_access->set;
  m_binding.write([&] { set(checked); });
}

}  // namespace vantora
