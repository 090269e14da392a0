#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_LISTTESTSUPPORT_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_LISTTESTSUPPORT_HPP

// What the list tests share: a document (the fake resolver) over a real
// model, the model's notices through the application's notifier, the local
// library's components of a type, and a way to let every queued call and
// deferred deletion run.

#include "ComponentFolder.hpp"
#include "FakeItemResolver.hpp"
#include "NotifierFeed.hpp"
#include "TestApplication.hpp"

#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/lists/VTItemList.hpp>

#include <model_editor/Conversions.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QCoreApplication>
#include <QEvent>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

// Runs everything that is queued: calls, zero-delay timers (which Qt posts
// as calls) and what they queue in turn, then deferred deletions.
inline void settle() {
  for (int round = 0; round < 8; ++round) {
    QCoreApplication::processEvents();
  }
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

// The model's notices through the test application's notifier.
class ModelNotices : public NotifierFeed
{
 public:
  explicit ModelNotices(const model::Model& model) : NotifierFeed(model, *TestApplication::instance()) {}
};

// A document over `model` for the length of a test; its library components
// are removed again at the end.
class WithModelDocument : public ::testing::Test
{
 protected:
  void SetUp() override {
    m_resolver->model = model;
    TestApplication::instance()->resolver = m_resolver;
  }

  void TearDown() override {
    TestApplication::instance()->resolver.reset();
    for (const auto& uid : m_componentUids) {
      if (auto component = LocalQMX::instance().getComponent(uid, std::string())) {
        LocalQMX::instance().removeComponent(*component);
      }
    }
    settle();
  }

  // A cached library component holding an object of `type`.
  void addComponent(const std::string& uid, const std::string& name, IddObjectType type) {
    ASSERT_TRUE(m_dir.isValid());
    const path folder = toPath(m_dir.path()) / uid;
    writeComponentFolder(folder, uid, name, type.valueDescription());
    ASSERT_TRUE(LocalQMX::instance().installComponent(folder));
    m_componentUids.push_back(uid);
  }

  // The entries' texts from the top down.
  static std::vector<std::string> texts(const VTItemList& list) {
    std::vector<std::string> result;
    for (const VTItem* item : list.items()) {
      result.push_back(toString(item->text()));
    }
    return result;
  }

  model::Model model;
  std::shared_ptr<FakeItemResolver> m_resolver = std::make_shared<FakeItemResolver>();

 private:
  QTemporaryDir m_dir;
  std::vector<std::string> m_componentUids;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_LISTTESTSUPPORT_HPP
