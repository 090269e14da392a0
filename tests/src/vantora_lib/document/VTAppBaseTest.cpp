// The application base: BaseApp without and with a document, the relay of
// the model's additions and removals, and what its construction set up.

#include "src/vantora_lib/DocumentFixture.hpp"

#include <model_editor/Conversions.hpp>
#include <shared_gui_components/BaseApp.hpp>
#include <shared_gui_components/ItemResolver.hpp>
#include <shared_gui_components/measures/MeasureManager.hpp>
#include <shared_gui_components/lists/ModelObjectNotifier.hpp>
#include <shared_gui_components/widgets/WaitDialog.hpp>
#include <vantora_lib/window/MainWindow.hpp>

#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/idf/WorkspaceObject_Impl.hpp>

#include <QSignalSpy>

#include <boost/filesystem.hpp>

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantora;

namespace {

// Checks the application object that outlives its documents: what it answers with none open, what
// it answers for the open one, how Qt finds it by interface name, and how it passes on changes of
// the model. The tests reach it through its static instance and compare its answers with the
// document's own. The relay test counts signals in two ways: spies see them at the moment they are
// emitted, while a queued receiver gets them only once the event loop runs, when the object has
// already left the model.
class VTAppBaseTest : public test::DocumentFixture
{};

// Takes the pointer variants queued, as the views that rebuild later do.
class QueuedReceiver : public QObject
{
 public:
  // The receiver is the context of the connection, so the connection ends with it. A queued
  // connection copies the arguments into an event, and nothing reaches the vector before the event
  // loop runs.
  explicit QueuedReceiver(VTAppBase& app) {
    connect(&app, &VTAppBase::workspaceObjectRemovedPtr, this,
            [this](std::shared_ptr<detail::WorkspaceObject_Impl> object, const IddObjectType& type,
                   const UUID& handle) { received.push_back({std::move(object), type, handle}); },
            Qt::QueuedConnection);
  }

  struct Received
  {
    // Shared ownership: this pointer keeps the implementation alive after the object has been
    // removed from the model.
    std::shared_ptr<detail::WorkspaceObject_Impl> object;
    IddObjectType type;
    UUID handle;
  };
  std::vector<Received> received;
};

}  // namespace

TEST_F(VTAppBaseTest, withoutADocumentEveryAnswerIsEmpty) {
  closeDocument();
  VTAppBase& app = *VTAppBase::instance();
  EXPECT_EQ(app.currentDocument(), nullptr);
  EXPECT_EQ(app.mainWidget(), nullptr);
  EXPECT_FALSE(app.tempDir());
  EXPECT_FALSE(app.currentModel());
  EXPECT_TRUE(app.measuresEditController().isNull());
  EXPECT_EQ(app.currentItemResolver(), nullptr);
  EXPECT_TRUE(app.kurvixPath().empty());
  // None of these may show anything: the script holds no answer.
  app.chooseEditTab();
  app.openQmxDlg();
  app.refreshSelectedMeasureState();
  app.configureExternalTools();
  // The boxes that came up are recorded, so an empty list shows that the commands above returned
  // without asking anything.
  EXPECT_TRUE(dialogs().shown().empty());
}

TEST_F(VTAppBaseTest, isFoundAsTheApplicationInterfaceByName) {
  QObject* application = QCoreApplication::instance();
  VTAppBase* app = VTAppBase::instance();
  ASSERT_NE(app, nullptr);
  // qt_metacast returns an untyped address. With several bases the BaseApp part may lie at another
  // address than the whole object, so the expected side casts to BaseApp before it drops the type.
  EXPECT_EQ(application->qt_metacast("BaseApp"), static_cast<void*>(static_cast<BaseApp*>(app)));
  EXPECT_EQ(application->qt_metacast("vantora::VTAppBase"), static_cast<void*>(app));
  EXPECT_EQ(BaseApp::instance(), static_cast<BaseApp*>(app));
  // The running object reports the class of the test's subclass, while the static meta object of
  // the base keeps its own name.
  EXPECT_STREQ(app->metaObject()->className(), "vantora::test::TestVTApp");
  EXPECT_STREQ(VTAppBase::staticMetaObject.className(), "vantora::VTAppBase");
}

TEST_F(VTAppBaseTest, madeTheUserMeasuresFolderAndLoggedIt) {
  const auto& app = *test::TestVTApp::instance();
  EXPECT_TRUE(boost::filesystem::is_directory(app.measuresDir()));
  // The folder is made while the application is constructed, before any test body runs, so the
  // check reads the messages kept from that time.
  const auto& log = app.constructionLog();
  // Channel, level and full text have to match in one and the same message.
  const bool logged = std::any_of(log.begin(), log.end(), [&](const LogMessage& message) {
    return message.logChannel() == "vantora.VTAppBase" && message.logLevel() == Debug
           && message.logMessage() == "Measures dir: " + toString(app.measuresDir());
  });
  EXPECT_TRUE(logged);
  EXPECT_NE(app.waitDialog(), nullptr);
  EXPECT_EQ(app.waitDialog()->windowTitle(), "Loading Model");
  EXPECT_FALSE(app.waitDialog()->isVisible());
}

TEST_F(VTAppBaseTest, answersForTheCurrentDocument) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "app.vtm"));
  VTAppBase& app = *VTAppBase::instance();
  EXPECT_EQ(app.mainWidget(), document->mainWindow());
  ASSERT_TRUE(app.tempDir());
  EXPECT_EQ(toQString(*app.tempDir()), document->modelTempDir());
  ASSERT_TRUE(app.currentModel());
  // Models are handles on a shared implementation; equal implementation pointers show that this is
  // the document's model and not a copy with the same content.
  EXPECT_EQ(app.currentModel()->getImpl(), document->model().getImpl());
  EXPECT_EQ(app.currentItemResolver().get(), static_cast<ItemResolver*>(document.get()));
  EXPECT_EQ(&app.measureManager(), &test::TestVTApp::instance()->measureManager());
}

TEST_F(VTAppBaseTest, relaysEachAdditionAndRemovalOnce) {
  const auto document = openDocument(model::Model(), toQString(toPath(test::suiteDir().path()) / "relay.vtm"));
  VTAppBase& app = *VTAppBase::instance();
  QSignalSpy added(&app, &VTAppBase::workspaceObjectAdded);
  QSignalSpy addedPtr(&app, &VTAppBase::workspaceObjectAddedPtr);
  QSignalSpy removed(&app, &VTAppBase::workspaceObjectRemoved);
  QSignalSpy removedPtr(&app, &VTAppBase::workspaceObjectRemovedPtr);
  QueuedReceiver queued(app);
  // Lists below the application hear the same through its notifier.
  ASSERT_NE(app.modelObjectNotifier(), nullptr);
  EXPECT_EQ(ModelObjectNotifier::current(), app.modelObjectNotifier());
  QSignalSpy notifiedAdded(app.modelObjectNotifier(), &ModelObjectNotifier::workspaceObjectAddedPtr);
  QSignalSpy notifiedRemoved(app.modelObjectNotifier(), &ModelObjectNotifier::workspaceObjectRemoved);

  // This handle shares the document's model, so a space made through it counts as a change of the
  // document.
  model::Model model = document->model();
  model::Space space(model);
  // Taken while the space is still in the model, to compare with the handles that arrive after its
  // removal.
  const Handle handle = space.handle();
  // No event loop has run since the space was made, so the relay has to emit at once. The
  // assertion also guards the at(0) reads below.
  ASSERT_EQ(added.count(), 1);
  ASSERT_EQ(addedPtr.count(), 1);
  EXPECT_EQ(added.at(0).at(1).value<IddObjectType>(), model::Space::iddObjectType());
  EXPECT_EQ(added.at(0).at(2).value<UUID>(), handle);
  EXPECT_EQ(addedPtr.at(0).at(2).value<UUID>(), handle);

  space.remove();
  ASSERT_EQ(removed.count(), 1);
  ASSERT_EQ(removedPtr.count(), 1);
  EXPECT_EQ(removed.at(0).at(2).value<UUID>(), handle);
  EXPECT_EQ(removedPtr.at(0).at(1).value<IddObjectType>(), model::Space::iddObjectType());

  // Delivered after the object has gone: its implementation still reads.
  EXPECT_TRUE(queued.received.empty());
  test::runQueuedCalls();
  ASSERT_EQ(queued.received.size(), 1u);
  ASSERT_NE(queued.received[0].object, nullptr);
  EXPECT_EQ(queued.received[0].handle, handle);
  EXPECT_EQ(queued.received[0].object->iddObjectType(), model::Space::iddObjectType());
  // Still one: neither the removal nor the queued calls caused a second addition.
  EXPECT_EQ(added.count(), 1);
  // The notifier's counts are read only after the queued calls, so this test holds whether it
  // passes changes on at once or later.
  ASSERT_EQ(notifiedAdded.count(), 1);
  EXPECT_EQ(notifiedAdded.at(0).at(2).value<UUID>(), handle);
  ASSERT_EQ(notifiedRemoved.count(), 1);
  EXPECT_EQ(notifiedRemoved.at(0).at(2).value<UUID>(), handle);
}

TEST_F(VTAppBaseTest, tellsWhenTheMeasuresFolderIsOnAnUnreachableDrive) {
  // The answer is scripted before the command, because the box comes up inside the call.
  dialogs().acknowledge(ScriptedDialogs::Kind::Information, "Cannot Update User Measures");
  VTAppBase::instance()->showMeasureUpdateDlg();
  ASSERT_EQ(dialogs().shown().size(), 1u);
  // Only the opening words are compared, so the rest of the message may vary.
  EXPECT_TRUE(dialogs().shown()[0].text.startsWith("Your My Measures Directory appears to be on a network drive"));
}
