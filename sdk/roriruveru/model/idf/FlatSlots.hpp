#ifndef RORIRUVERU_UTILITIES_IDF_FLATSLOTS_HPP
#define RORIRUVERU_UTILITIES_IDF_FLATSLOTS_HPP

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace vantora::detail {

// One flat, open-addressed array of (hash, value) with linear probing, for
// the store's indices of many small entries: no node per entry, and the hash
// beside the value so that a probe rarely reads a value it does not want. A
// value that tests false marks a free slot. Removal shifts the later members
// of the probe run back instead of leaving a marker, so look-ups never wade
// through the traces of removed entries. No order.
template <typename Value>
class FlatSlots
{
 public:
  static constexpr std::size_t none = ~std::size_t{0};

  FlatSlots() = default;
  FlatSlots(const FlatSlots&) = delete;
  FlatSlots& operator=(const FlatSlots&) = delete;

  std::size_t size() const { return m_size; }
  std::size_t capacity() const { return m_slots.size() * maxLoadNumerator / maxLoadDenominator; }

  // Room for `count` entries without growing.
  void reserve(std::size_t count) {
    if (count <= capacity()) {
      return;
    }
    std::vector<Slot> old = std::move(m_slots);
    m_slots = std::vector<Slot>(count * maxLoadDenominator / maxLoadNumerator + 1);
    for (Slot& slot : old) {
      if (slot.value) {
        place(slot.hash, std::move(slot.value));
      }
    }
  }

  void insert(std::uint64_t hash, Value value) {
    if (m_size + 1 > capacity()) {
      // Geometric growth: many single additions must not rehash each time.
      reserve(std::max<std::size_t>(2 * m_size, 16));
    }
    place(hash, std::move(value));
    ++m_size;
  }

  // The slot of the first entry under `hash` that `matches`, or `none`.
  template <typename Match>
  std::size_t find(std::uint64_t hash, Match matches) const {
    if (m_size == 0) {
      return none;
    }
    for (std::size_t i = home(hash); m_slots[i].value; i = next(i)) {
      if (m_slots[i].hash == hash && matches(m_slots[i].value)) {
        return i;
      }
    }
    return none;
  }

  const Value& at(std::size_t slot) const { return m_slots[slot].value; }

  void eraseAt(std::size_t hole) {
    m_slots[hole] = Slot();
    for (std::size_t i = next(hole); m_slots[i].value; i = next(i)) {
      const std::size_t wanted = home(m_slots[i].hash);
      const bool staysPut = hole <= i ? (hole < wanted && wanted <= i) : (hole < wanted || wanted <= i);
      if (!staysPut) {
        m_slots[hole] = std::move(m_slots[i]);
        m_slots[i] = Slot();
        hole = i;
      }
    }
    --m_size;
  }

  // Every entry under `hash`.
  template <typename Visit>
  void forEachWithHash(std::uint64_t hash, Visit visit) const {
    if (m_size == 0) {
      return;
    }
    for (std::size_t i = home(hash); m_slots[i].value; i = next(i)) {
      if (m_slots[i].hash == hash) {
        visit(m_slots[i].value);
      }
    }
  }

  // Every entry as (hash, value).
  template <typename Visit>
  void forEach(Visit visit) const {
    for (const Slot& slot : m_slots) {
      if (slot.value) {
        visit(slot.hash, slot.value);
      }
    }
  }

  // Hands every value to `take` and leaves the table empty.
  template <typename Take>
  void takeAll(Take take) {
    for (Slot& slot : m_slots) {
      if (slot.value) {
        take(std::move(slot.value));
      }
    }
    m_slots = std::vector<Slot>();
    m_size = 0;
  }

 private:
  struct Slot
  {
    std::uint64_t hash = 0;
    Value value{};
  };
  // Probe sequences stay short (a miss reads a few cache lines) up to three
  // quarters full.
  static constexpr std::size_t maxLoadNumerator = 3;
  static constexpr std::size_t maxLoadDenominator = 4;

  // Maps the hash onto any table size, so that a bulk load can reserve exactly.
  std::size_t home(std::uint64_t hash) const {
    return static_cast<std::size_t>((static_cast<unsigned __int128>(hash) * m_slots.size()) >> 64);
  }
  std::size_t next(std::size_t i) const { return i + 1 == m_slots.size() ? 0 : i + 1; }

  void place(std::uint64_t hash, Value value) {
    std::size_t i = home(hash);
    while (m_slots[i].value) {
      i = next(i);
    }
    m_slots[i].hash = hash;
    m_slots[i].value = std::move(value);
  }

  std::vector<Slot> m_slots;
  std::size_t m_size = 0;
};

}  // namespace vantora::detail

#endif  // RORIRUVERU_UTILITIES_IDF_FLATSLOTS_HPP
