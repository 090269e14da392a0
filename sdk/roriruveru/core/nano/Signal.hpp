#ifndef RORIRUVERU_NANO_SIGNAL_HPP
#define RORIRUVERU_NANO_SIGNAL_HPP

// Synchronous signals for model objects. A signal calls its slots in connection
// order, on the firing thread, before fire() returns. It owns its connections;
// receivers deriving from Observer lose theirs when they are destroyed, any
// other receiver keeps its connection until it is disconnected.
//
// Slots may connect, disconnect, destroy receivers, fire again, or destroy the
// signal itself while it fires. A slot connected during an emission is first
// called by the next one; a slot disconnected during an emission is not called
// again in it. Single-threaded by design.

#include <roriruveru/core/nano/Observer.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Nano {

using ConnectionId = std::uint64_t;

template <typename Signature>
class Signal;

namespace detail {

  // One object per member function: its address keys (receiver, method) pairs.
  // Writable so that no linker folds two of them together.
  template <auto MemFn>
  inline char memberKey = 0;

}  // namespace detail

template <typename... Args>
class Signal<void(Args...)> final : public detail::SignalBase
{
 public:
  using Callable = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  ~Signal() {
    for (auto& slot : m_slots) {
      if (slot.thunk != nullptr && slot.observer != nullptr) {
        slot.observer->removeRecord(this);
      }
    }
    Emission* outermost = nullptr;
    for (Emission* emission = m_emissions; emission != nullptr; emission = emission->outer) {
      emission->signalDestroyed = true;
      outermost = emission;
    }
    // A slot that destroyed the signal may still be running: its callable
    // lives on until the outermost emission has returned.
    if (outermost != nullptr) {
      outermost->orphanedSlots = std::move(m_slots);
    }
  }

  // Connecting the same method of the same receiver again changes nothing.
  template <auto MemFn, typename T>
  void connect(T* instance) {
    static_assert(std::is_member_function_pointer_v<decltype(MemFn)>, "connect<&Class::method>(object)");
    void* receiver = const_cast<void*>(static_cast<const void*>(instance));
    const void* key = &detail::memberKey<MemFn>;
    if (findLive(receiver, key) != m_slots.end()) {
      return;
    }
    Observer* observer = nullptr;
    if constexpr (std::is_base_of_v<Observer, std::remove_cv_t<T>>) {
      observer = const_cast<Observer*>(static_cast<const Observer*>(instance));
    }
    m_slots.push_back(Slot{receiver, &callMember<MemFn, T>, key, observer, nullptr, 0});
    if (observer != nullptr) {
      try {
        observer->addRecord(this);
      } catch (...) {
        m_slots.pop_back();
        throw;
      }
    }
    ++m_liveCount;
  }

  template <auto MemFn, typename T>
  void disconnect(T* instance) {
    void* receiver = const_cast<void*>(static_cast<const void*>(instance));
    auto it = findLive(receiver, &detail::memberKey<MemFn>);
    if (it != m_slots.end()) {
      release(static_cast<std::size_t>(it - m_slots.begin()));
    }
  }

  // Connects any callable; the returned id disconnects it.
  template <typename F>
    requires std::is_invocable_v<F&, Args...>
  ConnectionId connect(F&& callable) {
    auto stored = std::make_unique<Callable>(std::forward<F>(callable));
    void* receiver = stored.get();
    const ConnectionId id = ++m_lastId;
    m_slots.push_back(Slot{receiver, &callCallable, nullptr, nullptr, std::move(stored), id});
    ++m_liveCount;
    return id;
  }

  // Answers whether a connection with that id was still there.
  bool disconnect(ConnectionId id) {
    if (id == 0) {
      return false;
    }
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
      if (m_slots[i].id == id && m_slots[i].thunk != nullptr) {
        release(i);
        return true;
      }
    }
    return false;
  }

  void disconnectAll() {
    for (std::size_t i = m_slots.size(); i-- > 0;) {
      if (m_slots[i].thunk != nullptr) {
        release(i);
      }
    }
  }

  bool isEmpty() const { return m_liveCount == 0; }

  void fire(Args... args) {
    Emission emission(*this);
    // Slots appended by the slots themselves wait for the next emission.
    const std::size_t count = m_slots.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Copied out: a slot may grow the vector and move the entries.
      const Thunk thunk = m_slots[i].thunk;
      if (thunk == nullptr) {
        continue;
      }
      thunk(m_slots[i].receiver, args...);
      if (emission.signalDestroyed) {
        return;
      }
    }
  }

 private:
  using Thunk = void (*)(void*, Args...);

  struct Slot
  {
    void* receiver;
    Thunk thunk;  // null once released
    const void* key;
    Observer* observer;
    std::unique_ptr<Callable> callable;
    ConnectionId id;
  };

  // One per running fire(), linked from the innermost outwards. Ending it
  // (also through an exception) restores the signal unless it was destroyed.
  struct Emission
  {
    explicit Emission(Signal& signal) : signal(signal), outer(signal.m_emissions) { signal.m_emissions = this; }
    Emission(const Emission&) = delete;
    Emission& operator=(const Emission&) = delete;
    ~Emission() {
      if (signalDestroyed) {
        return;
      }
      signal.m_emissions = outer;
      if (outer == nullptr && signal.m_hasReleased) {
        signal.compact();
      }
    }

    Signal& signal;
    Emission* outer;
    bool signalDestroyed = false;
    std::vector<Slot> orphanedSlots;
  };

  template <auto MemFn, typename T>
  static void callMember(void* receiver, Args... args) {
    std::invoke(MemFn, static_cast<T*>(receiver), args...);
  }

  static void callCallable(void* receiver, Args... args) { (*static_cast<Callable*>(receiver))(args...); }

  typename std::vector<Slot>::iterator findLive(void* receiver, const void* key) {
    for (auto it = m_slots.begin(); it != m_slots.end(); ++it) {
      if (it->receiver == receiver && it->key == key && it->thunk != nullptr) {
        return it;
      }
    }
    return m_slots.end();
  }

  void dropObserver(Observer* observer) noexcept override {
    for (std::size_t i = m_slots.size(); i-- > 0;) {
      if (m_slots[i].observer == observer && m_slots[i].thunk != nullptr) {
        // The observer is clearing its own records; don't touch them.
        m_slots[i].observer = nullptr;
        release(i);
      }
    }
  }

  // While firing, entries only die so that indices and running callables stay
  // valid; they are erased once the outermost emission ends.
  void release(std::size_t index) noexcept {
    Slot& slot = m_slots[index];
    if (slot.observer != nullptr) {
      slot.observer->removeRecord(this);
      slot.observer = nullptr;
    }
    slot.thunk = nullptr;
    --m_liveCount;
    if (m_emissions != nullptr) {
      m_hasReleased = true;
    } else {
      m_slots.erase(m_slots.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }

  void compact() noexcept {
    std::erase_if(m_slots, [](const Slot& slot) { return slot.thunk == nullptr; });
    m_hasReleased = false;
  }

  std::vector<Slot> m_slots;
  Emission* m_emissions = nullptr;
  std::size_t m_liveCount = 0;
  ConnectionId m_lastId = 0;
  bool m_hasReleased = false;
};

}  // namespace Nano

#endif  // RORIRUVERU_NANO_SIGNAL_HPP
