// The Constructions main tab with its three sub-tabs, and what the sub-tabs'
// Add, Copy, Remove, Purge and library drops do to the model.

#include "ConstructionsFixture.hpp"

#include <vantora_lib/constructions/ConstructionsTabController.hpp>
#include <vantora_lib/constructions/ConstructionsView.hpp>
#include <vantora_lib/constructions/DefaultConstructionSetsView.hpp>
#include <vantora_lib/constructions/MaterialsView.hpp>
#include <vantora_lib/shell/MainTabTable.hpp>

#include <shared_gui_components/tabs/SubTabView.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/constructions/DefaultConstructionSet.hpp>
#include <roriruveru/model/constructions/DefaultSubSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/DefaultSurfaceConstructions.hpp>
#include <roriruveru/model/constructions/GasMixture.hpp>
#include <roriruveru/model/constructions/Material.hpp>
#include <roriruveru/model/schedules/ScheduleConstant.hpp>
#include <roriruveru/model/constructions/StandardOpaqueMaterial.hpp>
#include <roriruveru/core/Exception.hpp>
#include <roriruveru/core/Logger.hpp>

#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace vantora;

namespace {

// Drives the sub-tab controllers directly and reads the outcome from the model, mostly as object
// counts taken before and after a call. Open republishes the controllers' handlers, so a test can
// call onAddObject or onDrop itself instead of going through a view. The tests work on the
// fixture's m_model, and the drop test also fills m_library, because where an object lives decides
// whether a drop copies it. The first test differs: it follows one ConstructionsTabController
// through its page switches and watches signals. The refusal test also needs its log sink in place
// before the calls it observes.
template <typename Controller>
class Open : public Controller
{
 public:
  using Controller::Controller;
  using Controller::onAddObject;
  using Controller::onCopyObject;
  using Controller::onDrop;
  using Controller::onPurgeObjects;
  using Controller::onRemoveObject;
};

class ConstructionsTabTest : public test::ConstructionsFixture
{};

}  // namespace

TEST_F(ConstructionsTabTest, theTabKeepsOnePageAliveAndRelaysUnits) {
  ConstructionsTabController tab(false, m_model);
  EXPECT_EQ(tab.currentController(), nullptr) << "adding the buttons builds no page";
  EXPECT_EQ(tab.currentIndex(), -1);

  // Indexed by sub-tab id, so the order here is the order of the ids 0, 1 and 2.
  const std::vector<const char*> views = {"vantora::DefaultConstructionSetsView", "vantora::ConstructionsView",
                                          "vantora::MaterialsView"};
  // A QPointer turns null by itself when its object is destroyed, which is how the loop sees a
  // page go. It starts out null, so the check on it only begins to tell something with id 1.
  QPointer<SubTabView> previous;
  for (int id = 0; id < 3; ++id) {
    tab.setSubTab(id);
    ASSERT_NE(tab.currentController(), nullptr);
    QPointer<SubTabView> view = tab.currentController()->subTabView();
    EXPECT_EQ(std::string(view->metaObject()->className()), views[static_cast<std::size_t>(id)]);
    EXPECT_TRUE(tab.mainTabView()->isAncestorOf(view));
    // The test runs no queued calls between the switch and this check, so a page merely scheduled
    // with deleteLater would still be set here.
    EXPECT_TRUE(previous.isNull()) << "the previous page is gone";
    tab.setSubTab(id);
    // Had the page been rebuilt, the QPointer would now be null and differ from the new view.
    EXPECT_EQ(tab.currentController()->subTabView(), view.data()) << "the same choice builds nothing";
    previous = view;
  }

  // The switch reaches the page on show and is kept for pages built later.
  QSignalSpy units(tab.currentController()->subTabView(), SIGNAL(toggleUnitsClicked(bool)));
  emit tab.toggleUnitsClicked(true);
  EXPECT_EQ(units.count(), 1);
  EXPECT_TRUE(tab.isIP());
  // The first page of sub-tab 1 went away during the loop, so this one is built after the unit
  // switch and can only know of it through what the tab kept.
  tab.setSubTab(1);
  // The static cast rests on the loop above, which checked that id 1 builds a ConstructionsView.
  auto* view = static_cast<ConstructionsView*>(tab.currentController()->subTabView());
  EXPECT_TRUE(static_cast<ConstructionsInspectorView*>(view->modelObjectInspectorView())->isIP());

  QSignalSpy library(&tab, &MainTabController::openLibDlgClicked);
  emit tab.currentController()->openLibDlgClicked();
  EXPECT_EQ(library.count(), 1);
}

TEST_F(ConstructionsTabTest, addCreatesTheKindOfTheSectionWithItsStartingValues) {
  Open<ConstructionsController> constructions(false, m_model);
  for (const ConstructionKind& kind : constructionKinds()) {
    // Counted afresh for each kind, so the check holds whatever the model already contains and
    // fails if a call adds none or two.
    const auto before = m_model.getObjectsByType(kind.type).size();
    constructions.onAddObject(kind.type);
    EXPECT_EQ(m_model.getObjectsByType(kind.type).size(), before + 1) << kind.type.valueName();
  }
  Open<MaterialsController> materials(false, m_model);
  materials.onAddObject(model::GasMixture::iddObjectType());
  const auto mixture = m_model.getModelObjects<model::GasMixture>().front();
  EXPECT_EQ(mixture.numberofGasesinMixture(), 4);
  EXPECT_DOUBLE_EQ(mixture.thickness(), 0.003);
}

TEST_F(ConstructionsTabTest, aKindTheListsNeverOfferIsLoggedAsFatalAndThrown) {
  Open<ConstructionsController> constructions(false, m_model);
  Open<MaterialsController> materials(false, m_model);
  Open<DefaultConstructionSetsController> sets(m_model);
  const auto objects = m_model.objects().size();
  // Limits the sink to the three controllers' channels, so that messages from elsewhere cannot
  // enter the exact comparison at the end.
  StringStreamLogSink log;
  log.setChannelRegex("(Constructions|Materials|DefaultConstructionSets)Controller");
  // Returns the message of the exception, or an empty string when nothing was thrown; the searches
  // for the construction text then find nothing and fail.
  const auto thrown = [](const auto& add) -> std::string {
    try {
      add();
    } catch (const Exception& e) {
      return e.what();
    }
    return {};
  };
  const std::string schedule = "Unknown IddObjectType '" + model::ScheduleConstant::iddObjectType().valueName() + "'";
  const std::string construction = "Unknown IddObjectType '" + model::Construction::iddObjectType().valueName() + "'";
  const std::string what = thrown([&] { constructions.onAddObject(model::ScheduleConstant::iddObjectType()); });
  EXPECT_NE(what.find("ConstructionsTabController.cpp@"), std::string::npos) << what;
  // From " : " onwards the message must match exactly. The part before it carries the source
  // position, of which only the file name is checked, so the throwing code may move within its
  // file.
  EXPECT_EQ(what.substr(what.find(" : ")), " : " + schedule);
  EXPECT_NE(thrown([&] { materials.onAddObject(model::Construction::iddObjectType()); }).find(construction),
            std::string::npos);
  EXPECT_NE(thrown([&] { sets.onAddObject(model::Construction::iddObjectType()); }).find(construction),
            std::string::npos);
  EXPECT_EQ(m_model.objects().size(), objects);

  // Collected as channel and message pairs in the order of the calls, which shows that each
  // refusal logs once and under its own controller's name.
  std::vector<std::pair<std::string, std::string>> lines;
  for (const LogMessage& line : log.logMessages()) {
    EXPECT_EQ(line.logLevel(), Fatal);
    lines.emplace_back(line.logChannel(), line.logMessage());
  }
  EXPECT_EQ(lines, (std::vector<std::pair<std::string, std::string>>{
                     {"ConstructionsController", schedule},
                     {"MaterialsController", construction},
                     {"DefaultConstructionSetsController", construction}}));
}

TEST_F(ConstructionsTabTest, removingASetKeepsTheSubObjectsAnotherSetStillUses) {
  Open<DefaultConstructionSetsController> sets(m_model);
  model::DefaultConstructionSet removed(m_model);
  model::DefaultConstructionSet kept(m_model);
  // Used by both sets, while the next object is used by the removed set alone; that difference
  // decides which of the two survives the removal.
  model::DefaultSubSurfaceConstructions shared(m_model);
  model::DefaultSurfaceConstructions own(m_model);
  ASSERT_TRUE(removed.setDefaultExteriorSubSurfaceConstructions(shared));
  ASSERT_TRUE(kept.setDefaultExteriorSubSurfaceConstructions(shared));
  ASSERT_TRUE(removed.setDefaultExteriorSurfaceConstructions(own));
  sets.onRemoveObject(removed);
  // A null handle means the object has left the model, and the local wrapper can still be asked
  // for it.
  EXPECT_TRUE(removed.handle().isNull());
  EXPECT_TRUE(own.handle().isNull());
  EXPECT_FALSE(shared.handle().isNull());
  EXPECT_EQ(kept.defaultExteriorSubSurfaceConstructions(), shared);

  sets.onCopyObject(kept);
  EXPECT_EQ(m_model.getModelObjects<model::DefaultConstructionSet>().size(), 2u);

  // Purge takes the unused sets first, then the sub-objects of both kinds
  // they no longer use.
  model::DefaultSurfaceConstructions orphan(m_model);
  // When the purge starts, shared is still used by kept, so its disappearance proves the order:
  // purging the sub-objects first would have spared it. The orphan was never used by a set at all.
  sets.onPurgeObjects(model::DefaultConstructionSet::iddObjectType());
  EXPECT_TRUE(m_model.getModelObjects<model::DefaultConstructionSet>().empty());
  EXPECT_TRUE(orphan.handle().isNull());
  EXPECT_TRUE(shared.handle().isNull());
  sets.onAddObject(model::DefaultConstructionSet::iddObjectType());
  EXPECT_EQ(m_model.getModelObjects<model::DefaultConstructionSet>().size(), 1u);
}

TEST_F(ConstructionsTabTest, onlyLibraryObjectsOfTheSubTabsKindAreCopiedInByADrop) {
  Open<ConstructionsController> constructions(false, m_model);
  Open<MaterialsController> materials(false, m_model);
  Open<DefaultConstructionSetsController> sets(m_model);
  const model::Construction inLibrary(m_library);
  const model::Construction inModel(m_model);
  const model::StandardOpaqueMaterial libraryMaterial(m_library);
  const model::DefaultConstructionSet librarySet(m_library);
  const model::ScheduleConstant schedule(m_library);

  const auto objects = [this] { return m_model.objects().size(); };
  auto before = objects();
  // Five drops that must change nothing: the first object is already in the model, and the other
  // four come from the library but are of a kind the receiving controller does not take.
  constructions.onDrop(idOf(inModel));
  constructions.onDrop(idOf(schedule));
  constructions.onDrop(idOf(libraryMaterial));
  materials.onDrop(idOf(inLibrary));
  sets.onDrop(idOf(inLibrary));
  EXPECT_EQ(objects(), before);

  constructions.onDrop(idOf(inLibrary));
  // Two, because inModel was there from the start and the drop adds one copy.
  EXPECT_EQ(m_model.getModelObjects<model::Construction>().size(), 2u);
  materials.onDrop(idOf(libraryMaterial));
  EXPECT_EQ(m_model.getModelObjects<model::StandardOpaqueMaterial>().size(), 1u);
  sets.onDrop(idOf(librarySet));
  EXPECT_EQ(m_model.getModelObjects<model::DefaultConstructionSet>().size(), 1u);
}

TEST_F(ConstructionsTabTest, anOnlineLibraryComponentIsInsertedWhateverItsKindButNotOnSets) {
  // The shipped "Generic Medium Weight Concrete", a material.
  const VTItemId concrete(QStringLiteral("289efba8-0e19-450d-a0a0-a45f2b506b6a"), qmxSourceId, false, QString());
  Open<ConstructionsController> constructions(false, m_model);
  Open<DefaultConstructionSetsController> sets(m_model);
  const auto materialCount = [this] { return m_model.getModelObjects<model::Material>().size(); };
  // Starting from zero lets the count of one at the end stand for the dropped component alone.
  ASSERT_EQ(materialCount(), 0u);
  const auto objects = m_model.objects().size();
  sets.onDrop(concrete);
  // Compares the count of objects of any kind, so a component brought in under some other type
  // would show as well.
  EXPECT_EQ(m_model.objects().size(), objects);
  // A material on the Constructions sub-tab still comes in whole.
  constructions.onDrop(concrete);
  EXPECT_EQ(materialCount(), 1u);
}
