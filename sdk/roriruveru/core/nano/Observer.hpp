#ifndef RORIRUVERU_NANO_OBSERVER_HPP
#define RORIRUVERU_NANO_OBSERVER_HPP

// Base class of receivers whose connections must end with them. A signal that
// connects a receiver deriving from Observer records itself here; the
// observer's destructor then ends every such connection. The observer owns
// only these records, never the signals. Single-threaded by design.

#include <algorithm>
#include <vector>

namespace Nano {

class Observer;

namespace detail {

  // The part of a signal that an observer may call back into.
  class SignalBase
  {
   public:
    // Ends every connection to `observer` without calling back into it.
    virtual void dropObserver(Observer* observer) noexcept = 0;

   protected:
    ~SignalBase() = default;
  };

}  // namespace detail

class Observer
{
 public:
  Observer() = default;
  // A copy is a new receiver: it starts without connections.
  Observer(const Observer& /*other*/) {}
  Observer& operator=(const Observer& /*other*/) { return *this; }
  ~Observer() { disconnectAllSignals(); }

  // Ends every connection made to this observer. A derived class whose slots
  // could run while its members are being destroyed calls this first in its
  // own destructor.
  void disconnectAllSignals() noexcept {
    std::vector<detail::SignalBase*> connected;
    connected.swap(m_signals);
    std::sort(connected.begin(), connected.end());
    connected.erase(std::unique(connected.begin(), connected.end()), connected.end());
    for (auto* signal : connected) {
      signal->dropObserver(this);
    }
  }

 private:
  template <typename Signature>
  friend class Signal;

  // One entry per connection, so a signal with two connections here appears twice.
  void addRecord(detail::SignalBase* signal) { m_signals.push_back(signal); }

  void removeRecord(detail::SignalBase* signal) noexcept {
    auto it = std::find(m_signals.begin(), m_signals.end(), signal);
    if (it != m_signals.end()) {
      *it = m_signals.back();
      m_signals.pop_back();
    }
  }

  void removeAllRecords(detail::SignalBase* signal) noexcept { std::erase(m_signals, signal); }

  std::vector<detail::SignalBase*> m_signals;
};

}  // namespace Nano

#endif  // RORIRUVERU_NANO_OBSERVER_HPP
