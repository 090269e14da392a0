#ifndef SHARED_GUI_COMPONENTS_OBJECTICONTABLE_HPP
#define SHARED_GUI_COMPONENTS_OBJECTICONTABLE_HPP

// The full-size and mini icon of every model-object type, keyed by the
// integer value of its IddObjectType (the table itself names the enumerators). One table per process, built on first
// use on the GUI thread and never destroyed; it owns its pixmaps, so every
// pointer it hands out stays valid until the process ends. Types without an
// image of their own get the "missing_icon" image of the size asked for.
// An image is read when its type is first asked for, on the GUI thread:
// reading all of them at once held up the first list that showed an icon.

#include <roriruveru/model/idd/IddEnums.hpp>

#include <QPixmap>
#include <QString>

#include <cstdint>
#include <map>

namespace vantora {

class ObjectIconTable
{
 public:
  static ObjectIconTable* instance();

  // Never null; callers copy the pixmap and must not free or change it.
  const QPixmap* icon(std::uint32_t type) const;
  const QPixmap* miniIcon(std::uint32_t type) const;

  const QPixmap* icon(const IddObjectType& type) const { return icon(static_cast<std::uint32_t>(type.value())); }
  const QPixmap* miniIcon(const IddObjectType& type) const {
    return miniIcon(static_cast<std::uint32_t>(type.value()));
  }

  ObjectIconTable(const ObjectIconTable&) = delete;
  ObjectIconTable& operator=(const ObjectIconTable&) = delete;

 private:
  ObjectIconTable();

  struct Icons
  {
    QString folder;
    // The image name of each type that has one.
    std::map<std::uint32_t, const char*> images;
    // What was asked for so far; a type without an image shares the fallback's.
    std::map<std::uint32_t, QPixmap*> pixmaps;
  };
  static const QPixmap* pixmapOf(Icons& icons, std::uint32_t type);

  mutable Icons m_icons;
  mutable Icons m_miniIcons;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_OBJECTICONTABLE_HPP
