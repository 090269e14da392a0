// The grid sub-tab over a grid of real spaces: the add, copy, remove and
// purge buttons acting on the selected rows, the selection reaching the
// concrete sub-tab, drop-zone clicks with and without a document, and the
// unit toggle reaching the controller.

#include "src/shared_gui_components/FakeItemResolver.hpp"
#include "src/shared_gui_components/GridViewSupport.hpp"
#include "src/shared_gui_components/TestApplication.hpp"
#include "support/BuildPaths.hpp"

#include <shared_gui_components/grid/GridViewSubTab.hpp>
#include <shared_gui_components/grid/VTCellWrapper.hpp>
#include <shared_gui_components/items/VTItem.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>
#include <shared_gui_components/grid/VTObjectSelector.hpp>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QScrollArea>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace vantora;
using vantora::test::SpacesTestController;

namespace {

// A list entry standing for nothing in particular.
class PlainItem : public VTItem
{
 public:
  using VTItem::VTItem;
  // An item equals itself and nothing else, so two items built from the same id would still
  // compare unequal.
  bool equal(const VTItem* other) const override { return other == this; }
};

// A concrete sub-tab that notes which hooks were called, in vectors and counters the tests read
// back, while the grid under it is a working one over the model's spaces.
class SpacesSubTab : public GridViewSubTab
{
 public:
  // The controller is made before the view because the view is built over it, and the finished
  // view is then handed to the base through installGridView.
  explicit SpacesSubTab(const model::Model& model) : GridViewSubTab(false, model) {
    m_gridController = new SpacesTestController(test::freshSettingsKey("subTab"), model);
    m_gridView = new VTGridView(m_gridController, "Spaces", "Drop", false, this);
    // A unit toggle emitted on the sub-tab runs the controller's onToggleUnits through this
    // connection.
    connect(this, &GridViewSubTab::toggleUnitsClicked, m_gridController, &VTGridController::onToggleUnits);
    installGridView(m_gridView);
  }

  using GridViewSubTab::addObject;

  // Notes the type, then makes a space whatever that type is. Constructing the space puts it in
  // the model, so it stays there after the local handle goes out of scope.
  void addObject(const IddObjectType& type) override {
    added.push_back(type);
    model::Space space(m_model);
  }
  // Just notes the type; nothing leaves the model, so purge tests look at this list and not at the
  // space count.
  void purgeObjects(const IddObjectType& type) override { purged.push_back(type); }
  // Gives the fixed set when a test has put one in, even an empty one, and otherwise the real
  // selection of the base. This lets a test hand over an object that has no row to select.
  std::set<model::ModelObject> selectedObjects() const override {
    return fixedSelection ? *fixedSelection : GridViewSubTab::selectedObjects();
  }
  void onSelectItem() override { ++selectItems; }
  void onClearSelection() override { ++clearSelections; }

  void select(const model::Space& space) { m_gridController->objectSelector()->setObjectSelected(space, true); }

  std::vector<IddObjectType> added;
  std::vector<IddObjectType> purged;
  std::optional<std::set<model::ModelObject>> fixedSelection;
  int selectItems = 0;
  int clearSelections = 0;
};

// Four named spaces and a shown sub-tab over them. With the header the grid starts at five rows,
// while spaceCount starts at four because it asks the model and not the grid.
class GridSubTab : public ::testing::Test
{
 protected:
  GridSubTab() {
    // The spaces are in the model before the sub-tab is built, so they belong to the first fill
    // and do not arrive through notices.
    for (int i = 0; i < 4; ++i) {
      spaces.emplace_back(model);
      spaces.back().setName("Space " + std::to_string(i));
    }
    subTab = std::make_unique<SpacesSubTab>(model);
    subTab->resize(1200, 600);
    subTab->show();
    test::settle();
  }

  // The application object outlives a single test, so a resolver put in by one test is dropped
  // here; otherwise the next test would start with a document open.
  ~GridSubTab() override { test::TestApplication::instance()->resolver.reset(); }

  void click(QPushButton* button) {
    button->click();
    test::settle();
  }

  VTItemSelectorButtons& buttons() { return *subTab->itemSelectorButtons(); }
  std::size_t spaceCount() const { return model.getConcreteModelObjects<model::Space>().size(); }

  // Members are destroyed in reverse order, so the sub-tab goes first, then the space handles, and
  // the model they refer to goes last. Keep the model at the top.
  model::Model model;
  std::vector<model::Space> spaces;
  std::unique_ptr<SpacesSubTab> subTab;
};

// The rows index the fixture's spaces from zero and are not grid rows, so 0 means the space shown
// in grid row 1.
struct AddCase
{
  std::vector<int> selectedRows;
  std::size_t expectedAdds;
};

class GridSubTabAdd
  : public GridSubTab
  , public ::testing::WithParamInterface<AddCase>
{
};

}  // namespace

TEST_P(GridSubTabAdd, addsOneObjectPerSelectedRowOrOneOfTheGridsType) {
  for (const int row : GetParam().selectedRows) {
    subTab->select(spaces[static_cast<std::size_t>(row)]);
  }
  // The click also settles, so rows added on a later turn are there when the row count is checked:
  // 5 + 1 = 6 without a selection, 5 + 3 = 8 with three rows selected.
  click(buttons().addButton());
  EXPECT_EQ(subTab->added.size(), GetParam().expectedAdds);
  for (const IddObjectType& type : subTab->added) {
    EXPECT_EQ(type, IddObjectType::VT_Space);
  }
  // The new objects become rows through the model's notices.
  EXPECT_EQ(subTab->gridController()->rowCount(), static_cast<int>(5 + GetParam().expectedAdds));
}

INSTANTIATE_TEST_SUITE_P(BySelection, GridSubTabAdd,
                         ::testing::Values(AddCase{{}, 1}, AddCase{{0, 1, 3}, 3}));

TEST_F(GridSubTab, copyClonesEachSelectedObjectSkippingOnesThatLeftTheModel) {
  model::Space gone(model);
  // This handle is taken before the removal, so the set below holds an object the model no longer
  // has.
  const model::ModelObject goneObject = gone;
  gone.remove();
  subTab->fixedSelection = std::set<model::ModelObject>{spaces[0], goneObject};
  // The copy and remove buttons start disabled: the concrete sub-tab enables them.
  emit buttons().copyClicked();
  test::settle();
  // Four fixture spaces plus one clone of the first; the removed space was gone before the copy
  // and adds nothing.
  EXPECT_EQ(spaceCount(), 5u);
}

TEST_F(GridSubTab, removeTakesTheSelectedRowsAndAlwaysClearsTheSelection) {
  // With nothing selected no space goes, yet the sub-tab is still told to clear its selection.
  emit buttons().removeClicked();
  test::settle();
  EXPECT_EQ(spaceCount(), 4u);
  EXPECT_EQ(subTab->clearSelections, 1);

  subTab->select(spaces[1]);
  subTab->select(spaces[2]);
  // The count is taken after the two selections, and the check below asks for a rise and not for
  // an exact number of clears.
  const int before = subTab->clearSelections;
  emit buttons().removeClicked();
  test::settle();
  EXPECT_EQ(spaceCount(), 2u);
  EXPECT_GT(subTab->clearSelections, before);
  EXPECT_TRUE(subTab->gridController()->selectedObjects().empty());
}

TEST_F(GridSubTab, purgeUsesTheControllersCurrentTypeAndClearsTheSelection) {
  // The type is switched away from the grid's own spaces, so a purge that used a type fixed at
  // construction would show up as VT_Space.
  subTab->gridController()->setIddObjectType(IddObjectType::VT_SpaceType);
  click(buttons().purgeButton());
  ASSERT_EQ(subTab->purged.size(), 1u);
  EXPECT_EQ(subTab->purged.front(), IddObjectType::VT_SpaceType);
  EXPECT_EQ(subTab->clearSelections, 1);
}

TEST_F(GridSubTab, theFirstSelectedRowAndTheLastDeselectedOneReachTheSubTab) {
  // One row serves both ends: selecting it is the first selection, and deselecting it leaves none.
  subTab->select(spaces[0]);
  EXPECT_EQ(subTab->selectItems, 1);
  subTab->gridController()->objectSelector()->setObjectSelected(spaces[0], false);
  EXPECT_EQ(subTab->clearSelections, 1);
}

TEST_F(GridSubTab, dropZoneClicksReachTheTabOnlyWithADocument) {
  // The spy keeps signal arguments as variants, so the pointer type must be known to the meta-type
  // system for value<VTItem*>() to read it back.
  qRegisterMetaType<VTItem*>("VTItem*");
  QSignalSpy selected(subTab.get(), &GridViewSubTab::dropZoneItemSelected);
  PlainItem defaulted(VTItemId("id", "source", true, QString()), VTItemType::ListItem);
  // No resolver is set yet, which stands for having no document, so the click is dropped.
  subTab->onDropZoneItemClicked(&defaulted);
  EXPECT_EQ(selected.count(), 0);

  test::TestApplication::instance()->resolver = std::make_shared<test::FakeItemResolver>();
  subTab->onDropZoneItemClicked(&defaulted);
  // A null item is passed on as well, with false as its second argument, so receivers must be
  // ready for a null pointer.
  subTab->onDropZoneItemClicked(nullptr);
  ASSERT_EQ(selected.count(), 2);
  EXPECT_EQ(selected[0][0].value<VTItem*>(), static_cast<VTItem*>(&defaulted));
  EXPECT_TRUE(selected[0][1].toBool());
  EXPECT_EQ(selected[1][0].value<VTItem*>(), nullptr);
  EXPECT_FALSE(selected[1][1].toBool());
}

TEST_F(GridSubTab, theUnitToggleReachesTheController) {
  QSignalSpy toggled(subTab->gridController(), &VTGridController::toggleUnitsClicked);
  emit subTab->toggleUnitsClicked(true);
  EXPECT_TRUE(subTab->gridController()->isIP());
  EXPECT_TRUE(subTab->isIP());
  // One emission on the sub-tab gives exactly one on the controller, so the toggle is neither lost
  // nor doubled on its way.
  EXPECT_EQ(toggled.count(), 1);
}

namespace {

// Many rows in a window-sized sub-tab: the first rows are in view under the
// category bar and column headers.
TEST(GridSubTabLook, aLargeGridShowsItsFirstRowsAtTheTop) {
  model::Model model;
  for (int i = 0; i < 300; ++i) {
    model::Space space(model);
    space.setName("Space " + std::to_string(i));
  }
  SpacesSubTab subTab(model);
  subTab.resize(1280, 800);
  subTab.show();
  test::settle();
  const QImage picture = subTab.grab().toImage();
  const QString folder = QString::fromUtf8(vantora::test::binaryDir()) + QStringLiteral("/renders");
  // Saving an image does not create missing folders, so the folder is made first.
  QDir().mkpath(folder);
  EXPECT_TRUE(picture.save(folder + QStringLiteral("/GridViewSubTab.png")));
  // The height kept for rows not yet built must not push the first rows down.
  QLineEdit* first = nullptr;
  // The first space is found by the text in its name editor, so the search does not depend on how
  // the grid nests its cells.
  for (auto* edit : subTab.findChildren<QLineEdit*>()) {
    if (edit->text() == "Space 0") {
      first = edit;
    }
  }
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->isVisible());
  // The position is taken in the sub-tab's own coordinates; 400 is half of its 800 pixel height.
  EXPECT_LT(first->mapTo(&subTab, QPoint(0, 0)).y(), 400);

  // Rows of later blocks take the header's column widths, even when the
  // blocks were laid out before the header was built.
  auto* scrollArea = subTab.findChild<QScrollArea*>();
  ASSERT_NE(scrollArea, nullptr);
  // Going to the end of the scroll range brings the last rows into view, so that their cells get
  // built.
  scrollArea->verticalScrollBar()->setValue(scrollArea->verticalScrollBar()->maximum());
  test::settle();
  VTCellWrapper* header = subTab.gridView()->cellAt(0, 1);
  // Grid row 0 is the header, so row 300 is the last of the 300 spaces, the one named Space 299.
  VTCellWrapper* late = subTab.gridView()->cellAt(300, 1);
  ASSERT_NE(header, nullptr);
  ASSERT_NE(late, nullptr);
  // Without this check two cells of width zero would pass the comparison that follows.
  EXPECT_GT(late->width(), 0);
  EXPECT_EQ(late->width(), header->width());
}

}  // namespace
