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
class Signal<void(Args...)> final
{
 public:
  using Callable = std::function<void(Args...)>;

  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;

  ~Signal() {
    if (!m_state) {
      return;
    }
    State& state = *m_state;
    for (auto& slot : state.entries) {
      if (slot.thunk != nullptr && slot.observer != nullptr) {
        slot.observer->removeRecord(&state);
      }
    }
    Emission* outermost = nullptr;
    for (Emission* emission = state.emissions; emission != nullptr; emission = emission->outer) {
      emission->signalDestroyed = true;
      outermost = emission;
    }
    // A slot that destroyed the signal may still be running: its callable
    // lives on until the outermost emission has returned.
    if (outermost != nullptr) {
      outermost->orphanedSlots = std::move(state.entries);
    }
  }

  // Connecting the same method of the same receiver again changes nothing.
  template <auto MemFn, typename T>
  void connect(T* instance) {
    static_assert(std::is_member_function_pointer_v<decltype(MemFn)>, "connect<&Class::method>(object)");
    void* receiver = const_cast<void*>(static_cast<const void*>(instance));
    const void* key = &detail::memberKey<MemFn>;
    State& state = ensureState();
    if (state.findLive(receiver, key) != state.entries.end()) {
      return;
    }
    Observer* observer = nullptr;
    if constexpr (std::is_base_of_v<Observer, std::remove_cv_t<T>>) {
      observer = const_cast<Observer*>(static_cast<const Observer*>(instance));
    }
    state.entries.push_back(Slot{receiver, &callMember<MemFn, T>, key, observer, nullptr, 0});
    if (observer != nullptr) {
      try {
        observer->addRecord(&state);
      } catch (...) {
        state.entries.pop_back();
        throw;
      }
    }
    ++state.liveCount;
  }

  template <auto MemFn, typename T>
  void disconnect(T* instance) {
    if (!m_state) {
      return;
    }
    void* receiver = const_cast<void*>(static_cast<const void*>(instance));
    auto it = m_state->findLive(receiver, &detail::memberKey<MemFn>);
    if (it != m_state->entries.end()) {
      m_state->release(static_cast<std::size_t>(it - m_state->entries.begin()));
    }
  }

  // Connects any callable; the returned id disconnects it.
  template <typename F>
    requires std::is_invocable_v<F&, Args...>
  ConnectionId connect(F&& callable) {
    auto stored = std::make_unique<Callable>(std::forward<F>(callable));
    void* receiver = stored.get();
    State& state = ensureState();
    const ConnectionId id = ++state.lastId;
    state.entries.push_back(Slot{receiver, &callCallable, nullptr, nullptr, std::move(stored), id});
    ++state.liveCount;
    return id;
  }

  // Answers whether a connection with that id was still there.
  bool disconnect(ConnectionId id) {
    if (id == 0 || !m_state) {
      return false;
    }
    const auto& entries = m_state->entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (entries[i].id == id && entries[i].thunk != nullptr) {
        m_state->release(i);
        return true;
      }
    }
    return false;
  }

  void disconnectAll() {
    if (!m_state) {
      return;
    }
    for (std::size_t i = m_state->entries.size(); i-- > 0;) {
      if (m_state->entries[i].thunk != nullptr) {
        m_state->release(i);
      }
    }
  }

  bool isEmpty() const { return !m_state || m_state->liveCount == 0; }

  void fire(Args... args) {
    if (!m_state) {
      return;
    }
    // The state stays where it is while the signal lives, whatever the slots do.
    State& state = *m_state;
    Emission emission(state);
    // Slots appended by the slots themselves wait for the next emission.
    const std::size_t count = state.entries.size();
    for (std::size_t i = 0; i < count; ++i) {
      // Copied out: a slot may grow the vector and move the entries.
      const Thunk thunk = state.entries[i].thunk;
      if (thunk == nullptr) {
        continue;
      }
      thunk(state.entries[i].receiver, args...);
      if (emission.signalDestroyed) {
        return;
      }
    }
  }

 private:
  using Thunk = void (*)(void*, Args...);
  struct Emission;

  struct Slot
  {
    void* receiver;
    Thunk thunk;  // null once released
    const void* key;
    Observer* observer;
    std::unique_ptr<Callable> callable;
    ConnectionId id;
  };

  // Everything a signal holds, made on its first connection: most signals (a
  // few per model object) are never connected, and a large model holds
  // hundreds of thousands of them. Observers keep records of the state, which
  // stays put while the signal lives.
  struct State final : detail::SignalBase
  {
    State() = default;
    State(const State&) = delete;
    State& operator=(const State&) = delete;
    ~State() = default;

    typename std::vector<Slot>::iterator findLive(void* receiver, const void* key) {
      for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->receiver == receiver && it->key == key && it->thunk != nullptr) {
          return it;
        }
      }
      return entries.end();
    }

    void dropObserver(Observer* observer) noexcept override {
      for (std::size_t i = entries.size(); i-- > 0;) {
        if (entries[i].observer == observer && entries[i].thunk != nullptr) {
          // The observer is clearing its own records; don't touch them.
          entries[i].observer = nullptr;
          release(i);
        }
      }
    }

    // While firing, entries only die so that indices and running callables
    // stay valid; they are erased once the outermost emission ends.
    void release(std::size_t index) noexcept {
      Slot& slot = entries[index];
      if (slot.observer != nullptr) {
        slot.observer->removeRecord(this);
        slot.observer = nullptr;
      }
      slot.thunk = nullptr;
      --liveCount;
      if (emissions != nullptr) {
        hasReleased = true;
      } else {
        entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(index));
      }
    }

    void compact() noexcept {
      std::erase_if(entries, [](const Slot& slot) { return slot.thunk == nullptr; });
      hasReleased = false;
    }

    std::vector<Slot> entries;
    Emission* emissions = nullptr;
    std::size_t liveCount = 0;
    ConnectionId lastId = 0;
    bool hasReleased = false;
  };

  // One per running fire(), linked from the innermost outwards. Ending it
  // (also through an exception) restores the signal unless it was destroyed.
  struct Emission
  {
    explicit Emission(State& state) : state(state), outer(state.emissions) { state.emissions = this; }
    Emission(const Emission&) = delete;
    Emission& operator=(const Emission&) = delete;
    ~Emission() {
      if (signalDestroyed) {
        return;
      }
      state.emissions = outer;
      if (outer == nullptr && state.hasReleased) {
        state.compact();
      }
    }

    State& state;
    Emission* outer;
    bool signalDestroyed = false;
    std::vector<Slot> orphanedSlots;
  };

  template <auto MemFn, typename T>
  static void callMember(void* receiver, Args... args) {
    std::invoke(MemFn, static_cast<T*>(receiver), args...);
  }

  static void callCallable(void* receiver, Args... args) { (*static_cast<Callable*>(receiver))(args...); }

  State& ensureState() {
    if (!m_state) {
      m_state = std::make_unique<State>();
    }
    return *m_state;
  }

  std::unique_ptr<State> m_state;
};

}  // namespace Nano

#endif  // RORIRUVERU_NANO_SIGNAL_HPP
