// The Subsurfaces grid of the Spaces tab: its categories and headers, one
// subsurface per sub-row in every column, what its cells write to the
// subsurface and to what it refers to, cells made again when an attachment
// or a subsurface changes under a row, Apply to Selected through the
// selected subsurfaces, removal of adjacent pairs, and its buttons.

#include "SpacesFixture.hpp"

#include "src/vantora_lib/AssertionLog.hpp"

#include <vantora_lib/spaces/SpacesSubsurfacesGridView.hpp>

#include <shared_gui_components/editors/ChoiceConcept.hpp>
#include <shared_gui_components/grid/HorizontalHeaderWidget.hpp>
#include <shared_gui_components/tabs/VTItemSelectorButtons.hpp>

#include <roriruveru/model/constructions/Construction.hpp>
#include <roriruveru/model/geometry/DaylightingDeviceShelf.hpp>
#include <roriruveru/model/geometry/InteriorPartitionSurface.hpp>
#include <roriruveru/model/schedules/ScheduleRuleset.hpp>
#include <roriruveru/model/geometry/ShadingControl.hpp>
#include <roriruveru/model/geometry/ShadingSurface.hpp>
#include <roriruveru/model/geometry/SubSurface.hpp>
#include <roriruveru/model/geometry/WindowPropertyFrameAndDivider.hpp>

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>

using namespace vantora;
using test::addSpace;
using test::addSurface;
using test::columnOf;
using test::headings;
using test::innerConcept;
using test::labels;

namespace {

using Names = std::vector<std::string>;
using model::SubSurface;
using FrameAndDivider = model::WindowPropertyFrameAndDivider;

// The order must match the list that categories() returns, because selectCategory passes the
// enumerator as the index: General is 0, Custom is 4. It is a plain enum, so it converts to int
// there and prints as a number in failure messages.
enum Category
{
  General,
  ShadingControls,
  Frames,
  Shelves,
  Custom
};

// Each window is the same 1 by 1 square in the plane y = 0, so two windows on one surface share
// their vertices and tests tell them apart by name alone. The returned object refers to the one in
// the model, which lets a test see its handle become null after the grid removes it.
SubSurface addWindow(const model::Surface& surface, const std::string& name) {
  // Upright, so its shape makes it a FixedWindow.
  SubSurface window({{0, 0, 1}, {0, 0, 0}, {1, 0, 0}, {1, 0, 1}}, surface.model());
  window.setName(name);
  window.setSurface(surface);
  return window;
}

ConceptProxy proxyOf(const model::ModelObject& object) {
  return ConceptProxy(object);
}

// Shows no view of its own: a test fills the model first and then assigns view. The helpers below
// dereference view, so none of them may be called before that.
class SpacesSubsurfacesGrid : public test::SpacesFixture
{
 protected:
  // The queued calls are run so that the grid has finished its change of columns before the test
  // goes on. Column numbers belong to one category, so look them up with columnOf again after each
  // switch.
  void selectCategory(int index) {
    view->gridController()->onCategorySelected(index);
    test::runQueuedCalls();
  }

  VTGridController& grid() { return *view->gridController(); }

  // The row is the position of the space among the grid's model objects. A space that isn't there
  // gives the number of rows, one past the last, without any failure being reported here.
  int rowOf(const model::Space& space) {
    const auto rows = grid().modelObjects();
    return static_cast<int>(std::find(rows.begin(), rows.end(), model::ModelObject(space)) - rows.begin());
  }

  // Returns one name per sub-row, an empty string standing for a blank cell. Even a space without
  // subsurfaces has its blank sub-row, so an empty list means that the cell was not found. EXPECT
  // is used because gtest's ASSERT macros can't stand in a function that returns a value.
  Names cell(const model::Space& space, const std::string& label) {
    const Names names = test::cellNames(*view, space, label);
    EXPECT_FALSE(names.empty()) << label;
    return names;
  }

  // The user clicks the sub-row of a column's cell, then that column's button.
  void applyFrom(const model::Space& space, const std::string& label, int subrow) {
    const int row = rowOf(space);
    const int column = columnOf(grid(), label);
    // The two row arguments differ by one because the header takes the first grid row: model row 0
    // is passed as 0 and 1, and the header itself as -1 and 0. Gaining and then losing focus on
    // the cell comes before the header call, which carries no sub-row, so the source has to be
    // known from the cell calls.
    grid().onInFocus(true, true, row, row + 1, column, subrow);
    grid().onInFocus(false, false, row, row + 1, column, subrow);
    grid().onInFocus(true, true, -1, 0, column, std::nullopt);
  }

  // Empty until a test assigns it. As a member of this class it is destroyed before the base
  // fixture's members, so the view goes while the model is still there.
  std::unique_ptr<SpacesSubsurfacesGridView> view;
};

TEST_F(SpacesSubsurfacesGrid, categoriesListTheirColumnsWithTheirHeaderButtons) {
  view = show<SpacesSubsurfacesGridView>();
  EXPECT_EQ(grid().categories(),
            (std::vector<QString>{"General", "Shading Controls", "Frame and Divider", "Daylighting Shelves", "Custom"}));
  struct Case
  {
    Category category;
    // Each entry is a label, a colon and three places for header buttons, with a dash where one is
    // absent. The middle place is Apply to Selected: "Multiplier:caf" has it, "Shading Type:c-f"
    // does not.
    Names headings;
  };
  const std::vector<Case> cases = {
    {General,
     {"Space Name:---", "All:---", "Subsurface Name:c-f", "Parent Surface Name:c-f", "Subsurface Type:caf",
      "Multiplier:caf", "Construction:caf", "Outside Boundary Condition Object:c-f"}},
    {ShadingControls,
     {"Space Name:---", "All:---", "Subsurface Name:c-f", "Parent Surface Name:c-f", "Shading Control:caf",
      "Shading Type:c-f", "Shading Control Type:c-f", "Schedule Name:c-f"}},
    {Shelves,
     {"Space Name:---", "All:---", "Subsurface Name:c-f", "Parent Surface Name:c-f", "Daylighting Shelf Name:caf",
      "Inside Shelf Name:caf", "Outside Shelf Name:caf", "View Factor to Outside Shelf:caf"}},
    {Custom, {"Space Name:---", "All:---"}},
  };
  for (const Case& c : cases) {
    selectCategory(c.category);
    EXPECT_EQ(headings(grid()), c.headings) << c.category;
  }

  // Frame and Divider: 28 labels after the two fixed ones, all but the drop
  // zone without Apply to Selected.
  selectCategory(Frames);
  const Names frameHeadings = headings(grid());
  // 2 fixed columns and 28 labels make 30. This is an ASSERT because the lines below index up to
  // 29 and would read past the end of a shorter list.
  ASSERT_EQ(frameHeadings.size(), 30U);
  EXPECT_EQ(frameHeadings[4], "Frame and Divider:caf");
  EXPECT_EQ(frameHeadings[9], "Frame - Edge Glass Conductance to Center - Of - Glass Conductance:c-f");
  EXPECT_EQ(frameHeadings[13], "Divider Type:c-f");
  EXPECT_EQ(frameHeadings[15], "Number of Horizontal Dividers:c-f");
  EXPECT_EQ(frameHeadings[29], "Inside Reveal Solar Absorptance:c-f");
  // Starts after the drop zone at 4, the one column here with Apply to Selected. The last four
  // characters are the colon and the button places; a heading shorter than that would make substr
  // throw.
  for (std::size_t column = 5; column < frameHeadings.size(); ++column) {
    EXPECT_EQ(frameHeadings[column].substr(frameHeadings[column].size() - 4), ":c-f") << frameHeadings[column];
  }
  // Column 0 is left out because Space Name shows one cell per space and no list of subsurfaces.
  // The Frame and Divider columns are still selected, so it is their sources that are checked:
  // each adds the blank last sub-row itself and has no trailing concept to fill it.
  for (int column = 1; column < grid().columnCount(); ++column) {
    const auto adapter = grid().baseConcept(column).dynamicCast<DataSourceAdapter>();
    ASSERT_TRUE(adapter) << column;
    EXPECT_TRUE(adapter->source().appendBlankRow()) << column;
    EXPECT_FALSE(adapter->source().trailingConcept()) << column;
  }
}

// A building's subsurfaces as the grid shows them: surfaces in the model's
// order, each surface's subsurfaces in order; what a subsurface refers to
// in the same sub-row, a blank cell where it refers to nothing.
class SubsurfaceRows : public SpacesSubsurfacesGrid
{
 protected:
  // The view is made last, so the grid finds all names and attachments in place when it first
  // reads the model. At the start First has both the control and the frame, Third has the shelf,
  // and Second has nothing attached.
  void SetUp() override {
    SpacesSubsurfacesGrid::SetUp();
    control.setName("Blinds");
    frame.setName("Frame");
    shelf.setName("Shelf");
    ASSERT_TRUE(control.addSubSurface(first));
    ASSERT_TRUE(first.setWindowPropertyFrameAndDivider(frame));
    // Bare gets a surface but no subsurface, so its single blank sub-row comes from the lack of
    // subsurfaces and not from the lack of surfaces.
    addSurface(bare, "Plain Wall");
    view = show<SpacesSubsurfacesGridView>();
  }

  // These members are initialized in the order they are declared, and each uses earlier ones: a
  // surface needs its space, a window its surface, the shelf its window. Moving one above what it
  // uses would read an object that isn't constructed yet.
  model::Space space = addSpace(m_model, "Office");
  model::Space bare = addSpace(m_model, "Bare");
  model::Surface north = addSurface(space, "North");
  model::Surface south = addSurface(space, "South");
  SubSurface first = addWindow(north, "First");
  SubSurface second = addWindow(north, "Second");
  SubSurface third = addWindow(south, "Third");
  model::ShadingControl control{m_model};
  FrameAndDivider frame{m_model};
  model::DaylightingDeviceShelf shelf{third};
};

// The name listed for a cell is that of the object the cell edits, not the value it shows. So
// Multiplier lists "First", the subsurface, while Frame Width lists "Frame", the attachment. Three
// windows and the blank sub-row give four entries in each column, which keeps a subsurface at the
// same index across them.
TEST_F(SubsurfaceRows, eachSubRowShowsOneSubsurfaceInEveryColumn) {
  struct Case
  {
    Category category;
    const char* label;
    Names office;
  };
  const std::vector<Case> cases = {
    {General, "All", {"First", "Second", "Third", ""}},
    {General, "Subsurface Name", {"First", "Second", "Third", ""}},
    {General, "Parent Surface Name", {"North", "North", "South", ""}},
    {General, "Multiplier", {"First", "Second", "Third", ""}},
    {ShadingControls, "Shading Control", {"First", "Second", "Third", ""}},
    {ShadingControls, "Shading Type", {"Blinds", "", "", ""}},
    {ShadingControls, "Schedule Name", {"Blinds", "", "", ""}},
    {Frames, "Frame and Divider", {"First", "Second", "Third", ""}},
    {Frames, "Frame Width", {"Frame", "", "", ""}},
    {Frames, "Divider Type", {"Frame", "", "", ""}},
    {Frames, "Number of Vertical Dividers", {"Frame", "", "", ""}},
    {Frames, "Inside Reveal Solar Absorptance", {"Frame", "", "", ""}},
    {Shelves, "Daylighting Shelf Name", {"", "", "Shelf", ""}},
    {Shelves, "View Factor to Outside Shelf", {"", "", "Shelf", ""}},
  };
  for (const Case& c : cases) {
    selectCategory(c.category);
    EXPECT_EQ(cell(space, c.label), c.office) << c.label;
    // A space without subsurfaces: just the blank sub-row, which edits nothing.
    EXPECT_EQ(cell(bare, c.label), Names{""}) << c.label;
  }
  // Space Name has a single entry however many subsurfaces the space holds; it is read here with
  // the shelf columns still selected.
  EXPECT_EQ(cell(space, "Space Name"), Names{"Office"});
}

// Edits go straight to the concepts with a proxy of the subsurface, without any widget. No
// category is selected first: the view opens on General, where all the columns used here are
// found.
TEST_F(SubsurfaceRows, subsurfaceCellsWriteTheSubsurfaceAndRefuseWhatDoesNotFit) {
  model::Construction construction(m_model);
  const ConceptProxy proxy = proxyOf(first);

  // choiceConcept binds the combo box to one subsurface, which is why set and reset below take no
  // proxy, unlike those of the value and drop zone columns.
  const auto type = innerConcept<ComboBoxConcept>(grid(), columnOf(grid(), "Subsurface Type"))->choiceConcept(proxy);
  EXPECT_EQ(type->choices(), SubSurface::validSubSurfaceTypeValues());
  EXPECT_TRUE(type->isDefaulted());
  EXPECT_FALSE(type->set("Not a type"));
  EXPECT_TRUE(type->set("Door"));
  EXPECT_EQ(first.subSurfaceType(), "Door");
  EXPECT_FALSE(type->isDefaulted());
  type->reset();
  // The reset clears the stored type, and the window goes back to the one its upright shape gives.
  EXPECT_EQ(first.subSurfaceType(), "FixedWindow");

  const auto multiplier = innerConcept<ValueEditConcept<double>>(grid(), columnOf(grid(), "Multiplier"));
  ASSERT_TRUE(multiplier);
  EXPECT_TRUE(multiplier->set(proxy, 3.0));
  EXPECT_EQ(first.multiplier(), 3.0);
  EXPECT_FALSE(multiplier->isDefaulted(proxy));
  multiplier->reset(proxy);
  EXPECT_TRUE(first.isMultiplierDefaulted());

  const auto constructionZone = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Construction"));
  // A frame is a model object but no construction, so the drop is refused and the subsurface is
  // left without one.
  EXPECT_FALSE(constructionZone->set(proxy, frame));
  EXPECT_FALSE(first.construction());
  EXPECT_TRUE(constructionZone->set(proxy, construction));
  EXPECT_EQ(first.construction(), construction);
  constructionZone->reset(proxy);
  EXPECT_FALSE(first.construction());

  // The other side points back; a reset lets go of both.
  const auto adjacent = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Outside Boundary Condition Object"));
  EXPECT_FALSE(adjacent->set(proxy, construction));
  // A subsurface has the right type here but can't be adjacent to itself, so it is refused just as
  // the construction is.
  EXPECT_FALSE(adjacent->set(proxy, first));
  EXPECT_TRUE(adjacent->set(proxy, third));
  EXPECT_EQ(third.adjacentSubSurface(), first);
  adjacent->reset(proxy);
  EXPECT_FALSE(first.adjacentSubSurface());
  EXPECT_FALSE(third.adjacentSubSurface());

  // The name's reset removes the subsurface; the parent surface's, the surface.
  innerConcept<NameLineEditConcept>(grid(), columnOf(grid(), "Subsurface Name"))->reset(proxyOf(second));
  EXPECT_EQ(north.subSurfaces(), std::vector<SubSurface>{first});
  innerConcept<NameLineEditConcept>(grid(), columnOf(grid(), "Parent Surface Name"))->reset(proxyOf(south));
  // A null handle shows that the object has left the model. Third goes too although no reset named
  // it, because a surface takes its subsurfaces along.
  EXPECT_TRUE(south.handle().isNull());
  EXPECT_TRUE(third.handle().isNull());
}

// The drop zones for the control and the frame take a proxy of the subsurface, as that is what
// they write. The columns beside them take a proxy of the attachment itself, so an edit there
// reaches every subsurface that shares it.
TEST_F(SubsurfaceRows, attachmentsAreDroppedOnTheSubsurfaceAndEditedThroughIt) {
  model::Model library;
  FrameAndDivider libraryFrame(library);
  model::ShadingControl libraryControl(library);
  model::ScheduleRuleset schedule(m_model);
  // One object of each kind a shelf can refer to: the interior partition fits the inside shelf and
  // the shading surface the outside one. Each is also offered to the other column, which must
  // refuse it.
  model::InteriorPartitionSurface inside({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, m_model);
  model::ShadingSurface outside({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, m_model);

  selectCategory(ShadingControls);
  const auto controlZone = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Shading Control"));
  EXPECT_FALSE(controlZone->set(proxyOf(second), frame));
  EXPECT_FALSE(second.shadingControl());
  // Another model's control is refused as it stands; the drop zone clones a
  // library object into the model before it sets it.
  EXPECT_FALSE(controlZone->set(proxyOf(second), libraryControl));
  EXPECT_FALSE(second.shadingControl());
  // Does by hand what the drop zone does for a library object: the clone lives in this model, so
  // the concept accepts it.
  const model::ModelObject copied = libraryControl.clone(m_model);
  EXPECT_TRUE(controlZone->set(proxyOf(second), copied));
  EXPECT_EQ(second.shadingControl(), copied);
  EXPECT_TRUE(controlZone->set(proxyOf(second), control));
  // Setting the second control takes the place of the clone on Second. Control now lists both
  // windows, in the order in which they were added.
  EXPECT_EQ(control.subSurfaces(), (std::vector<SubSurface>{first, second}));
  controlZone->reset(proxyOf(first));
  // The reset detaches the control from First alone. The control stays in the model and keeps
  // Second, so a shared attachment must not be removed by resetting one cell.
  EXPECT_EQ(control.subSurfaces(), std::vector<SubSurface>{second});

  const ConceptProxy controlProxy = proxyOf(control);
  const auto shadingType = innerConcept<ComboBoxConcept>(grid(), columnOf(grid(), "Shading Type"))
                             ->choiceConcept(controlProxy);
  EXPECT_TRUE(shadingType->editable());
  // The optional choice offers the empty entry first.
  std::vector<std::string> shadingTypes = {""};
  for (const std::string& value : model::ShadingControl::shadingTypeValues()) {
    shadingTypes.push_back(value);
  }
  EXPECT_EQ(shadingType->choices(), shadingTypes);
  EXPECT_TRUE(shadingType->set("ExteriorBlind"));
  EXPECT_EQ(control.shadingType(), "ExteriorBlind");
  EXPECT_FALSE(shadingType->set("Curtain"));
  const auto controlType = innerConcept<ComboBoxConcept>(grid(), columnOf(grid(), "Shading Control Type"))
                             ->choiceConcept(controlProxy);
  EXPECT_TRUE(controlType->isDefaulted());
  // Any valid value would do; taking the last one of the SDK's own list avoids writing a name here
  // that the list might not hold.
  const std::string other = model::ShadingControl::shadingControlTypeValues().back();
  EXPECT_TRUE(controlType->set(other));
  EXPECT_EQ(control.shadingControlType(), other);
  controlType->reset();
  EXPECT_TRUE(control.isShadingControlTypeDefaulted());
  const auto scheduleZone = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Schedule Name"));
  EXPECT_FALSE(scheduleZone->set(controlProxy, frame));
  EXPECT_TRUE(scheduleZone->set(controlProxy, schedule));
  EXPECT_EQ(control.schedule(), schedule);
  scheduleZone->reset(controlProxy);
  EXPECT_FALSE(control.schedule());

  selectCategory(Frames);
  const auto frameZone = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Frame and Divider"));
  EXPECT_FALSE(frameZone->set(proxyOf(third), control));
  // The type is right but the frame belongs to the library model, so it is refused like a foreign
  // shading control.
  EXPECT_FALSE(frameZone->set(proxyOf(third), libraryFrame));
  EXPECT_FALSE(third.windowPropertyFrameAndDivider());
  EXPECT_TRUE(frameZone->set(proxyOf(third), frame));
  EXPECT_EQ(third.windowPropertyFrameAndDivider(), frame);
  const auto dividerType = innerConcept<ComboBoxConcept>(grid(), columnOf(grid(), "Divider Type"))
                             ->choiceConcept(proxyOf(frame));
  EXPECT_EQ(dividerType->choices(), FrameAndDivider::dividerTypeValues());
  EXPECT_TRUE(dividerType->set("Suspended"));
  EXPECT_EQ(frame.dividerType(), "Suspended");
  frameZone->reset(proxyOf(third));
  EXPECT_FALSE(third.windowPropertyFrameAndDivider());
  // Frame was shared by First and Third; letting go of it on Third leaves First as it was.
  EXPECT_EQ(first.windowPropertyFrameAndDivider(), frame);

  selectCategory(Shelves);
  const ConceptProxy shelfProxy = proxyOf(shelf);
  const auto insideZone = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Inside Shelf Name"));
  EXPECT_FALSE(insideZone->set(shelfProxy, outside));
  EXPECT_TRUE(insideZone->set(shelfProxy, inside));
  EXPECT_EQ(shelf.insideShelf(), inside);
  const auto outsideZone = innerConcept<DropZoneConcept>(grid(), columnOf(grid(), "Outside Shelf Name"));
  EXPECT_FALSE(outsideZone->set(shelfProxy, inside));
  EXPECT_TRUE(outsideZone->set(shelfProxy, outside));
  EXPECT_EQ(shelf.outsideShelf(), outside);
  const auto viewFactor =
    innerConcept<OptionalValueEditConcept<double>>(grid(), columnOf(grid(), "View Factor to Outside Shelf"));
  ASSERT_TRUE(viewFactor);
  // The field has no default, so an unset one reads as an empty optional and not as a number. A
  // view factor is a fraction, so 1.5 is refused and 0.25 is stored.
  EXPECT_FALSE(viewFactor->get(shelfProxy));
  EXPECT_FALSE(viewFactor->set(shelfProxy, 1.5));
  EXPECT_TRUE(viewFactor->set(shelfProxy, 0.25));
  EXPECT_EQ(viewFactor->get(shelfProxy), 0.25);
  EXPECT_TRUE(
    innerConcept<NameLineEditConcept>(grid(), columnOf(grid(), "Daylighting Shelf Name"))->set(shelfProxy, "Light Shelf"));
  EXPECT_EQ(shelf.nameString(), "Light Shelf");
}

// Each of the 24 value columns reads and writes the field it is labelled
// after, and no other.
TEST_F(SubsurfaceRows, everyFrameValueColumnBindsItsOwnField) {
  selectCategory(Frames);
  const ConceptProxy proxy = proxyOf(frame);
  // Columns are picked by the type of their concept, double or int, not by label. Of the 30
  // columns, 0 to 4 and Divider Type at 13 hold no such value, which leaves 24.
  std::vector<int> valueColumns;
  for (int column = 0; column < grid().columnCount(); ++column) {
    const auto concept_ = innerConcept<BaseConcept>(grid(), column);
    if (concept_.dynamicCast<ValueEditConcept<double>>() || concept_.dynamicCast<ValueEditConcept<int>>()) {
      valueColumns.push_back(column);
    }
  }
  ASSERT_EQ(valueColumns.size(), 24U);

  // One SDK read per label: a column changing another field shows at once.
  const std::vector<std::pair<std::string, std::function<bool()>>> defaulted = {
    {"Frame Width", [&] { return frame.isFrameWidthDefaulted(); }},
    {"Frame Outside Projection", [&] { return frame.isFrameOutsideProjectionDefaulted(); }},
    {"Frame Inside Projection", [&] { return frame.isFrameInsideProjectionDefaulted(); }},
    {"Frame Conductance", [&] { return frame.isFrameConductanceDefaulted(); }},
    {"Frame - Edge Glass Conductance to Center - Of - Glass Conductance",
     [&] { return frame.isRatioOfFrameEdgeGlassConductanceToCenterOfGlassConductanceDefaulted(); }},
    {"Frame Solar Absorptance", [&] { return frame.isFrameSolarAbsorptanceDefaulted(); }},
    {"Frame Visible Absorptance", [&] { return frame.isFrameVisibleAbsorptanceDefaulted(); }},
    {"Frame Thermal Hemispherical Emissivity", [&] { return frame.isFrameThermalHemisphericalEmissivityDefaulted(); }},
    {"Divider Width", [&] { return frame.isDividerWidthDefaulted(); }},
    {"Number of Horizontal Dividers", [&] { return frame.isNumberOfHorizontalDividersDefaulted(); }},
    {"Number of Vertical Dividers", [&] { return frame.isNumberOfVerticalDividersDefaulted(); }},
    {"Divider Outside Projection", [&] { return frame.isDividerOutsideProjectionDefaulted(); }},
    {"Divider Inside Projection", [&] { return frame.isDividerInsideProjectionDefaulted(); }},
    {"Divider Conductance", [&] { return frame.isDividerConductanceDefaulted(); }},
    {"Ratio of Divider - Edge Glass Conductance to Center - Of - Glass Conductance",
     [&] { return frame.isRatioOfDividerEdgeGlassConductanceToCenterOfGlassConductanceDefaulted(); }},
    {"Divider Solar Absorptance", [&] { return frame.isDividerSolarAbsorptanceDefaulted(); }},
    {"Divider Visible Absorptance", [&] { return frame.isDividerVisibleAbsorptanceDefaulted(); }},
    {"Divider Thermal Hemispherical Emissivity", [&] { return frame.isDividerThermalHemisphericalEmissivityDefaulted(); }},
    {"Outside Reveal Depth", [&] { return frame.isOutsideRevealDepthDefaulted(); }},
    {"Outside Reveal Solar Absorptance", [&] { return frame.isOutsideRevealSolarAbsorptanceDefaulted(); }},
    {"Inside Sill Depth", [&] { return frame.isInsideSillDepthDefaulted(); }},
    {"Inside Sill Solar Absorptance", [&] { return frame.isInsideSillSolarAbsorptanceDefaulted(); }},
    {"Inside Reveal Depth", [&] { return frame.isInsideRevealDepthDefaulted(); }},
    {"Inside Reveal Solar Absorptance", [&] { return frame.isInsideRevealSolarAbsorptanceDefaulted(); }},
  };
  // Ties the table to the grid: a value column added without a row here breaks the count instead
  // of going untested.
  ASSERT_EQ(defaulted.size(), valueColumns.size());
  // Lists the labels of all fields that are not at their default. After one column is set, the
  // result must be that label alone; a column bound to the wrong field would put another name
  // here.
  const auto changed = [&defaulted]() {
    Names names;
    for (const auto& [label, isDefaulted] : defaulted) {
      if (!isDefaulted()) {
        names.push_back(label);
      }
    }
    return names;
  };
  for (const auto& [label, isDefaulted] : defaulted) {
    const int column = columnOf(grid(), label);
    ASSERT_GE(column, 0) << label;
    // innerConcept gives null when the column holds another type, so the int columns are handled
    // here and the others must prove to be double columns in the else branch.
    if (const auto integer = innerConcept<ValueEditConcept<int>>(grid(), column)) {
      EXPECT_TRUE(integer->set(proxy, 2)) << label;
      EXPECT_EQ(integer->get(proxy), 2) << label;
      EXPECT_FALSE(integer->isDefaulted(proxy)) << label;
      EXPECT_EQ(changed(), Names{label});
      integer->reset(proxy);
    } else {
      const auto real = innerConcept<ValueEditConcept<double>>(grid(), column);
      ASSERT_TRUE(real) << label;
      // One value serves all the double columns, so it has to be valid in each of them; the
      // absorptances, for one, can't exceed 1.
      EXPECT_TRUE(real->set(proxy, 0.25)) << label;
      EXPECT_EQ(real->get(proxy), 0.25) << label;
      EXPECT_FALSE(real->isDefaulted(proxy)) << label;
      EXPECT_EQ(changed(), Names{label});
      real->reset(proxy);
    }
    // Each pass must leave its field at the default again, or changed() would list two labels in
    // the next one.
    EXPECT_TRUE(isDefaulted()) << label;
  }
}

// An attachment dropped or reset, or a subsurface or shelf added under a
// row, shows in that row's cells at once, without another category.
TEST_F(SubsurfaceRows, cellsThatReadAChangedAttachmentAreMadeAgain) {
  struct Case
  {
    const char* name;
    Category category;
    const char* label;
    // Kept as a function because it must run after the category is selected: drop and reset look
    // their column up by label among the columns then on show.
    std::function<void()> change;
    Names office;
  };
  // The returned function runs after this one has ended, so it holds its own copies of the label
  // pointer and the two objects. Capturing the parameters by reference would leave it with
  // dangling ones.
  const auto drop = [this](const char* label, const model::ModelObject& target, const model::ModelObject& dropped) {
    return [this, label, target, dropped]() {
      EXPECT_TRUE(innerConcept<DropZoneConcept>(grid(), columnOf(grid(), label))->set(proxyOf(target), dropped));
    };
  };
  const auto reset = [this](const char* label, const model::ModelObject& target) {
    return [this, label, target]() {
      innerConcept<DropZoneConcept>(grid(), columnOf(grid(), label))->reset(proxyOf(target));
    };
  };
  // The cases run in this order on one model, and each builds on those before it. Frame starts on
  // First; the drop adds Second, giving "Frame", "Frame"; the reset on First then leaves "",
  // "Frame". The control goes the same way from First to First and Third, then to Third alone.
  // Reordering the cases changes what they should expect.
  const std::vector<Case> cases = {
    {"frame dropped", Frames, "Frame Width", drop("Frame and Divider", second, frame), {"Frame", "Frame", "", ""}},
    {"frame reset", Frames, "Divider Type", reset("Frame and Divider", first), {"", "Frame", "", ""}},
    {"control dropped", ShadingControls, "Shading Type", drop("Shading Control", third, control),
     {"Blinds", "", "Blinds", ""}},
    {"control reset", ShadingControls, "Schedule Name", reset("Shading Control", first), {"", "", "Blinds", ""}},
    {"shelf added", Shelves, "Daylighting Shelf Name",
     [this]() { model::DaylightingDeviceShelf(second).setName("Added Shelf"); }, {"", "Added Shelf", "Shelf", ""}},
    {"subsurface added", General, "Subsurface Name", [this]() { addWindow(south, "Fourth"); },
     {"First", "Second", "Third", "Fourth", ""}},
  };
  for (const Case& c : cases) {
    selectCategory(c.category);
    c.change();
    // The grid makes the cells again in a queued call, so reading them before this would still
    // show the old ones. The category is not selected again, as that would rebuild the columns and
    // hide a missed update.
    test::runQueuedCalls();
    EXPECT_EQ(cell(space, c.label), c.office) << c.name;
    EXPECT_EQ(cell(bare, c.label), Names{""}) << c.name;
  }
}

// The selection lists subsurfaces; the shelf columns write the shelf of each
// selected subsurface that has one and skip the others.
TEST_F(SubsurfaceRows, applyToSelectedOnShelfColumnsWritesTheSelectedSubsurfacesShelves) {
  model::DaylightingDeviceShelf secondShelf(second);
  ASSERT_TRUE(shelf.setViewFactortoOutsideShelf(0.4));
  test::runQueuedCalls();
  selectCategory(Shelves);
  // First is selected on purpose though it has no shelf, to show that Apply to Selected passes
  // over it.
  for (const SubSurface& selected : {first, second, third}) {
    grid().objectSelector()->setObjectSelected(selected, true);
  }
  test::runQueuedCalls();
  // Fixes the sub-rows used below: index 1 is Second's shelf, index 2 is Third's. Applying from 2
  // therefore copies the 0.4 of Third's shelf to Second's.
  ASSERT_EQ(cell(space, "View Factor to Outside Shelf"), (Names{"", secondShelf.nameString(), "Shelf", ""}));
  EXPECT_NO_THROW(applyFrom(space, "View Factor to Outside Shelf", 2));
  EXPECT_EQ(secondShelf.viewFactortoOutsideShelf(), 0.4);
  // Skipping means that no shelf is made for a subsurface that lacks one.
  EXPECT_FALSE(first.daylightingDeviceShelf());

  model::InteriorPartitionSurface inside({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}}, m_model);
  ASSERT_TRUE(secondShelf.setInsideShelf(inside));
  // This time the source is sub-row 1, so the copy goes the other way, from Second's shelf to
  // Third's.
  EXPECT_NO_THROW(applyFrom(space, "Inside Shelf Name", 1));
  EXPECT_EQ(shelf.insideShelf(), inside);

  // Through the shading control of the selected subsurfaces likewise.
  selectCategory(ShadingControls);
  model::ShadingControl other(m_model);
  ASSERT_TRUE(other.addSubSurface(third));
  ASSERT_TRUE(control.setShadingType("ExteriorScreen"));
  // Selected again after the change of category, so this part does not depend on the earlier
  // selection outliving it.
  for (const SubSurface& selected : {first, second, third}) {
    grid().objectSelector()->setObjectSelected(selected, true);
  }
  test::runQueuedCalls();
  // First's control in sub-row 0 is the source and Third's is the target; Second has none.
  // applyFrom calls the controller directly, so this works although the heading of Shading Type
  // lists no Apply to Selected button.
  EXPECT_NO_THROW(applyFrom(space, "Shading Type", 0));
  EXPECT_EQ(other.shadingType(), "ExteriorScreen");
}

TEST_F(SubsurfaceRows, removeTakesTheAdjacentSubsurfaceAlongAndSkipsWhatIsGone) {
  model::Space next = addSpace(m_model, "Next");
  const model::Surface wall = addSurface(next, "Next Wall");
  SubSurface otherSide = addWindow(wall, "Other Side");
  SubSurface lone = addWindow(wall, "Lone");
  ASSERT_TRUE(first.setAdjacentSubSurface(otherSide));
  test::runQueuedCalls();

  VTItemSelectorButtons& buttons = *view->itemSelectorButtons();
  // The order is add, copy, remove, purge. In this test remove is the one that changes, being
  // enabled while something is selected.
  const auto states = [&buttons]() {
    return std::vector<bool>{buttons.addButton()->isEnabled(), buttons.copyButton()->isEnabled(),
                             buttons.removeButton()->isEnabled(), buttons.purgeButton()->isEnabled()};
  };
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));

  // Both sides of the pair selected: each goes once, nothing is removed twice.
  for (const SubSurface& selected : {first, otherSide, third}) {
    grid().objectSelector()->setObjectSelected(selected, true);
  }
  test::runQueuedCalls();
  EXPECT_EQ(states(), (std::vector<bool>{false, false, true, false}));
  // Created before the click so that it records assertions raised during the removal. First and
  // Other Side are both selected and each also brings in the other, so a second attempt on an
  // object already gone would show up here.
  const test::AssertionLog log;
  buttons.removeButton()->click();
  test::runQueuedCalls();
  EXPECT_TRUE(first.handle().isNull());
  EXPECT_TRUE(otherSide.handle().isNull());
  EXPECT_TRUE(third.handle().isNull());
  // Lone was neither selected nor adjacent to a selected window, so it stays and serves for the
  // next step.
  EXPECT_FALSE(lone.handle().isNull());
  EXPECT_EQ(log.expressions(), Names{});
  EXPECT_EQ(states(), (std::vector<bool>{false, false, false, false}));

  // One side selected: the other side goes with it.
  ASSERT_TRUE(second.setAdjacentSubSurface(lone));
  test::runQueuedCalls();
  grid().objectSelector()->setObjectSelected(second, true);
  test::runQueuedCalls();
  buttons.removeButton()->click();
  // Checked without running queued calls first: the removal itself is done by the time click
  // returns.
  EXPECT_TRUE(second.handle().isNull());
  EXPECT_TRUE(lone.handle().isNull());
}

TEST_F(SpacesSubsurfacesGrid, customLabelsOfTheOtherGridsAreDroppedAndOnlyUnknownOnesReported) {
  // Seven labels are stored before the view is made. Two belong to this grid and are kept; of the
  // five that are dropped, the log below must hold just one failed assertion.
  customList().setValue("customFields", QStringList{"Shading Surface Name", "Multiplier", "Load Name", "Window Name",
                                                    "Construction with Shading Name", "Shading Device Material Name",
                                                    "Frame Solar Absorptance"});
  view = show<SpacesSubsurfacesGridView>();
  const test::AssertionLog log;
  selectCategory(Custom);
  EXPECT_EQ(labels(grid()), (Names{"Space Name", "All", "Multiplier", "Frame Solar Absorptance"}));
  EXPECT_EQ(log.expressions(), Names{"false"});
}

TEST_F(SpacesSubsurfacesGrid, theSubSurfaceTypeFilterHidesOnlyTheOtherSubRows) {
  const model::Space space = addSpace(m_model, "Office");
  const model::Surface wall = addSurface(space, "Wall");
  addWindow(wall, "Window");
  SubSurface door = addWindow(wall, "Door");
  // Set explicitly because the upright shape alone would make this a FixedWindow, like the other
  // one, whatever its name.
  door.setSubSurfaceType("Door");
  view = show<SpacesSubsurfacesGridView>();
  // Door comes before Window although Window was added first, so this list tells which subsurfaces
  // are shown and not their sub-row order.
  EXPECT_EQ(test::shownNames(*view), (Names{"Door", "Window"}));
  view->subSurfaceTypeFilter()->setCurrentText("Door");
  test::runQueuedCalls();
  EXPECT_EQ(test::shownNames(*view), Names{"Door"});
  // Index 0 is the entry that lets all types through, so the hidden sub-row must come back.
  view->subSurfaceTypeFilter()->setCurrentIndex(0);
  test::runQueuedCalls();
  EXPECT_EQ(test::shownNames(*view), (Names{"Door", "Window"}));
}

}  // namespace
