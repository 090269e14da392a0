/*
 * Lets a test count what an object announces while the test changes it. A SignalRecorder is set up
 * on an object before the change, its slots then run inside the object's signals and fill the
 * public counters, and the test reads these afterwards. addNew supplies an object to watch that
 * already belongs to a workspace.
 */
#ifndef TESTS_SDK_MODEL_IDF_STOREFIXTURE_HPP
#define TESTS_SDK_MODEL_IDF_STOREFIXTURE_HPP

// Shared helpers of the object-store tests: a workspace at Draft and a
// recorder that counts every signal of one object.

#include <roriruveru/model/idf/Workspace.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace vantora::test {

class SignalRecorder
{
 public:
  explicit SignalRecorder(const IdfObject& object) : m_impl(object.getImpl()) {
    m_impl->onChange.connect<&SignalRecorder::changed>(this);
    m_impl->onDataChange.connect<&SignalRecorder::dataChanged>(this);
    m_impl->onNameChange.connect<&SignalRecorder::nameChanged>(this);
    m_impl->onRelationshipChange.connect<&SignalRecorder::relationshipChanged>(this);
    m_impl->onRemoveFromWorkspace.connect<&SignalRecorder::removed>(this);
  }
  // The signals hold this recorder's address, so it has to leave each of them before it dies; that
  // is also why it cannot be copied.
  ~SignalRecorder() {
    m_impl->onChange.disconnect<&SignalRecorder::changed>(this);
    m_impl->onDataChange.disconnect<&SignalRecorder::dataChanged>(this);
    m_impl->onNameChange.disconnect<&SignalRecorder::nameChanged>(this);
    m_impl->onRelationshipChange.disconnect<&SignalRecorder::relationshipChanged>(this);
    m_impl->onRemoveFromWorkspace.disconnect<&SignalRecorder::removed>(this);
  }
  SignalRecorder(const SignalRecorder&) = delete;
  SignalRecorder& operator=(const SignalRecorder&) = delete;

  // One edit may raise several signals and each counts, so 0 means that none of the five was
  // raised.
  int total() const { return changes + dataChanges + nameChanges + static_cast<int>(relations.size()) + removals; }

  int changes = 0;
  int dataChanges = 0;
  int nameChanges = 0;
  int removals = 0;
  std::vector<std::tuple<int, Handle, Handle>> relations;
  // What the object read when its removal was announced.
  Handle handleAtRemoval;
  std::vector<std::string> fieldsAtRemoval;

 private:
  void changed() { ++changes; }
  void dataChanged() { ++dataChanges; }
  void nameChanged() { ++nameChanges; }
  void relationshipChanged(int index, Handle newHandle, Handle oldHandle) {
    relations.emplace_back(index, newHandle, oldHandle);
  }
  void removed(const Handle& handle) {
    ++removals;
    handleAtRemoval = handle;
    // Read inside the signal, to keep the fields as they are at that moment and not as the
    // finished removal leaves them.
    fieldsAtRemoval = m_impl->storedFields();
  }

  // Shared ownership keeps the signals alive for the destructor, even if the object has left its
  // workspace by then.
  std::shared_ptr<detail::WorkspaceObject_Impl> m_impl;
};

inline WorkspaceObject addNew(Workspace& workspace, IddObjectType type) {
  auto object = workspace.addObject(IdfObject(type));
  EXPECT_TRUE(object);
  return *object;
}

}  // namespace vantora::test

#endif  // TESTS_SDK_MODEL_IDF_STOREFIXTURE_HPP
