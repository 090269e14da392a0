#ifndef RORIRUVERU_UTILITIES_IDF_HANDLEPOSITIONS_HPP
#define RORIRUVERU_UTILITIES_IDF_HANDLEPOSITIONS_HPP

#include <roriruveru/core/UUID.hpp>
#include <roriruveru/model/idf/FlatSlots.hpp>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>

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
    const std::uint64_t hash = hashOf(handle);
    if (const std::size_t slot = slotOf(hash, handle); slot != Slots::none) {
      return m_slots.at(slot).position;
    }
    m_slots.insert(hash, Seen{handle, position});
    return std::nullopt;
  }

  bool contains(const Handle& handle) const {
    return !handle.isNull() && slotOf(hashOf(handle), handle) != Slots::none;
  }

  std::size_t size() const { return m_slots.size(); }

  // Room for `count` handles without growing.
  void reserve(std::size_t count) { m_slots.reserve(count); }

 private:
  struct Seen
  {
    Handle handle;  // null: a free slot
    std::size_t position = 0;
    explicit operator bool() const { return !handle.isNull(); }
  };
  using Slots = detail::FlatSlots<Seen>;

  static std::uint64_t hashOf(const Handle& handle) { return std::hash<Handle>()(handle); }
  std::size_t slotOf(std::uint64_t hash, const Handle& handle) const {
    return m_slots.find(hash, [&handle](const Seen& seen) { return seen.handle == handle; });
  }

  Slots m_slots;
};

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_IDF_HANDLEPOSITIONS_HPP
