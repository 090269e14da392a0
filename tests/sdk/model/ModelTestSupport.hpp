#ifndef VANTORA_TESTS_SDK_MODEL_MODELTESTSUPPORT_HPP
#define VANTORA_TESTS_SDK_MODEL_MODELTESTSUPPORT_HPP

// Small helpers of the model tests: counting what an edit announces, and
// readable names for tables of cases.

#include <roriruveru/model/idf/WorkspaceObject.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

namespace vantora::test {

// Counts the change and relationship-change signals of one object while it lives.
struct Announcements
{
  explicit Announcements(const WorkspaceObject& object) : impl(object.getImpl()) {
    change = impl->onChange.connect([this] { ++changes; });
    relation = impl->onRelationshipChange.connect([this](int index, Handle, Handle) { indices.push_back(index); });
  }
  ~Announcements() {
    impl->onChange.disconnect(change);
    impl->onRelationshipChange.disconnect(relation);
  }
  Announcements(const Announcements&) = delete;
  Announcements& operator=(const Announcements&) = delete;

  std::shared_ptr<vantora::detail::WorkspaceObject_Impl> impl;
  Nano::ConnectionId change = 0;
  Nano::ConnectionId relation = 0;
  int changes = 0;
  std::vector<int> indices;
};

// The number of change signals of `object` during `edit`.
inline int changesDuring(const WorkspaceObject& object, const std::function<void()>& edit) {
  const Announcements heard(object);
  edit();
  return heard.changes;
}

// The names of the objects, in their order.
template <typename Object>
std::vector<std::string> namesOf(const std::vector<Object>& objects) {
  std::vector<std::string> result;
  for (const auto& object : objects) {
    result.push_back(object.nameString());
  }
  return result;
}

// A test name made of a case's description ("gas mixture" -> "gas_mixture").
inline std::string caseName(std::string what) {
  for (char& c : what) {
    c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
  }
  return what;
}

}  // namespace vantora::test

#endif  // VANTORA_TESTS_SDK_MODEL_MODELTESTSUPPORT_HPP
