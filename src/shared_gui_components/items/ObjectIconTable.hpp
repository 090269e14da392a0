#ifndef SHARED_GUI_COMPONENTS_OBJECTICONTABLE_HPP
#define SHARED_GUI_COMPONENTS_OBJECTICONTABLE_HPP

// The full-size and mini icon of every model-object type, keyed by the
// integer value of its IddObjectType (the table itself names the enumerators). One table per process, built on first
// use on the GUI thread and never destroyed; it owns its pixmaps, so every
// pointer it hands out stays valid until the process ends. Types without an
// image of their own get the "missing_icon" image of the size asked for.

#include <roriruveru/model/idd/IddEnums.hpp>

#include <QPixmap>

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

  std::map<std::uint32_t, QPixmap*> m_icons;
  std::map<std::uint32_t, QPixmap*> m_miniIcons;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_OBJECTICONTABLE_HPP
