#ifndef TESTS_SRC_SHARED_GUI_COMPONENTS_LOCALLIBRARYSUPPORT_HPP
#define TESTS_SRC_SHARED_GUI_COMPONENTS_LOCALLIBRARYSUPPORT_HPP

// The local measure library over the suite application's measure manager:
// a user measures folder and library measures written with the SDK in a
// scratch folder, lists refreshed against a loopback server that answers
// every request, and ways into the built tree.

#include "RecordingDrags.hpp"
#include "TestApplication.hpp"
#include "support/LoopbackHttpServer.hpp"
#include "support/QueuedCalls.hpp"
#include "sdk/workflow/WorkflowTestSupport.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/DragService.hpp>
#include <shared_gui_components/widgets/MeasureBadge.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/measures/MeasureSources.hpp>
#include <shared_gui_components/SharedGuiComponentsResources.hpp>
#include <shared_gui_components/library/LibraryTree.hpp>
#include <shared_gui_components/library/LocalLibraryController.hpp>
#include <shared_gui_components/library/LocalLibraryView.hpp>

#include <roriruveru/core/Logger.hpp>
#include <roriruveru/workflow/qmx/LocalQMX.hpp>

#include <QCoreApplication>
#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QSettings>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantora::test {

class LocalLibraryFixture : public ::testing::Test
{
 protected:
  void SetUp() override {
    registerSharedGuiComponentsResources();
    ASSERT_TRUE(setUserMeasuresDir(userDir()));
    manager().setUrl(QUrl(m_server.baseUrl()));
    m_log.setLogLevel(Debug);
    m_log.setChannelRegex("vantora\\.(LocalLibraryController|DragService)");
    // The library the program ships (seeded into the local library) would show
    // in every tree; each test sees only the measures it makes.
    for (const auto& measure : LocalQMX::instance().measures()) {
      m_setAside.push_back(measure.directory().filename());
      LocalQMX::instance().removeMeasure(measure);
    }
    refresh();
  }

  void TearDown() override {
    manager().setLibraryController(nullptr);
    manager().setUrl(QUrl(m_server.baseUrl()));
    for (const auto& measure : m_installed) {
      LocalQMX::instance().removeMeasure(measure);
    }
    for (const path& folder : m_setAside) {
      LocalQMX::instance().installMeasure(LocalQMX::shippedLibraryDir() / "measures" / folder);
    }
    // The next test finds the manager's lists as empty as they were.
    boost::filesystem::remove_all(userDir());
    manager().updateMeasuresLists(true);
    runQueuedCalls();
    QSettings(QCoreApplication::organizationName(), "QMXMeasure").remove("userMeasuresDir");
  }

  static BaseApp* app() { return TestApplication::instance(); }
  static MeasureManager& manager() { return TestApplication::instance()->measureManager(); }
  path userDir() const { return m_dir / "My Measures"; }

  // A measure of `name` (also its name() unless `name_` is given) under `tag`.
  static QMXMeasure writeMeasure(const path& folder, const std::string& displayName, const std::string& tag,
                                 const MeasureType& type = MeasureType::ModelMeasure, const std::string& name = {}) {
    QMXMeasure measure = makeMeasure(folder, displayName, type);
    measure.setTaxonomyTag(tag);
    if (!name.empty()) {
      measure.setName(name);
    }
    EXPECT_TRUE(measure.save());
    return *QMXMeasure::load(folder);
  }

  QMXMeasure userMeasure(const std::string& displayName, const std::string& tag = "Envelope.Form",
                         const MeasureType& type = MeasureType::ModelMeasure, const std::string& name = {}) {
    return writeMeasure(userDir() / displayName, displayName, tag, type, name);
  }

  QMXMeasure libraryMeasure(const std::string& displayName, const std::string& tag = "Envelope.Form",
                            const MeasureType& type = MeasureType::ModelMeasure) {
    const QMXMeasure written = writeMeasure(m_dir / "download" / displayName, displayName, tag, type);
    auto installed = LocalQMX::instance().installMeasure(written.directory());
    EXPECT_TRUE(installed);
    m_installed.push_back(*installed);
    return *installed;
  }

  // Reads both folders again; the library panel handed to the manager rebuilds.
  static void refresh() {
    manager().updateMeasuresLists(true);
    runQueuedCalls();
  }

  bool logged(LogLevel level, const std::string& part) const {
    for (const auto& message : m_log.logMessages()) {
      if (message.logLevel() == level && message.logMessage().find(part) != std::string::npos) {
        return true;
      }
    }
    return false;
  }

  ScratchDir m_dir;
  StringStreamLogSink m_log;
  std::vector<QMXMeasure> m_installed;
  std::vector<path> m_setAside;
  LoopbackHttpServer m_server{LoopbackHttpServer::Reply{200, "application/json", "{}", false}};
};

inline QSharedPointer<LibraryTypeListController> treeOf(const LocalLibraryController& controller) {
  return qSharedPointerObjectCast<LibraryTypeListController>(controller.libraryListView()->listController());
}

inline std::vector<QSharedPointer<LibraryGroupItem>> groupsOf(const LocalLibraryController& controller) {
  return treeOf(controller)->items().front()->libraryGroupListController()->items();
}

// The measure list of "group.subGroup"; null when the tree has none.
inline QSharedPointer<LibraryListController> listOf(const LocalLibraryController& controller, const QString& group,
                                                    const QString& subGroup) {
  for (const auto& groupItem : groupsOf(controller)) {
    if (groupItem->name() != group) {
      continue;
    }
    for (const auto& subGroupItem : groupItem->librarySubGroupListController()->items()) {
      if (subGroupItem->name() == subGroup) {
        return subGroupItem->libraryListController();
      }
    }
  }
  return nullptr;
}

inline std::vector<std::string> displayNamesOf(LibraryListController& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.count(); ++i) {
    names.push_back(qSharedPointerObjectCast<LibraryItem>(list.itemAt(i))->measure().displayName());
  }
  return names;
}

// Every measure row the panel shows now, top down in creation order.
inline std::vector<LibraryItemView*> rowsOf(const LocalLibraryController& controller) {
  runQueuedCalls();
  std::vector<LibraryItemView*> rows;
  for (auto* row : controller.localLibraryView()->findChildren<LibraryItemView*>()) {
    if (!row->isHidden()) {
      rows.push_back(row);
    }
  }
  return rows;
}

inline LibraryItemView* rowNamed(const LocalLibraryController& controller, const QString& displayName) {
  for (auto* row : rowsOf(controller)) {
    if (row->name() == displayName) {
      return row;
    }
  }
  return nullptr;
}

}  // namespace vantora::test

#endif  // TESTS_SRC_SHARED_GUI_COMPONENTS_LOCALLIBRARYSUPPORT_HPP
