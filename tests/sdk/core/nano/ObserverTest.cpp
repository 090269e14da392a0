/*
 * Checks the records that tie an observer to the signals it is connected to, from both ends.
 * Destroying an observer must end its connections on each signal, and destroying a signal must
 * remove its record from each observer, so whichever goes first leaves no dangling link. Inner
 * scopes and unique_ptr resets set the order of destruction, and isEmpty and the running totals
 * show which connections remain.
 */
#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/core/nano/Signal.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

struct Counter : Nano::Observer
{
  void onInt(int value) { total += value; }
  void onText(const std::string& text) { texts += text; }
  int total = 0;
  std::string texts;
};

using IntSignal = Nano::Signal<void(int)>;
using TextSignal = Nano::Signal<void(const std::string&)>;

TEST(NanoObserver, destructionEndsItsConnectionsOnEverySignal) {
  IntSignal ints;
  TextSignal texts;
  Counter keeper;
  ints.connect<&Counter::onInt>(&keeper);
  {
    Counter gone;
    ints.connect<&Counter::onInt>(&gone);
    texts.connect<&Counter::onText>(&gone);
  }
  EXPECT_TRUE(texts.isEmpty());
  EXPECT_FALSE(ints.isEmpty());
  // Either call would run a slot on the dead `gone` had its connection been left behind.
  ints.fire(3);
  texts.fire("x");
  EXPECT_EQ(keeper.total, 3);
}

TEST(NanoObserver, outlivesADestroyedSignal) {
  auto counter = std::make_unique<Counter>();
  IntSignal remaining;
  remaining.connect<&Counter::onInt>(counter.get());
  {
    IntSignal shortLived;
    shortLived.connect<&Counter::onInt>(counter.get());
  }
  remaining.fire(2);
  EXPECT_EQ(counter->total, 2);
  // The destroyed signal's record is gone, so this touches only `remaining`.
  counter.reset();
  EXPECT_TRUE(remaining.isEmpty());
}

TEST(NanoObserver, disconnectingBySignalKeepsTheOtherRecords) {
  IntSignal first;
  IntSignal second;
  {
    Counter counter;
    first.connect<&Counter::onInt>(&counter);
    second.connect<&Counter::onInt>(&counter);
    // Only the record for `first` may go: the 1 is missed, the 4 arrives, and the destructor must
    // still find `second` to end that connection.
    first.disconnect<&Counter::onInt>(&counter);
    first.fire(1);
    second.fire(4);
    EXPECT_EQ(counter.total, 4);
  }
  EXPECT_TRUE(first.isEmpty());
  EXPECT_TRUE(second.isEmpty());
}

TEST(NanoObserver, disconnectAllSignalsEndsConnectionsEarly) {
  IntSignal ints;
  Counter counter;
  ints.connect<&Counter::onInt>(&counter);
  counter.disconnectAllSignals();
  EXPECT_TRUE(ints.isEmpty());
  ints.fire(1);
  EXPECT_EQ(counter.total, 0);
}

TEST(NanoObserver, copyStartsWithoutConnections) {
  IntSignal ints;
  auto original = std::make_unique<Counter>();
  ints.connect<&Counter::onInt>(original.get());
  ints.fire(1);
  {
    Counter copy(*original);
    ints.fire(1);
    EXPECT_EQ(copy.total, 1);  // the value is copied, the connection is not
  }
  EXPECT_FALSE(ints.isEmpty());
  ints.fire(1);
  // 1 before the copy, 1 beside it and 1 after it: the copy's destruction left the original
  // connected.
  EXPECT_EQ(original->total, 3);
  original.reset();
  EXPECT_TRUE(ints.isEmpty());
}

TEST(NanoObserver, signalDestroyedBeforeManyConnectedObservers) {
  std::vector<std::unique_ptr<Counter>> counters;
  {
    IntSignal ints;
    for (int i = 0; i < 10; ++i) {
      counters.push_back(std::make_unique<Counter>());
      ints.connect<&Counter::onInt>(counters.back().get());
    }
    ints.fire(1);
  }
  for (auto& counter : counters) {
    EXPECT_EQ(counter->total, 1);
    // Each observer is destroyed after the signal, when a leftover record would lead to a signal
    // that no longer exists.
    counter.reset();
  }
}

}  // namespace
