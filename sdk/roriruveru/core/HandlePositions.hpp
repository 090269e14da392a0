#ifndef RORIRUVERU_UTILITIES_CORE_HANDLEPOSITIONS_HPP
#define RORIRUVERU_UTILITIES_CORE_HANDLEPOSITIONS_HPP

#include <roriruveru/core/UUID.hpp>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vantora {

// Where each handle of a bulk load was first seen. A load checks a hundred
// thousand handles for repeats and looks pointers up among them: one flat
// table sized up front does both without a sort and without a node per
// handle.
class HandlePositions
{
 public:
  explicit HandlePositions(std::size_t expected = 0) { reserve(expected); }

  // Notes that `handle` is at `position`; if it was seen before, answers that
  // earlier position and keeps it. A null handle is never noted.
  std::optional<std::size_t> insert(const Handle& handle, std::size_t position) {
    if (handle.isNull()) {
      return std::nullopt;
    }
    if (m_size + 1 > m_slots.size() * maxLoadNumerator / maxLoadDenominator) {
      reserve(std::max<std::size_t>(2 * m_size, 16));
    }
    for (std::size_t i = home(handle);; i = next(i)) {
      Slot& slot = m_slots[i];
      if (slot.handle.isNull()) {
        slot = Slot{handle, position};
        ++m_size;
        return std::nullopt;
      }
      if (slot.handle == handle) {
        return slot.position;
      }
    }
  }

  bool contains(const Handle& handle) const {
    if (m_size == 0 || handle.isNull()) {
      return false;
    }
    for (std::size_t i = home(handle);; i = next(i)) {
      const Slot& slot = m_slots[i];
      if (slot.handle.isNull()) {
        return false;
      }
      if (slot.handle == handle) {
        return true;
      }
    }
  }

  std::size_t size() const { return m_size; }

  // Room for `count` handles without growing.
  void reserve(std::size_t count) {
    if (count <= m_slots.size() * maxLoadNumerator / maxLoadDenominator) {
      return;
    }
    std::vector<Slot> old = std::move(m_slots);
    m_slots = std::vector<Slot>(count * maxLoadDenominator / maxLoadNumerator + 1);
    for (const Slot& slot : old) {
      if (!slot.handle.isNull()) {
        std::size_t i = home(slot.handle);
        while (!m_slots[i].handle.isNull()) {
          i = next(i);
        }
        m_slots[i] = slot;
      }
    }
  }

 private:
  struct Slot
  {
    Handle handle;  // null: empty
    std::size_t position = 0;
  };
  // Probe runs stay short up to three quarters full.
  static constexpr std::size_t maxLoadNumerator = 3;
  static constexpr std::size_t maxLoadDenominator = 4;

  // Maps the hash onto any table size, so that the table is sized exactly.
  std::size_t home(const Handle& handle) const {
    const std::uint64_t hash = std::hash<Handle>()(handle);
    return static_cast<std::size_t>((static_cast<unsigned __int128>(hash) * m_slots.size()) >> 64);
  }
  std::size_t next(std::size_t i) const { return i + 1 == m_slots.size() ? 0 : i + 1; }

  std::vector<Slot> m_slots;
  std::size_t m_size = 0;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_HANDLEPOSITIONS_HPP
