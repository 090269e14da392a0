// The Properties and Surfaces grids of the Spaces tab: their columns and
// headers, the rows' order, what their cells' setters, resets and drops do
// to the model (with a second model as the component library), labels a
// grid does not know, and the sub-tab buttons.

#include "SpacesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"
#include "src/vantora_lib/Screenshots.hpp"

#include <vantora_lib/spaces/SpacesSpacesGridView.hpp>
#include <vantora_lib/spaces/SpacesSurfacesGridView.hpp>

#include <shared_gui_components/editors/ChoiceConcept.hpp>
#include <shared_gui_components/grid/VTWidgetHolder.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/geometry/BuildingStory.hpp>
#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/loads/People.hpp>
#include <roriruveru/model/loads/PeopleDefinition.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationDesignFlowRate.hpp>
#include <roriruveru/model/loads/SpaceInfiltrationEffectiveLeakageArea.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>
#include <roriruveru/model/geometry/ThermalZone.hpp>
#include <roriruveru/model/idf/WorkspaceObject.hpp>

#include <QImage>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

using namespace vantora;
using test::addSpace;
using test::addSurface;
using test::columnOf;
using test::headings;
using test::innerConcept;
using test::labels;

namespace {

using Names = std::vector<std::string>;

// Tests over the Properties and Surfaces grids. Objects go into m_model, show() opens a view over
// them offscreen, and a test then finds a column by its label and calls the concept behind it, as
// an edit, a reset or a drop in that cell would, before it reads the model back. The grid works
// partly through queued calls, so the queue is run after a category switch or a selection and
// before the result is read. The Custom category is filled from the stored list, which the base
// fixture empties around each test.
class SpacesGrids : public test::SpacesFixture
{
 protected:
  // The index is a position in the grid's categories(), so its meaning depends on the view: 1 is
  // Airflow in the Properties grid but Custom in the Surfaces grid. The queue is run here so that
  // callers read the columns of the new category.
  void selectCategory(SpacesSubtabGridView& view, int index) {
    view.gridController()->onCategorySelected(index);
    test::runQueuedCalls();
  }
};

TEST_F(SpacesGrids, propertiesCategoriesStartWithNameAndAllAndOfferBothHeaderButtonsElsewhere) {
  auto view = show<SpacesSpacesGridView>();
  VTGridController& grid = *view->gridController();
  // The indexes given to selectCategory below are positions in this list.
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"General", "Airflow", "Custom"}));
  // What follows the colon is the header's flags: dashes for the two fixed columns, and the same
  // three letters for all the others.
  EXPECT_EQ(headings(grid), (Names{"Space Name:---", "All:---", "Story:caf", "Thermal Zone:caf", "Space Type:caf",
                                   "Default Construction Set:caf", "Default Schedule Set:caf",
                                   "Part of Total Floor Area:caf"}));
  EXPECT_TRUE(grid.baseConcept(0)->isParent());
  EXPECT_TRUE(grid.baseConcept(1)->isSelector());
  selectCategory(*view, 1);
  EXPECT_EQ(labels(grid), (Names{"Space Name", "All", "Design Specification Outdoor Air Object Name",
                                 "Space Infiltration Design Flow Rates", "Space Infiltration Effective Leakage Areas"}));
  selectCategory(*view, 2);
  // SetUp emptied the stored list, so only the two fixed columns are left in the Custom category.
  EXPECT_EQ(labels(grid), (Names{"Space Name", "All"}));
}

TEST_F(SpacesGrids, rowsAreTheSpacesByNameWhateverTheModelsOrder) {
  // The names tell a case-blind order from a plain character order, which would put "B 2" and "C"
  // before "a". Without case, "b" comes before "B 2" because it is the shorter one with the same
  // beginning.
  for (const char* name : {"b", "C", "a", "B 2"}) {
    addSpace(m_model, name);
  }
  auto view = show<SpacesSpacesGridView>();
  Names rows;
  for (const model::ModelObject& row : view->gridController()->modelObjects()) {
    rows.push_back(row.nameString());
  }
  EXPECT_EQ(rows, (Names{"a", "b", "B 2", "C"}));

  // Names equal but for case, and equal names, keep the model's own name
  // order, the handle breaking ties, in every rebuild.
  for (const char* name : {"A", "same", "same", "Same"}) {
    // These join the four spaces already there, so "A" now meets "a", and "same" is given twice
    // beside "Same".
    addSpace(m_model, name);
  }
  // The expected order is worked out with the model's own comparator and not written as a list,
  // because ties fall to the handles, which the test can't know beforehand.
  std::vector<model::Space> expected = m_model.getConcreteModelObjects<model::Space>();
  std::sort(expected.begin(), expected.end(), WorkspaceObjectNameLess());
  // The second rebuild catches an order of ties that changes from one sort to the next.
  for (int rebuild = 0; rebuild < 2; ++rebuild) {
    view->gridController()->refreshModelObjects();
    EXPECT_EQ(view->gridController()->modelObjects(),
              std::vector<model::ModelObject>(expected.begin(), expected.end()));
  }
}

// The order is kept between visits to the tab: a rename, a removal or a new
// space shows at the next rebuild.
TEST_F(SpacesGrids, rowsFollowRenamesRemovalsAndNewSpacesAtTheNextRebuild) {
  for (const char* name : {"a", "b", "c"}) {
    addSpace(m_model, name);
  }
  auto view = show<SpacesSpacesGridView>();
  // The lookup result is dereferenced at once, so the name must exist in the model when a change
  // runs.
  auto space = [&](const char* name) { return *m_model.getModelObjectByName<model::Space>(name); };
  struct Change
  {
    const char* what;
    std::function<void()> apply;
    Names rows;
  };
  // The changes build on each other, so their order matters: a, b, c becomes b, c, z, then c, z,
  // then c, d, z. The rows given are the whole grid after that step.
  const std::vector<Change> changes = {
    {"rename", [&] { space("a").setName("z"); }, {"b", "c", "z"}},
    {"removal", [&] { space("b").remove(); }, {"c", "z"}},
    {"new space", [&] { addSpace(m_model, "d"); }, {"c", "d", "z"}},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.what);
    change.apply();
    // The rebuild is asked for explicitly, since the rows are only expected to follow the model
    // from here on.
    view->gridController()->refreshModelObjects();
    Names rows;
    for (const model::ModelObject& row : view->gridController()->modelObjects()) {
      rows.push_back(row.nameString());
    }
    EXPECT_EQ(rows, change.rows);
  }
}

// A label the grid has no column for (left in the Custom list by another
// grid, or stale) is reported and dropped, so header i names column i.
TEST_F(SpacesGrids, aCustomLabelTheGridDoesNotKnowIsDroppedSoHeadersStayOverTheirColumns) {
  // Two of the four labels are columns of this grid, "Story" and "Space Type". The unknown ones
  // stand between them, so a label wrongly kept would push "Space Type" away from its column.
  customList().setValue("customFields", QStringList{"Story", "Surface Type", "Bogus", "Space Type"});
  auto view = show<SpacesSpacesGridView>();
  // The log starts after the view is shown, so it holds only what the switch to Custom reports.
  const test::AssertionLog log;
  selectCategory(*view, 2);
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(labels(grid), (Names{"Space Name", "All", "Story", "Space Type"}));
  // Compares the built columns with the list of fields, position by position. If the unknown
  // labels stayed in the fields, column 3 would be "Space Type" while field 3 still said "Surface
  // Type".
  for (int column = 0; column < grid.columnCount(); ++column) {
    EXPECT_EQ(grid.baseConcept(column)->heading().label(), grid.currentFields()[static_cast<std::size_t>(column)]);
  }
  // One report for each dropped label, "Surface Type" and "Bogus".
  EXPECT_EQ(log.expressions(), (Names{"false", "false"}));
}

TEST_F(SpacesGrids, anInfiltrationDropGivesTheSpaceACopyUnlessTheObjectIsFreeInItsModel) {
  model::Model library;
  const model::Space target = addSpace(m_model, "Target");
  const model::Space other = addSpace(m_model, "Other");
  model::SpaceType type(m_model);
  model::Space typed = addSpace(m_model, "Typed");
  typed.setSpaceType(type);

  // Who holds the object before the drop. It decides the model the object is made in and the
  // parent it gets.
  enum class Owner
  {
    Nothing,
    OtherSpace,
    SpaceType,
    Library
  };
  struct Case
  {
    const char* name;
    Owner owner;
    bool copied;
  };
  // Only an object without an owner in the space's own model is moved. In the other cases the
  // space gets a copy, so the drop takes nothing away from the present owner.
  const std::vector<Case> cases = {
    {"free", Owner::Nothing, false},
    {"of another space", Owner::OtherSpace, true},
    {"of a space type", Owner::SpaceType, true},
    {"of the library", Owner::Library, true},
  };
  auto view = show<SpacesSpacesGridView>();
  selectCategory(*view, 1);
  const VTGridController& grid = *view->gridController();
  const int column = columnOf(grid, "Space Infiltration Design Flow Rates");
  // The column's concept is an adapter around a data source. The source lists the infiltration
  // objects as sub-rows, and its trailing concept is the drop zone that takes new ones, so the
  // test reaches the zone through both.
  const auto adapter = grid.baseConcept(column).dynamicCast<DataSourceAdapter>();
  ASSERT_TRUE(adapter);
  const auto drop = adapter->source().trailingConcept().dynamicCast<DropZoneConcept>();
  ASSERT_TRUE(drop);

  // All cases drop on the same target, whose list grows from 0 to 4, so the count is taken anew
  // before each drop.
  for (const Case& c : cases) {
    model::SpaceInfiltrationDesignFlowRate dropped(c.owner == Owner::Library ? library : m_model);
    dropped.setName(c.name);
    if (c.owner == Owner::OtherSpace) {
      dropped.setSpace(other);
    } else if (c.owner == Owner::SpaceType) {
      dropped.setSpaceType(type);
    }
    const auto before = target.spaceInfiltrationDesignFlowRates().size();
    EXPECT_TRUE(drop->set(ConceptProxy(model::ModelObject(target)), dropped)) << c.name;
    const auto now = target.spaceInfiltrationDesignFlowRates();
    ASSERT_EQ(now.size(), before + 1) << c.name;
    // The object just gained is expected last in the list. For the free object it must be the
    // dropped one itself, for the other three a different object.
    EXPECT_EQ(now.back() == dropped, !c.copied) << c.name;
    // A copy of a library object has to live in the space's model, not in the library.
    EXPECT_EQ(now.back().model(), m_model) << c.name;
    if (c.owner == Owner::OtherSpace) {
      EXPECT_EQ(dropped.space(), other);
    }
    // The type keeps its object, and the object gets no space. "Typed" uses that type, but its own
    // list stays empty, so the drop has not spread to the spaces of the type.
    if (c.owner == Owner::SpaceType) {
      EXPECT_EQ(dropped.spaceType(), type);
      EXPECT_FALSE(dropped.space());
      EXPECT_TRUE(typed.spaceInfiltrationDesignFlowRates().empty());
    }
    if (c.owner == Owner::Library) {
      EXPECT_EQ(dropped.model(), library);
      EXPECT_FALSE(dropped.space());
    }
  }

  // Another type is refused and changes nothing.
  model::PeopleDefinition definition(m_model);
  // The people object is in the same model and has no space, so its type is the only reason left
  // for the refusal.
  model::People people(definition);
  const auto count = target.spaceInfiltrationDesignFlowRates().size();
  EXPECT_FALSE(drop->set(ConceptProxy(model::ModelObject(target)), people));
  EXPECT_FALSE(people.space());
  EXPECT_EQ(target.spaceInfiltrationDesignFlowRates().size(), count);
}

TEST_F(SpacesGrids, infiltrationNamesShowTheSpacesOwnObjectsAndTheirResetRemovesThem) {
  model::Space space = addSpace(m_model, "Space");
  // One object belongs to the space and one to its space type, so the space uses both but owns
  // only the first.
  model::SpaceInfiltrationEffectiveLeakageArea own(m_model);
  own.setSpace(space);
  model::SpaceType type(m_model);
  model::SpaceInfiltrationEffectiveLeakageArea inherited(m_model);
  inherited.setSpaceType(type);
  space.setSpaceType(type);

  auto view = show<SpacesSpacesGridView>();
  selectCategory(*view, 1);
  const VTGridController& grid = *view->gridController();
  const int column = columnOf(grid, "Space Infiltration Effective Leakage Areas");
  const auto adapter = grid.baseConcept(column).dynamicCast<DataSourceAdapter>();
  ASSERT_TRUE(adapter);
  EXPECT_FALSE(adapter->source().appendBlankRow());
  // Calls the function that makes the sub-rows for this space. It must give one object, not two:
  // what comes from the space type is left out.
  const auto listed = adapter->source().sourceFunction()(ConceptProxy(model::ModelObject(space)));
  ASSERT_EQ(listed.size(), 1U);
  EXPECT_EQ(listed.front()->cast<model::ModelObject>(), own);

  const auto names = innerConcept<NameLineEditConcept>(grid, column);
  ASSERT_TRUE(names);
  EXPECT_TRUE(names->isInspectable());
  // Whether a name counts as defaulted depends on the owner of the object: not when it hangs on a
  // space, but so when it hangs on a space type.
  EXPECT_FALSE(names->isDefaulted(ConceptProxy(model::ModelObject(own))));
  EXPECT_TRUE(names->isDefaulted(ConceptProxy(model::ModelObject(inherited))));
  // Reset on this name does not clear the text but removes the whole object, so the space's list
  // becomes empty and the object's handle null.
  names->reset(ConceptProxy(model::ModelObject(own)));
  EXPECT_TRUE(space.spaceInfiltrationEffectiveLeakageAreas().empty());
  EXPECT_TRUE(own.handle().isNull());
}

TEST_F(SpacesGrids, propertiesButtonsFollowTheSelectionAndAddAndPurgeActOnSpaces) {
  const model::Space zoned = addSpace(m_model, "Zoned");
  model::ThermalZone zone(m_model);
  // The temporary Space is another handle to the same model object, so the zone set through it is
  // also the zone of the const "Zoned".
  model::Space(zoned).setThermalZone(zone);
  addSurface(addSpace(m_model, "Walled"), "Wall");
  addSpace(m_model, "Empty");

  auto view = show<SpacesSpacesGridView>();
  VTItemSelectorButtons& buttons = *view->itemSelectorButtons();
  // Reads the four buttons afresh at each call, in the order add, copy, remove, purge.
  const auto states = [&buttons]() {
    return std::vector<bool>{buttons.addButton()->isEnabled(), buttons.copyButton()->isEnabled(),
                             buttons.removeButton()->isEnabled(), buttons.purgeButton()->isEnabled()};
  };
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
  view->gridController()->objectSelector()->setObjectSelected(zoned, true);
  test::runQueuedCalls();
  // A selection enables only the remove button; copy stays disabled in this grid.
  EXPECT_EQ(states(), (std::vector<bool>{true, false, true, true}));

  // One new space per selected space.
  buttons.addButton()->click();
  // Three spaces and one selected give one new space, so 4.
  EXPECT_EQ(m_model.getConcreteModelObjects<model::Space>().size(), 4U);
  view->gridController()->objectSelector()->clearSelection();
  test::runQueuedCalls();
  EXPECT_EQ(states(), (std::vector<bool>{true, false, false, true}));
  // With nothing selected the button still adds one space, which makes 5.
  buttons.addButton()->click();
  EXPECT_EQ(m_model.getConcreteModelObjects<model::Space>().size(), 5U);

  // Purge leaves the zoned and the walled space.
  buttons.purgeButton()->click();
  // "Empty" and the two added spaces have neither a zone nor a surface, so purge removes them and
  // 5 becomes 2. The names are sorted so that the check doesn't depend on the model's order.
  Names left;
  for (const model::Space& space : m_model.getConcreteModelObjects<model::Space>()) {
    left.push_back(space.nameString());
  }
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (Names{"Walled", "Zoned"}));
}

TEST_F(SpacesGrids, surfacesColumnsListEverySurfaceWithTheirHeaderButtons) {
  auto view = show<SpacesSurfacesGridView>();
  VTGridController& grid = *view->gridController();
  EXPECT_EQ(grid.categories(), (std::vector<QString>{"General", "Custom"}));
  EXPECT_EQ(headings(grid), (Names{"Space Name:---", "All:---", "Surface Name:c-f", "Surface Type:caf",
                                   "Construction:caf", "Outside Boundary Condition:caf",
                                   "Outside Boundary Condition Object:c-f", "Sun Exposure:caf",
                                   "Wind Exposure:caf"}));
  // Starts at 1 because column 0 shows the space itself. The other columns list surfaces, and the
  // appended blank row gives a space without surfaces a line of its own.
  for (int column = 1; column < grid.columnCount(); ++column) {
    const auto adapter = grid.baseConcept(column).dynamicCast<DataSourceAdapter>();
    ASSERT_TRUE(adapter) << column;
    EXPECT_TRUE(adapter->source().appendBlankRow()) << column;
  }
  selectCategory(*view, 1);
  EXPECT_EQ(labels(grid), (Names{"Space Name", "All"}));
}

TEST_F(SpacesGrids, surfaceCellsWriteTheModelAndRefuseWhatDoesNotFit) {
  const model::Space space = addSpace(m_model, "Space");
  const model::Space next = addSpace(m_model, "Next");
  // The wall has a surface in another space and one in its own, because the two are treated
  // differently as its adjacent surface.
  model::Surface wall = addSurface(space, "Wall");
  model::Surface neighbour = addSurface(next, "Neighbour");
  model::Surface sibling = addSurface(space, "Sibling");
  model::Construction construction(m_model);

  auto view = show<SpacesSurfacesGridView>();
  const VTGridController& grid = *view->gridController();
  // The proxy tells a column's concept which sub-row it acts on; here it is the wall throughout.
  const ConceptProxy proxy{model::ModelObject(wall)};

  // A surface is refused as a construction and leaves the wall without one. A real construction is
  // then written, and reset takes it off again.
  const auto constructionZone = innerConcept<DropZoneConcept>(grid, columnOf(grid, "Construction"));
  EXPECT_FALSE(constructionZone->set(proxy, neighbour));
  EXPECT_FALSE(wall.construction());
  EXPECT_TRUE(constructionZone->set(proxy, construction));
  EXPECT_EQ(wall.construction(), construction);
  constructionZone->reset(proxy);
  EXPECT_FALSE(wall.construction());

  const auto adjacent = innerConcept<DropZoneConcept>(grid, columnOf(grid, "Outside Boundary Condition Object"));
  EXPECT_FALSE(adjacent->set(proxy, construction));
  // The SDK refuses a surface of the same space: the cell shows the model's value.
  EXPECT_FALSE(adjacent->set(proxy, sibling));
  // After two refused drops the cell reads from the model, which has no adjacent surface yet.
  EXPECT_FALSE(adjacent->get(proxy));
  EXPECT_TRUE(adjacent->set(proxy, neighbour));
  EXPECT_EQ(adjacent->get(proxy), model::ModelObject(neighbour));
  adjacent->reset(proxy);
  EXPECT_FALSE(wall.adjacentSurface());

  // choiceConcept binds the column to the wall, so the calls that follow need no proxy.
  const auto sun = innerConcept<ComboBoxConcept>(grid, columnOf(grid, "Sun Exposure"))->choiceConcept(proxy);
  EXPECT_TRUE(sun->set("NoSun"));
  EXPECT_FALSE(sun->isDefaulted());
  sun->reset();
  EXPECT_TRUE(sun->isDefaulted());
  const auto type = innerConcept<ComboBoxConcept>(grid, columnOf(grid, "Surface Type"))->choiceConcept(proxy);
  // The choices are the model's own list of valid types, and a value outside it is refused without
  // an exception.
  EXPECT_EQ(type->choices(), model::Surface::validSurfaceTypeValues());
  EXPECT_FALSE(type->set("Not a type"));
  EXPECT_TRUE(type->set("RoofCeiling"));
  EXPECT_EQ(wall.surfaceType(), "RoofCeiling");
  EXPECT_FALSE(type->isDefaulted());

  // The surface name's reset removes the surface; the space's name has none.
  innerConcept<NameLineEditConcept>(grid, columnOf(grid, "Surface Name"))->reset(proxy);
  // Only the sibling is left in the space, so the reset removed the wall and nothing else.
  EXPECT_EQ(space.surfaces(), std::vector<model::Surface>{sibling});
}

// A row is as tall as what its cells show, and every column's first sub-row
// sits at the same height: the space's name beside its first surface, over
// the row's colour, whatever the number of surfaces.
TEST_F(SpacesGrids, surfaceRowsFitTheirSubRowsAndLineUpAcrossTheRow) {
  struct Case
  {
    const char* space;
    int surfaces;
  };
  // One surface gives a row of a single line, three give a row taller than the space's name, and
  // none leaves only the blank line.
  const Case cases[] = {{"One Surface", 1}, {"Several Surfaces", 3}, {"No Surface", 0}};
  for (const Case& c : cases) {
    const model::Space space = addSpace(m_model, c.space);
    for (int i = 0; i < c.surfaces; ++i) {
      addSurface(space, std::string(c.space) + " Surface " + std::to_string(i));
    }
  }

  auto view = show<SpacesSurfacesGridView>();
  test::saveScreenshot(*view, QStringLiteral("spaces_surfaces_grid"));
  const VTGridController& grid = *view->gridController();
  const std::vector<model::ModelObject> rows = grid.modelObjects();
  ASSERT_EQ(rows.size(), std::size(cases));
  // The rows are in name order and not in the order of the cases, so the trace takes the name from
  // the row.
  for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
    SCOPED_TRACE(rows[static_cast<std::size_t>(row)].nameString());
    // Row 0 of the view is the header, so model row n is view row n + 1.
    VTCellWrapper* nameCell = view->gridView()->cellAt(row + 1, 0);
    ASSERT_NE(nameCell, nullptr);
    // The name cell has one holder however many surfaces the space has, and its line is the
    // reference for the other columns.
    ASSERT_EQ(nameCell->holders().size(), 1U);
    const VTWidgetHolder* nameHolder = nameCell->holders().front();
    const QRect nameLine = nameHolder->geometry();
    const QWidget* nameEditor = nameHolder->widget();
    ASSERT_NE(nameEditor, nullptr);
    // Middles are mapped to the view's coordinates, because positions inside different cells can't
    // be compared directly.
    const int nameMiddle = nameEditor->mapTo(view.get(), nameEditor->rect().center()).y();
    int tallest = 0;
    for (int column = 0; column < grid.columnCount(); ++column) {
      const VTCellWrapper* cell = view->gridView()->cellAt(row + 1, column);
      ASSERT_NE(cell, nullptr) << column;
      ASSERT_FALSE(cell->holders().empty()) << column;
      int content = 0;
      for (const VTWidgetHolder* holder : cell->holders()) {
        // A cell's content is the sum of its holders, and each counts with the larger of its hint
        // and its minimum: a hint of 20 under a minimum of 30 counts as 30.
        content += std::max(holder->sizeHint().height(), holder->minimumHeight());
      }
      tallest = std::max(tallest, content);
      // Each column's first line lines up with the name, at the same height.
      const VTWidgetHolder* first = cell->holders().front();
      EXPECT_EQ(first->geometry().top(), nameLine.top()) << column;
      EXPECT_EQ(first->geometry().height(), nameLine.height()) << column;
      const QWidget* editor = first->widget();
      const int middle = editor->mapTo(view.get(), editor->rect().center()).y();
      // One pixel is allowed because the middle of an editor is rounded to a whole pixel.
      EXPECT_NEAR(middle, nameMiddle, 1) << column;
    }
    // The row holds its tallest column and no more (the cell's grid line below).
    for (int column = 0; column < grid.columnCount(); ++column) {
      const VTCellWrapper* cell = view->gridView()->cellAt(row + 1, column);
      EXPECT_LE(cell->height(), tallest + 2) << column;
    }
    // Below a name shorter than its row, the row's colour goes on.
    if (nameCell->height() > nameLine.height() + 2) {
      const QImage picture = nameCell->grab().toImage();
      // The point lies halfway between the end of the name line and the end of the cell. With a
      // line ending at 29 in a cell 90 high it is 29 + 61 / 2, so 59.
      const QPoint below(nameLine.center().x(), nameLine.bottom() + (nameCell->height() - nameLine.bottom()) / 2);
      EXPECT_EQ(picture.pixelColor(below), nameHolder->background());
    }
  }
}

TEST_F(SpacesGrids, surfacesButtonsStayDisabledWhateverIsSelected) {
  const model::Space space = addSpace(m_model, "Space");
  const model::Surface wall = addSurface(space, "Wall");
  auto view = show<SpacesSurfacesGridView>();
  VTItemSelectorButtons& buttons = *view->itemSelectorButtons();
  // The surface is selected and then deselected, so the buttons are checked in both states.
  for (bool selected : {true, false}) {
    view->gridController()->objectSelector()->setObjectSelected(wall, selected);
    test::runQueuedCalls();
    for (QPushButton* button : {buttons.addButton(), buttons.copyButton(), buttons.removeButton(),
                                buttons.purgeButton()}) {
      EXPECT_FALSE(button->isEnabled()) << selected;
    }
  }
  // The wall is no longer selected here but is still listed: this set holds what can be selected,
  // not what is.
  EXPECT_EQ(view->gridController()->selectorObjects(), std::set<model::ModelObject>{wall});
}

}  // namespace
