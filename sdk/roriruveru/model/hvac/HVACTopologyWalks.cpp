// Walks along the flow: one step up or down, and the objects between two sets of ends.

#include <roriruveru/model/hvac/HVACTopologyInternal.hpp>

#include <algorithm>
#include <deque>

namespace vantora::model::detail {

using namespace topology;

namespace {

  using T = IddObjectType;

}  // namespace

namespace topology {

// The cache for this model as it is now; emptied when the model or its links changed.
WalkCache& WalkCache::of(const Impl& object) {
  thread_local WalkCache cache;
  const auto* workspace = object.workspace();
  const std::uint64_t generation = workspace ? workspace->linkGeneration() : 0;
  if (cache.workspace != workspace || cache.generation != generation) {
    cache.workspace = workspace;
    cache.generation = generation;
    cache.between.clear();
    cache.loops.clear();
    cache.allLoops.clear();
    cache.portsByTarget.clear();
  }
  return cache;
}

}  // namespace topology

namespace {

  // The path that an object without a port towards `from` is entered on: its first inlet path.
  Hop enteredHop(const ImplPtr& object) {
    if (isNode(*object)) {
      return {object, "", -1};
    }
    Hop hop{object, "", -1};
    forEachPortField(*object, true, [&](const PortDefinition& d, unsigned, int) {
      hop.path = d.path;
      return false;
    });
    return hop;
  }

}  // namespace

namespace {

  // The group of a port on a walk: it matters only where a group pairs an
  // inlet with an outlet (a zone on several loops); elsewhere, however an
  // object is entered, it is the same place.
  int walkGroup(const Impl& object, const Port& port) {
    if (port.group < 0) {
      return -1;
    }
    // Every group has every extensible port, so the schema tells.
    const auto& definitions = typePorts(object.iddObject()).ports;
    const bool paired = std::any_of(definitions.begin(), definitions.end(), [&](const PortDefinition& d) {
      return d.extensible && d.inlet != port.inlet && d.path == port.path;
    });
    return paired ? port.group : -1;
  }

  // The downstream hops of a node through those of its sources that `keep` accepts.
  template <typename Keep>
  void nodeDownstream(const Impl& node, std::vector<Hop>& result, Keep keep) {
    node.forEachSource([&](Impl& source) {
      if (!keep(source)) {
        return;
      }
      // A mixer's hundreds of inlets are looked up, not copied out one by one.
      forEachPortHolding(source, true, node, [&](const PortDefinition& d, unsigned field, int group) {
        const Port port{field, d.inlet, d.path, group};
        result.push_back({source.shared_from_this(), isNode(source) ? std::string() : d.path,
                          walkGroup(source, port)});
        return true;
      });
    });
  }

  // Visits the fields of the object's inlets or outlets on the hop's path, in
  // port order; entered through a group that has ports of that direction
  // too, only those of the group.
  template <typename Visit>
  void forEachPortOnWay(const Impl& object, bool inlet, const Hop& at, Visit visit) {
    auto onPath = [&](const PortDefinition& d) { return at.path.empty() || d.path == at.path; };
    bool inGroup = false;
    if (at.group >= 0) {
      forEachPortField(object, inlet, [&](const PortDefinition& d, unsigned, int group) {
        inGroup = onPath(d) && group == at.group;
        return !inGroup;
      });
    }
    forEachPortField(object, inlet, [&](const PortDefinition& d, unsigned field, int group) {
      if (onPath(d) && (!inGroup || group == at.group)) {
        visit(field);
      }
      return true;
    });
  }

}  // namespace

std::vector<Hop> downstream(const Hop& at) {
  std::vector<Hop> result;
  const Impl& object = *at.object;
  if (isLoop(object)) {
    return result;
  }
  if (isNode(object)) {
    nodeDownstream(object, result, [](const Impl&) { return true; });
    return result;
  }
  forEachPortOnWay(object, false, at, [&](unsigned field) {
    if (auto target = targetOf(object, field); target && !isLoop(*target)) {
      result.push_back(isNode(*target) ? Hop{target, "", -1} : enteredHop(target));
    }
  });
  return result;
}

std::vector<Hop> upstream(const Hop& at) {
  std::vector<Hop> result;
  const Impl& object = *at.object;
  if (isLoop(object)) {
    return result;
  }
  if (isNode(object)) {
    object.forEachSource([&](Impl& source) {
      forEachPortHolding(source, false, object, [&](const PortDefinition& d, unsigned field, int group) {
        const Port port{field, d.inlet, d.path, group};
        result.push_back({source.shared_from_this(), d.path, walkGroup(source, port)});
        return true;
      });
    });
    for (const auto& port : portsOf(object)) {
      if (port.inlet) {
        if (auto target = targetOf(object, port.field)) {
          result.push_back({target, "", -1});
        }
      }
    }
    return result;
  }
  forEachPortOnWay(object, true, at, [&](unsigned field) {
    if (auto target = targetOf(object, field)) {
      result.push_back({target, "", -1});
    }
  });
  // A branchless splitter names its mixer.
  object.forEachSource([&](Impl& source) {
    if (isNode(source) || !isClass(source, ModelClass::Splitter)) {
      return;
    }
    forEachPortHolding(source, false, object, [&](const PortDefinition& d, unsigned field, int group) {
      if (at.path.empty() || d.path == at.path) {
        const Port port{field, d.inlet, d.path, group};
        result.push_back({source.shared_from_this(), d.path, walkGroup(source, port)});
      }
      return true;
    });
  });
  return result;
}

namespace {

  // The objects a walk from the starts to the ends may keep, found walking
  // upstream from the ends: every object that names one of them in an inlet
  // port, and every object with outlet ports that points at one (more than
  // needed, never less). For each object, the kept ones it points at: a walk through a
  // splitter with hundreds of outlets then looks only for those.
  struct Within
  {
    std::unordered_set<const Impl*> members;
    std::unordered_map<const Impl*, std::vector<const Impl*>> pointsAt;

    bool has(const Impl& object) const { return members.count(&object) != 0; }
  };

  // The hops downstream of `at` that lie within; the same hops, in the same
  // order, as downstream() gives less those outside.
  std::vector<Hop> downstreamWithin(const Hop& at, const Within& within) {
    std::vector<Hop> result;
    const Impl& object = *at.object;
    if (isLoop(object)) {
      return result;
    }
    if (isNode(object)) {
      nodeDownstream(object, result, [&](const Impl& source) { return within.has(source); });
      return result;
    }
    const auto it = within.pointsAt.find(&object);
    if (it == within.pointsAt.end()) {
      return result;
    }
    const auto& candidates = it->second;
    // With many, reading each outlet's target costs no more.
    if (candidates.size() > 4) {
      result = downstream(at);
      std::erase_if(result, [&](const Hop& hop) { return !within.has(*hop.object); });
      return result;
    }
    forEachPortOnWay(object, false, at, [&](unsigned field) {
      for (const Impl* candidate : candidates) {
        if (holds(object, field, *candidate) && !isLoop(*candidate)) {
          auto target = std::const_pointer_cast<Impl>(candidate->shared_from_this());
          result.push_back(isNode(*target) ? Hop{target, "", -1} : enteredHop(target));
          break;
        }
      }
    });
    return result;
  }

  // The hops out of a walk's start through `next`, a step downstream: a
  // start that is a component may be left on any of its paths.
  template <typename Next>
  std::vector<Hop> startHops(const ImplPtr& start, Next next) {
    if (isNode(*start)) {
      return next(Hop{start, "", -1});
    }
    std::vector<Hop> result;
    for (const auto& path : pathsOf(start->iddObjectType())) {
      for (auto& hop : next(Hop{start, path, -1})) {
        result.push_back(std::move(hop));
      }
    }
    return result;
  }

  // A walk from the starts downstream, one object per step, stopping at the ends.
  class DownstreamReach
  {
   public:
    DownstreamReach(const std::vector<ImplPtr>& starts, const std::vector<const Impl*>& ends) : m_ends(ends) {
      for (const auto& start : starts) {
        if (start && m_seen.insert(start.get()).second) {
          m_queue.push_back({{start, "", -1}, !isNode(*start)});
        }
      }
    }

    bool done() const { return m_queue.empty(); }
    std::size_t work() const { return m_work; }
    std::size_t nextCost() const {
      const Impl& object = *m_queue.front().hop.object;
      return 1 + (isNode(object) ? object.numSources() : portCount(object, false));
    }

    void step() {
      const Item item = m_queue.front();
      m_queue.pop_front();
      const Impl& object = *item.hop.object;
      ++m_work;
      if (std::find(m_ends.begin(), m_ends.end(), &object) != m_ends.end()) {
        return;
      }
      auto next = item.anyPath ? startHops(item.hop.object, downstream) : downstream(item.hop);
      m_work += next.size();
      for (auto& hop : next) {
        if (m_seen.insert(hop.object.get()).second) {
          m_queue.push_back({std::move(hop), false});
        }
      }
    }

   private:
    struct Item
    {
      Hop hop;
      // A start that is a component may be left on any of its paths.
      bool anyPath = false;
    };
    const std::vector<const Impl*>& m_ends;
    std::deque<Item> m_queue;
    std::unordered_set<const Impl*> m_seen;
    std::size_t m_work = 0;
  };

  // The walk upstream from the ends that gathers a Within, one object per step.
  class UpstreamReach
  {
   public:
    explicit UpstreamReach(const std::vector<const Impl*>& ends) {
      for (const Impl* end : ends) {
        if (m_within.members.insert(end).second) {
          m_queue.push_back({end, true});
        }
      }
    }

    bool done() const { return m_queue.empty(); }
    std::size_t work() const { return m_work; }
    std::size_t nextCost() const {
      const Impl& object = *m_queue.front().object;
      return 1 + portCount(object, true) + object.numSources();
    }

    void step() {
      const Item item = m_queue.front();
      m_queue.pop_front();
      const Impl& object = *item.object;
      ++m_work;
      // Nothing lies downstream of a loop: one that is no end leads nowhere.
      const bool loop = isLoop(object);
      if (loop && !item.end) {
        return;
      }
      forEachPort(
        object,
        [&](const Port& port) {
          ++m_work;
          if (auto target = targetOf(object, port.field)) {
            add(target.get());
          }
          return true;
        },
        true);
      if (loop) {
        return;
      }
      object.forEachSource([&](Impl& source) {
        ++m_work;
        // Only an outlet port leads here: spaces, sizing objects and the like do not.
        if (portCount(source, false) == 0) {
          return;
        }
        auto& pointed = m_within.pointsAt[&source];
        if (std::find(pointed.begin(), pointed.end(), &object) == pointed.end()) {
          pointed.push_back(&object);
        }
        add(&source);
      });
    }

    Within take() { return std::move(m_within); }

   private:
    struct Item
    {
      const Impl* object;
      bool end = false;
    };

    void add(const Impl* object) {
      if (m_within.members.insert(object).second) {
        m_queue.push_back({object, false});
      }
    }

    Within m_within;
    std::deque<Item> m_queue;
    std::size_t m_work = 0;
  };

  // What a walk from the starts to the ends needs to look at, when the walk
  // upstream from the ends is the shorter; empty when the walk downstream
  // from the starts is. The two go step by step, each as far as the other,
  // so a zone below a splitter with many branches and a mixer below a single
  // branch both cost their own few objects.
  std::optional<Within> narrowerSide(const std::vector<ImplPtr>& starts, const std::vector<const Impl*>& ends) {
    DownstreamReach down(starts, ends);
    UpstreamReach up(ends);
    for (;;) {
      if (down.done()) {
        return std::nullopt;
      }
      if (up.done()) {
        return up.take();
      }
      if (down.work() + down.nextCost() <= up.work() + up.nextCost()) {
        down.step();
      } else {
        up.step();
      }
    }
  }

  // Depth-first walk downstream; an object is kept when an end lies below it.
  // Reversed post-order, with outlets visited last to first, lists a
  // splitter's branches in outlet order before their mixer. Within one walk
  // an object is entered on one path only, so it is keyed by itself. Given
  // a Within, objects outside it are passed by: no end lies below them, so
  // the kept objects and their order stay the same.
  class Between
  {
   public:
    Between(const std::vector<const Impl*>& ends, const Within* within) : m_ends(ends), m_within(within) {}

    void start(const ImplPtr& object) {
      if (m_state.count(object.get()) != 0 || !inside(*object)) {
        return;
      }
      m_state[object.get()] = Visiting;
      bool reaches = isEnd(*object);
      const auto next = startHops(object, [this](const Hop& hop) { return downstreamOf(hop); });
      if (!reaches) {
        for (auto it = next.rbegin(); it != next.rend(); ++it) {
          reaches = visit(*it) || reaches;
        }
      }
      finish(object, reaches);
    }

    std::vector<ImplPtr> result() const {
      std::vector<ImplPtr> ordered(m_post.rbegin(), m_post.rend());
      return ordered;
    }

   private:
    enum State : char
    {
      Visiting,
      Reaches,
      Misses
    };

    bool isEnd(const Impl& object) const {
      return std::find(m_ends.begin(), m_ends.end(), &object) != m_ends.end();
    }

    bool inside(const Impl& object) const { return m_within == nullptr || m_within->has(object); }

    std::vector<Hop> downstreamOf(const Hop& hop) const {
      return m_within != nullptr ? downstreamWithin(hop, *m_within) : downstream(hop);
    }

    bool visit(const Hop& hop) {
      if (auto it = m_state.find(hop.object.get()); it != m_state.end()) {
        return it->second == Reaches;
      }
      if (!inside(*hop.object)) {
        return false;
      }
      m_state[hop.object.get()] = Visiting;
      bool reaches = isEnd(*hop.object);
      if (!reaches) {
        const auto next = downstreamOf(hop);
        for (auto it = next.rbegin(); it != next.rend(); ++it) {
          reaches = visit(*it) || reaches;
        }
      }
      finish(hop.object, reaches);
      return reaches;
    }

    void finish(const ImplPtr& object, bool reaches) {
      m_state[object.get()] = reaches ? Reaches : Misses;
      if (reaches) {
        m_post.push_back(object);
      }
    }

    const std::vector<const Impl*>& m_ends;
    const Within* m_within;
    std::unordered_map<const Impl*, State> m_state;
    std::vector<ImplPtr> m_post;
  };

}  // namespace

namespace {

  // The walk from one start when it is a short chain to an end: each object
  // hands the flow on to exactly one other. Then every object of it reaches
  // the end and Between would list them in this order; `chain` is filled and
  // true returned. False when the way branches, stops, turns back or runs
  // long, for the full walk to tell.
  bool chainBetween(const ImplPtr& start, const std::vector<const Impl*>& ends, std::vector<ImplPtr>& chain) {
    constexpr std::size_t longest = 64;
    auto isEnd = [&](const Impl& object) { return std::find(ends.begin(), ends.end(), &object) != ends.end(); };
    chain.push_back(start);
    if (isEnd(*start)) {
      return true;
    }
    auto next = startHops(start, downstream);
    while (next.size() == 1 && chain.size() < longest) {
      const Hop hop = std::move(next.front());
      if (std::find(chain.begin(), chain.end(), hop.object) != chain.end()) {
        break;
      }
      chain.push_back(hop.object);
      if (isEnd(*hop.object)) {
        return true;
      }
      next = downstream(hop);
    }
    chain.clear();
    return false;
  }

  // The walk's finding, kept in the cache; null when no object of the walk is in a model.
  WalkCache::Walked* walked(const std::vector<ImplPtr>& starts, const std::vector<ImplPtr>& ends) {
    const Impl* any = nullptr;
    std::vector<const Impl*> key;
    for (const auto& list : {&starts, &ends}) {
      for (const auto& object : *list) {
        key.push_back(object.get());
        if (object && object->workspace()) {
          any = object.get();
        }
      }
      key.push_back(nullptr);
    }
    if (any == nullptr) {
      return nullptr;
    }
    auto& cache = WalkCache::of(*any);
    if (auto it = cache.between.find(key); it != cache.between.end()) {
      return &it->second;
    }
    std::vector<const Impl*> endObjects;
    for (const auto& end : ends) {
      if (end) {
        endObjects.push_back(end.get());
      }
    }
    std::vector<ImplPtr> objects;
    if (starts.size() != 1 || !starts.front() || !chainBetween(starts.front(), endObjects, objects)) {
      // Over a loop's whole side both searches of narrowerSide would cover it all.
      auto endsLoop = [](const Impl* object) { return object && isNode(*object) && isLoopEnd(*object); };
      const bool wholeSide =
        std::all_of(starts.begin(), starts.end(), [&](const ImplPtr& start) { return endsLoop(start.get()); })
        && std::all_of(endObjects.begin(), endObjects.end(), endsLoop);
      const auto within = wholeSide ? std::nullopt : narrowerSide(starts, endObjects);
      Between walk(endObjects, within ? &*within : nullptr);
      for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
        if (*it) {
          walk.start(*it);
        }
      }
      objects = walk.result();
    }
    return &cache.between.emplace(std::move(key), WalkCache::Walked{std::move(objects), std::nullopt}).first->second;
  }

}  // namespace

std::vector<ImplPtr> objectsBetween(const std::vector<ImplPtr>& starts, const std::vector<ImplPtr>& ends) {
  const auto* found = walked(starts, ends);
  return found != nullptr ? found->objects : std::vector<ImplPtr>();
}

bool liesBetween(const std::vector<ImplPtr>& starts, const std::vector<ImplPtr>& ends, const ImplPtr& object) {
  auto* found = object ? walked(starts, ends) : nullptr;
  if (found == nullptr) {
    return false;
  }
  if (!found->members) {
    found->members.emplace();
    for (const auto& member : found->objects) {
      found->members->insert(member.get());
    }
  }
  return found->members->count(object.get()) != 0;
}

}  // namespace vantora::model::detail
