/*
 * Checks how a signal keeps, calls and ends its connections. Receivers append to a shared log as
 * they are called, so one comparison of that log proves order, count and argument together. The
 * first group mostly changes connections between emissions; the second lets slots disconnect,
 * connect, fire again, or destroy receivers and the signal itself while fire is running. The rule
 * behind that second group is that a connection ended during an emission is not called any more,
 * and one made during it waits for a later emission.
 */
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/core/nano/Signal.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Logs each call as "<name>:<value>" and runs an optional action inside the slot.
struct Receiver : Nano::Observer
{
  Receiver(Log& log, std::string name) : log(log), name(std::move(name)) {}

  void onValue(int value) {
    log.push_back(name + ":" + std::to_string(value));
    // The entry is logged first because the action may delete this receiver; no member is touched
    // after the call. An empty std::function throws when called, hence the test.
    if (action) {
      action(value);
    }
  }
  void onOther(int value) { log.push_back(name + "-other:" + std::to_string(value)); }
  void onConst(int value) const { log.push_back(name + "-const:" + std::to_string(value)); }

  Log& log;
  std::string name;
  std::function<void(int)> action;
};

// Not an Observer: its connections outlive nothing and must be ended by hand.
struct PlainReceiver
{
  void onValue(int value) { values.push_back(value); }
  std::vector<int> values;
};

struct Base : Nano::Observer
{
  void onBase(int /*value*/) { ++calls; }
  int calls = 0;
};
struct Derived : Base
{};

using IntSignal = Nano::Signal<void(int)>;

TEST(NanoSignal, callsSlotsInConnectionOrderWithTheArguments) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  IntSignal signal;
  EXPECT_TRUE(signal.isEmpty());
  signal.connect<&Receiver::onValue>(&b);
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onOther>(&a);
  signal.connect<&Receiver::onConst>(static_cast<const Receiver*>(&a));
  EXPECT_FALSE(signal.isEmpty());
  signal.fire(7);
  EXPECT_EQ(log, (Log{"b:7", "a:7", "a-other:7", "a-const:7"}));
}

TEST(NanoSignal, ignoresADuplicateConnection) {
  Log log;
  Receiver a(log, "a");
  IntSignal signal;
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onValue>(&a);
  signal.fire(1);
  EXPECT_EQ(log, (Log{"a:1"}));

  // One disconnect ends the single connection.
  signal.disconnect<&Receiver::onValue>(&a);
  EXPECT_TRUE(signal.isEmpty());
  signal.fire(2);
  EXPECT_EQ(log, (Log{"a:1"}));
}

TEST(NanoSignal, disconnectEndsOnlyThatReceiverAndMethod) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  IntSignal signal;
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onOther>(&a);
  signal.connect<&Receiver::onValue>(&b);
  signal.disconnect<&Receiver::onValue>(&a);
  signal.disconnect<&Receiver::onConst>(&b);  // never connected: no effect
  signal.fire(3);
  EXPECT_EQ(log, (Log{"a-other:3", "b:3"}));
}

TEST(NanoSignal, baseClassMethodConnectsThroughDerivedReceiver) {
  Derived derived;
  IntSignal signal;
  signal.connect<&Base::onBase>(&derived);
  // Must be seen as a duplicate although the method belongs to Base and the pointer is to Derived;
  // a second connection would make calls 2.
  signal.connect<&Base::onBase>(&derived);
  signal.fire(1);
  EXPECT_EQ(derived.calls, 1);
  signal.disconnect<&Base::onBase>(&derived);
  EXPECT_TRUE(signal.isEmpty());
}

TEST(NanoSignal, plainReceiverKeepsItsConnectionUntilDisconnected) {
  PlainReceiver plain;
  IntSignal signal;
  signal.connect<&PlainReceiver::onValue>(&plain);
  {
    Log log;
    Receiver observer(log, "o");
    signal.connect<&Receiver::onValue>(&observer);
  }
  // Only `plain` is left: `observer` ended its own connection when the inner scope closed, and its
  // log is gone too.
  signal.fire(4);
  EXPECT_EQ(plain.values, (std::vector<int>{4}));
  signal.disconnect<&PlainReceiver::onValue>(&plain);
  EXPECT_TRUE(signal.isEmpty());
}

TEST(NanoSignal, callableConnectionsAreEndedByTheirId) {
  IntSignal signal;
  std::vector<int> seen;
  const Nano::ConnectionId first = signal.connect([&](int v) { seen.push_back(v); });
  const Nano::ConnectionId second = signal.connect([&](int v) { seen.push_back(-v); });
  EXPECT_NE(first, second);
  signal.fire(5);
  EXPECT_TRUE(signal.disconnect(first));
  // An id is good for one disconnect; a spent or unknown id returns false and leaves the second
  // callable connected, which is why 6 adds only -6.
  EXPECT_FALSE(signal.disconnect(first));
  EXPECT_FALSE(signal.disconnect(Nano::ConnectionId{0}));
  EXPECT_FALSE(signal.disconnect(Nano::ConnectionId{999}));
  signal.fire(6);
  EXPECT_EQ(seen, (std::vector<int>{5, -5, -6}));
}

TEST(NanoSignal, freeFunctionConnectsAsCallable) {
  static int total = 0;
  total = 0;
  IntSignal signal;
  // A lambda converts to a function pointer only when it captures nothing; it can still reach
  // `total` because that is static.
  void (*add)(int) = [](int v) { total += v; };
  const auto id = signal.connect(add);
  signal.fire(2);
  signal.fire(3);
  EXPECT_EQ(total, 5);
  EXPECT_TRUE(signal.disconnect(id));
  EXPECT_TRUE(signal.isEmpty());
}

TEST(NanoSignal, disconnectAllEndsEveryKindOfConnection) {
  Log log;
  Receiver a(log, "a");
  PlainReceiver plain;
  IntSignal signal;
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&PlainReceiver::onValue>(&plain);
  signal.connect([&](int) { log.push_back("lambda"); });
  signal.disconnectAll();
  EXPECT_TRUE(signal.isEmpty());
  signal.fire(1);
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(plain.values.empty());
}

TEST(NanoSignal, argumentsReachEverySlotUnchanged) {
  Nano::Signal<void(const std::string&, int)> signal;
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    signal.connect([&seen](const std::string& text, int n) { seen.push_back(text + std::to_string(n)); });
  }
  signal.fire("x", 9);
  EXPECT_EQ(seen, (std::vector<std::string>{"x9", "x9", "x9"}));
}

TEST(NanoSignal, signalWithoutArgumentsFires) {
  Nano::Signal<void()> signal;
  int calls = 0;
  signal.connect([&] { ++calls; });
  signal.fire();
  EXPECT_EQ(calls, 1);
}

TEST(NanoSignal, throwingSlotLeavesTheSignalUsable) {
  IntSignal signal;
  int calls = 0;
  const auto thrower = signal.connect([&](int v) {
    if (v == 1) {
      throw std::runtime_error("slot failed");
    }
  });
  signal.connect([&](int) { ++calls; });
  EXPECT_THROW(signal.fire(1), std::runtime_error);
  EXPECT_TRUE(signal.disconnect(thrower));
  signal.fire(2);
  // 1 and not 2: the exception leaves fire(1) before the counting slot is reached, and only
  // fire(2) gets to it.
  EXPECT_EQ(calls, 1);
}

// Changes made by slots while the signal fires.

TEST(NanoSignalEmission, slotThatDisconnectsItselfRunsOnce) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  IntSignal signal;
  // Ends the connection whose slot is running, so `a` is logged for the first emission and not the
  // second, while `b` must still be called in both.
  a.action = [&](int) { signal.disconnect<&Receiver::onValue>(&a); };
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onValue>(&b);
  signal.fire(1);
  signal.fire(2);
  EXPECT_EQ(log, (Log{"a:1", "b:1", "b:2"}));
}

TEST(NanoSignalEmission, slotDisconnectedByAnEarlierSlotIsNotCalled) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  Receiver c(log, "c");
  IntSignal signal;
  // b is next in line when its connection ends, so the emission must not rely on a list of slots
  // settled at its start. The second emission repeats the disconnect, with no effect.
  a.action = [&](int) { signal.disconnect<&Receiver::onValue>(&b); };
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onValue>(&b);
  signal.connect<&Receiver::onValue>(&c);
  signal.fire(1);
  signal.fire(2);
  EXPECT_EQ(log, (Log{"a:1", "c:1", "a:2", "c:2"}));
}

TEST(NanoSignalEmission, disconnectingAnEarlierSlotSkipsNoLaterOne) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  Receiver c(log, "c");
  IntSignal signal;
  // Erasing a's entry at once would move c from place 2 to place 1, and an emission stepping on
  // from 1 to 2 would pass it by; c:1 in the log shows that this does not happen.
  b.action = [&](int) { signal.disconnect<&Receiver::onValue>(&a); };
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onValue>(&b);
  signal.connect<&Receiver::onValue>(&c);
  signal.fire(1);
  signal.fire(2);
  EXPECT_EQ(log, (Log{"a:1", "b:1", "c:1", "b:2", "c:2"}));
}

TEST(NanoSignalEmission, slotConnectedDuringEmissionWaitsForTheNextOne) {
  Log log;
  Receiver a(log, "a");
  // Declared before the signal and so destroyed after it; holding pointers keeps each receiver at
  // its connected address while the vector grows.
  std::vector<std::unique_ptr<Receiver>> added;
  IntSignal signal;
  // Enough new connections to make the slot storage grow under the running slot.
  a.action = [&](int value) {
    for (int i = 0; i < 20; ++i) {
      added.push_back(std::make_unique<Receiver>(log, "n" + std::to_string(value)));
      signal.connect<&Receiver::onValue>(added.back().get());
    }
  };
  signal.connect<&Receiver::onValue>(&a);
  signal.fire(1);
  EXPECT_EQ(log, (Log{"a:1"}));
  a.action = nullptr;
  log.clear();
  signal.fire(2);
  // a and the 20 added receivers. Their names end in 1, the value at which they were connected,
  // and they run after a.
  ASSERT_EQ(log.size(), 21u);
  EXPECT_EQ(log.front(), "a:2");
  EXPECT_EQ(log.back(), "n1:2");
}

TEST(NanoSignalEmission, callableThatDisconnectsItselfStaysValidWhileRunning) {
  IntSignal signal;
  std::string captured = "still here";
  std::vector<std::string> seen;
  Nano::ConnectionId id = 0;
  // The id is captured by reference because connect returns it only after the callable has been
  // made; `captured` is a copy held inside the callable itself.
  id = signal.connect([&, captured](int) {
    signal.disconnect(id);
    // Grow the storage too, then read the capture: the callable must not have moved or died.
    for (int i = 0; i < 20; ++i) {
      signal.connect([](int) {});
    }
    seen.push_back(captured);
  });
  signal.fire(1);
  signal.fire(2);
  EXPECT_EQ(seen, (std::vector<std::string>{"still here"}));
}

TEST(NanoSignalEmission, observerDestroyedByAnEarlierSlotIsNotCalled) {
  Log log;
  Receiver a(log, "a");
  auto b = std::make_unique<Receiver>(log, "b");
  Receiver c(log, "c");
  IntSignal signal;
  // Runs while b's connection is next to be called; in the second emission b is already null and
  // reset does nothing.
  a.action = [&](int) { b.reset(); };
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onValue>(b.get());
  signal.connect<&Receiver::onValue>(&c);
  signal.fire(1);
  signal.fire(2);
  EXPECT_EQ(log, (Log{"a:1", "c:1", "a:2", "c:2"}));
}

TEST(NanoSignalEmission, observerMayDestroyItselfInItsSlot) {
  Log log;
  // Owned by its own action, which deletes it in the first emission; the test must not touch
  // `self` after that.
  auto* self = new Receiver(log, "self");
  Receiver after(log, "after");
  IntSignal signal;
  self->action = [self](int) { delete self; };
  signal.connect<&Receiver::onValue>(self);
  signal.connect<&Receiver::onValue>(&after);
  signal.fire(1);
  signal.fire(2);
  EXPECT_EQ(log, (Log{"self:1", "after:1", "after:2"}));
}

TEST(NanoSignalEmission, slotMayDestroyTheSignal) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  auto signal = std::make_unique<IntSignal>();
  // Ends the signal while its fire is on the stack. fire has to notice this when the slot returns,
  // call no further slot and touch none of the signal's members; b stays out of the log.
  a.action = [&](int) { signal.reset(); };
  signal->connect<&Receiver::onValue>(&a);
  signal->connect<&Receiver::onValue>(&b);
  signal->fire(1);
  EXPECT_EQ(signal, nullptr);
  EXPECT_EQ(log, (Log{"a:1"}));
}

TEST(NanoSignalEmission, callableMayDestroyTheSignalAndUseItsCaptures) {
  auto signal = std::make_unique<IntSignal>();
  std::vector<std::string> seen;
  const std::string captured = "captured text";
  // The signal is held by reference and the text by value, so the text lives in the callable. The
  // callable must outlast the signal until the slot returns, or the push after reset would read a
  // dead string.
  signal->connect([&, captured](int) {
    signal.reset();
    seen.push_back(captured);
  });
  signal->connect([&](int) { seen.push_back("later slot"); });
  signal->fire(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"captured text"}));
}

TEST(NanoSignalEmission, slotMayDestroyTheSignalDuringANestedEmission) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  auto signal = std::make_unique<IntSignal>();
  // fire(1) logs a:1 and fires 2, which logs a:2 and destroys the signal. Both emissions must then
  // stop, so b is called at neither level.
  a.action = [&](int value) {
    if (value == 1) {
      signal->fire(2);
    } else {
      signal.reset();
    }
  };
  signal->connect<&Receiver::onValue>(&a);
  signal->connect<&Receiver::onValue>(&b);
  signal->fire(1);
  EXPECT_EQ(log, (Log{"a:1", "a:2"}));
}

TEST(NanoSignalEmission, reentrantFireReachesEverySlotAtEachLevel) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  Receiver c(log, "c");
  IntSignal signal;
  // The nested emission also ends b's connection; the outer one must honour that.
  a.action = [&](int value) {
    if (value < 2) {
      signal.fire(value + 1);
    }
  };
  c.action = [&](int value) {
    if (value == 2) {
      signal.disconnect<&Receiver::onValue>(&b);
    }
  };
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onValue>(&b);
  signal.connect<&Receiver::onValue>(&c);
  // a logs 1 and fires 2, which reaches a, b and c; c then ends b's connection, so the outer
  // emission goes from a straight to c.
  signal.fire(1);
  EXPECT_EQ(log, (Log{"a:1", "a:2", "b:2", "c:2", "c:1"}));
  log.clear();
  a.action = nullptr;
  signal.fire(5);
  EXPECT_EQ(log, (Log{"a:5", "c:5"}));
}

TEST(NanoSignalEmission, disconnectAllDuringEmissionStopsTheRest) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  IntSignal signal;
  a.action = [&](int) { signal.disconnectAll(); };
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onValue>(&b);
  signal.fire(1);
  EXPECT_TRUE(signal.isEmpty());
  signal.fire(2);
  EXPECT_EQ(log, (Log{"a:1"}));
}

TEST(NanoSignalEmission, reconnectAfterDisconnectInTheSameEmissionWaitsForTheNextOne) {
  Log log;
  Receiver a(log, "a");
  Receiver b(log, "b");
  IntSignal signal;
  a.action = [&](int) {
    // The old connection ends and a new one with the same receiver and method begins. The new one
    // must not be rejected as a duplicate of the old, nor be called in this emission: b first
    // appears as b:2.
    signal.disconnect<&Receiver::onValue>(&b);
    signal.connect<&Receiver::onValue>(&b);
  };
  signal.connect<&Receiver::onValue>(&a);
  signal.connect<&Receiver::onValue>(&b);
  signal.fire(1);
  a.action = nullptr;
  signal.fire(2);
  EXPECT_EQ(log, (Log{"a:1", "a:2", "b:2"}));
}

}  // namespace
