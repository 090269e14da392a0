#ifndef MODEL_EDITOR_SETTINGENTRY_HPP
#define MODEL_EDITOR_SETTINGENTRY_HPP

// One key of the settings store as a class declares it: the key, the type of
// its value and the value it has when absent. Each class keeps its entries in
// one table at the top of its .cpp and goes through them, so that a key's
// default lives in one place.

#include <QMetaType>
#include <QString>
#include <QVariant>

class QSettings;

namespace vantora {

struct SettingEntry
{
  const char* key;
  QMetaType::Type type;
  QVariant defaultValue;

  QString name() const { return QString::fromLatin1(key); }

  // The stored value as the entry's type; the default when the key is absent
  // or its value cannot be read as that type.
  QVariant read(const QSettings& settings) const;
  void write(QSettings& settings, const QVariant& value) const;
  void remove(QSettings& settings) const;
};

}  // namespace vantora

#endif  // MODEL_EDITOR_SETTINGENTRY_HPP
