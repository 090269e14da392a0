#ifndef RORIRUVERU_UTILITIES_CORE_BLOCKSINORDER_HPP
#define RORIRUVERU_UTILITIES_CORE_BLOCKSINORDER_HPP

#include <algorithm>
#include <cstddef>
#include <deque>
#include <future>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace vantora {

// What large texts are formatted with: a few threads keep the writer busy,
// more only compete with the rest of the program for memory bandwidth.
inline unsigned blockFormattingThreads() {
  return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}
inline constexpr std::size_t objectsPerFormattedBlock = 2048;

// Formats items [0, count) as text in blocks of `perBlock` on up to `threads`
// threads and hands the blocks to `sink` in order, so that a large text never
// sits in memory whole. `format(begin, end, block)` appends the text of items
// [begin, end) to `block` and must be safe to call from several threads at
// once. Stops handing on when `sink` answers false; returns whether every
// block was handed on. Blocks in flight are waited for before it returns, as
// they read what `format` reads.
template <typename Format, typename Sink>
bool formatBlocksInOrder(std::size_t count, unsigned threads, std::size_t perBlock, const Format& format, Sink&& sink) {
  threads = std::max(threads, 1u);
  perBlock = std::max<std::size_t>(perBlock, 1);
  std::deque<std::future<std::string>> pending;
  // Blocks go round again: fresh memory costs a page fault on every page.
  std::vector<std::string> spare;
  std::size_t next = 0;
  bool handedOn = true;
  while (handedOn && (!pending.empty() || next < count)) {
    while (next < count && pending.size() < threads) {
      std::string block;
      if (!spare.empty()) {
        block = std::move(spare.back());
        spare.pop_back();
      }
      const std::size_t begin = next;
      next = std::min(next + perBlock, count);
      pending.push_back(std::async(std::launch::async, [&format, begin, end = next, block = std::move(block)]() mutable {
        block.clear();
        format(begin, end, block);
        return std::move(block);
      }));
    }
    std::string block = pending.front().get();
    pending.pop_front();
    handedOn = sink(std::string_view(block));
    spare.push_back(std::move(block));
  }
  for (auto& inFlight : pending) {
    inFlight.wait();
  }
  return handedOn;
}

}  // namespace vantora

#endif  // RORIRUVERU_UTILITIES_CORE_BLOCKSINORDER_HPP
