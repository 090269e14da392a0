#ifndef TESTS_SRC_VANTORA_LIB_HVAC_LOOPREQUESTS_HPP
#define TESTS_SRC_VANTORA_LIB_HVAC_LOOPREQUESTS_HPP

// Records the plant-loop requests of a chooser or a component view as
// (loop, component) handle pairs; a request without a component records a
// null component handle. Also clicks a chooser's row as the modeller does.

#include <roriruveru/model/hvac/HVACComponent.hpp>
#include <roriruveru/model/hvac/Loop.hpp>

#include <boost/optional.hpp>

#include <QCheckBox>
#include <QCoreApplication>
#include <QObject>
#include <QTest>

#include <utility>
#include <vector>

namespace vantora::test {

struct LoopRequests
{
  using Request = std::pair<Handle, Handle>;

  template <typename Sender>
  void watch(Sender* sender) {
    QObject::connect(sender, &Sender::addToLoopClicked, [this](model::Loop& loop,
                                                               boost::optional<model::HVACComponent>& component) {
      added.emplace_back(loop.handle(), component ? component->handle() : Handle());
    });
    QObject::connect(sender, &Sender::removeFromLoopClicked,
                     [this](model::Loop& loop, boost::optional<model::HVACComponent>& component) {
                       removed.emplace_back(loop.handle(), component ? component->handle() : Handle());
                     });
  }

  std::vector<Request> added;
  std::vector<Request> removed;
};

// Clicks the box's indicator: a row's box is as wide as the page, and only
// its indicator and text take clicks. A rebuilt chooser lays its new rows
// out once the event loop runs.
inline void clickBox(QCheckBox* box) {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
  QCoreApplication::processEvents();
  QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
}

}  // namespace vantora::test

#endif  // TESTS_SRC_VANTORA_LIB_HVAC_LOOPREQUESTS_HPP
