#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEBASEAPP_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEBASEAPP_HPP

// An application interface for tests: it answers with the model, the item
// resolver and the object notifier it is given (none at first), owns a
// measure manager over itself, and counts the measure actions.

#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/ItemResolver.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/lists/ModelObjectNotifier.hpp>

#include <roriruveru/model/core/Model.hpp>

#include <boost/optional.hpp>

#include <memory>

namespace vantora::test {

class FakeBaseApp : public BaseApp
{
 public:
  FakeBaseApp() : m_measureManager(this) {}

  QWidget* mainWidget() override { return nullptr; }
  MeasureManager& measureManager() override { return m_measureManager; }
  void refreshSelectedMeasureState() override { ++actions; }
  void addMeasure() override { ++actions; }
  void duplicateSelectedMeasure() override { ++actions; }
  void downloadUpdatedQMXMeasures() override { ++actions; }
  void openQmxDlg() override { ++actions; }
  void checkForRemoteQMXUpdates() override { ++actions; }
  void chooseEditTab() override { ++actions; }
  QSharedPointer<EditController> measuresEditController() override { return editController; }
  boost::optional<path> tempDir() override { return modelTempDir; }
  boost::optional<model::Model> currentModel() override { return model; }
  std::shared_ptr<ItemResolver> currentItemResolver() override { return resolver; }
  ModelObjectNotifier* modelObjectNotifier() override { return notifier; }

  boost::optional<model::Model> model;
  boost::optional<path> modelTempDir;
  std::shared_ptr<ItemResolver> resolver;
  ModelObjectNotifier* notifier = nullptr;
  QSharedPointer<EditController> editController;
  int actions = 0;

 private:
  MeasureManager m_measureManager;
};

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_FAKEBASEAPP_HPP
