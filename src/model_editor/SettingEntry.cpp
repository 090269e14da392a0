#include "SettingEntry.hpp"

#include <QSettings>

namespace vantora {

QVariant SettingEntry::read(const QSettings& settings) const {
  QVariant value = settings.value(name(), defaultValue);
  if (!value.isValid() || type == QMetaType::UnknownType) {
    return value;
  }
  // A hand-edited store may hold text where a number or a flag belongs.
  if (!value.convert(QMetaType(type))) {
    return defaultValue;
  }
  return value;
}

void SettingEntry::write(QSettings& settings, const QVariant& value) const {
  settings.setValue(name(), value);
}

void SettingEntry::remove(QSettings& settings) const {
  settings.remove(name());
}

}  // namespace vantora
