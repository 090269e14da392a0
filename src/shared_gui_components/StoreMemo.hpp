#ifndef SHARED_GUI_COMPONENTS_STOREMEMO_HPP
#define SHARED_GUI_COMPONENTS_STOREMEMO_HPP

// Values worked out from a model's objects, kept until anything in its store
// changes (an edit, an object added or removed). Views made again at every
// tab switch list the same ten thousands of objects in the same order each
// time: the order is worked out once. GUI thread only.

#include <roriruveru/core/nano/Observer.hpp>
#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/idf/Workspace_Impl.hpp>

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace vantora {

template <typename Key, typename Value>
class StoreMemo
{
 public:
  // The value kept for the model's store and `key`, made by `make()` when
  // there is none. Good until the next call.
  template <typename Make>
  const Value& get(const model::Model& model, const Key& key, Make&& make) {
    const std::shared_ptr<detail::Workspace_Impl> store = model.getImpl<detail::Workspace_Impl>();
    if (!store) {
      m_loose = make();
      return m_loose;
    }
    // What was kept for a closed model goes at the first look after it closed.
    std::erase_if(m_stores, [](const auto& entry) { return entry.second->expired(); });
    std::unique_ptr<Kept>& kept = m_stores[store.get()];
    if (!kept) {
      kept = std::make_unique<Kept>(store);
    }
    return kept->get(key, std::forward<Make>(make));
  }

 private:
  class Kept : public Nano::Observer
  {
   public:
    explicit Kept(const std::shared_ptr<detail::Workspace_Impl>& store) : m_store(store) {
      store->onChange.connect<&Kept::forget>(this);
    }

    bool expired() const { return m_store.expired(); }

    template <typename Make>
    const Value& get(const Key& key, Make&& make) {
      auto found = m_values.find(key);
      if (found == m_values.end()) {
        found = m_values.emplace(key, make()).first;
      }
      return found->second;
    }

   private:
    void forget() { m_values.clear(); }

    std::weak_ptr<detail::Workspace_Impl> m_store;
    std::map<Key, Value> m_values;
  };

  std::map<const detail::Workspace_Impl*, std::unique_ptr<Kept>> m_stores;
  Value m_loose;
};

}  // namespace vantora

#endif  // SHARED_GUI_COMPONENTS_STOREMEMO_HPP
