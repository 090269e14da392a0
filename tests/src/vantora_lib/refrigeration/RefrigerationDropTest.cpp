// Drops on the refrigeration editor as a modeller makes them, from the
// component library, the model, the online library and other applications,
// on each drop target of a zoomed-in system and on the grid's: what the model
// holds afterwards, and that the diagram shows exactly that.

#include "RefrigerationEditorFixture.hpp"

#include <shared_gui_components/items/VTItemId.hpp>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace vantora;
using namespace vantora::test;

namespace {

// The values index the `sources` table in the printer below, so the order here and there must
// agree. A new source also needs its own branch in dragText().
enum class Source
{
  Library,
  Model,
  Online,
  Foreign
};

// As with Source, the order must match the `targets` table in the printer, and targetItem() needs
// a branch for each value.
enum class Target
{
  Condenser,
  Compressor,
  SubCooler,
  SHX,
  Cases,
  Secondary,
  Grid
};

const char* const unchanged = "";

// One row of the table at the end. The action comes last because it has a default, so a row names
// it only when it is not a copy.
struct DropCase
{
  Source source;
  Target target;
  // Looked up by name in the library for Library and Online rows and in the model for Model rows.
  // A Foreign row uses it only in the printed name.
  const char* object;
  // The topology of "Current" afterwards; empty for no change at all.
  const char* expected;
  // The rows that pass Qt::MoveAction expect no change, even though the same kind of object on the
  // same target may be taken as a copy.
  Qt::DropAction action = Qt::CopyAction;
};

// GoogleTest prints the parameter of a failing case through this operator. A library row with "Air
// Condenser", the condenser and a move reads "library Air Condenser on condenser (move)".
std::ostream& operator<<(std::ostream& out, const DropCase& c) {
  static const char* const sources[] = {"library", "model", "online", "foreign"};
  static const char* const targets[] = {"condenser", "compressor", "subCooler", "shx", "cases", "secondary", "grid"};
  return out << sources[static_cast<int>(c.source)] << " " << c.object << " on " << targets[static_cast<int>(c.target)]
             << (c.action == Qt::CopyAction ? "" : " (move)");
}

// The fixture already brings testing::Test, so the parameter comes in through WithParamInterface;
// TestWithParam would bring that base a second time.
class RefrigerationDropTest
  : public RefrigerationEditorFixture
  , public testing::WithParamInterface<DropCase>
{
 protected:
  // All targets but the grid's are parts of the diagram, so the test must have zoomed in before it
  // asks for them.
  const QGraphicsItem* targetItem(Target target) const {
    RefrigerationSystemView* view = diagram();
    switch (target) {
      case Target::Condenser:
        return view->refrigerationCondenserView;
      case Target::Compressor:
        return view->refrigerationCompressorView->dropZone;
      case Target::SubCooler:
        return view->refrigerationSubCoolerView;
      case Target::SHX:
        return view->refrigerationSHXView;
      case Target::Cases:
        return view->refrigerationCasesView->refrigerationCasesDropZoneView;
      case Target::Secondary:
        return view->refrigerationSecondaryView->dropZone;
      case Target::Grid:
        // The first cell of the grid holds the drop zone for new systems; the thumbnails start in
        // the cell after it.
        return controller->gridLayoutItem()->viewAt({0, 0});
    }
    // Reached only for a value outside the enumeration; the test then stops at its null check.
    return nullptr;
  }

  QString dragText(const DropCase& c) const {
    switch (c.source) {
      case Source::Library:
        return idOf(named(library, c.object)).toDragText();
      case Source::Model:
        return idOf(named(model, c.object)).toDragText();
      case Source::Online:
        // The handle is that of an object the library does hold, and the source id is the online
        // one. An unchanged model therefore cannot be put down to a handle that names nothing.
        return VTItemId(toQString(named(library, c.object).handle()), qmxSourceId, false, QString()).toDragText();
      case Source::Foreign:
        // Plain text that was not made by toDragText(), as another application would offer it.
        return QStringLiteral("Refrigeration notes from a text editor");
    }
    return {};
  }
};

TEST_P(RefrigerationDropTest, ChangesTheModelAndTheDiagramShowsIt) {
  const DropCase c = GetParam();
  // Taken before the zoom and the drop, because the rows marked unchanged are compared with this
  // text and not with one written in the table.
  const std::string before = topology(*current);
  const std::size_t objectsBefore = model.numObjects();
  // The editor starts on the grid, so only the diagram's targets need a zoom.
  if (c.target != Target::Grid) {
    zoomInOn("Current");
  }
  const QGraphicsItem* target = targetItem(c.target);
  // Stops the case here, since drop() reads the item's geometry.
  ASSERT_NE(target, nullptr);

  drop(target, dragText(c), c.action);
  // The views are rebuilt by queued calls, so the diagram and the grid can be compared with the
  // model only after these have run.
  runQueuedCalls();

  const std::string expected = *c.expected == '\0' ? before : std::string(c.expected);
  // The model starts with two systems, Current and Spare. A library system dropped as a secondary
  // is copied in, giving loads:1 systems:3, while Spare dropped there is linked as it is, giving
  // loads:1 systems:2.
  EXPECT_EQ(topology(*current), expected);
  if (*c.expected == '\0') {
    // The topology counts only systems and what is attached to Current. A copy that was made and
    // then refused would not show in it, but it would raise the object count.
    EXPECT_EQ(model.numObjects(), objectsBefore) << "the drop left objects behind";
  }
  if (c.target == Target::Grid) {
    // There is no diagram of Current to read on the grid, so the thumbnails are counted instead.
    // After "Air System" is dropped there must be three, for Current, Spare and the new one.
    EXPECT_EQ(thumbnails().size(), model.getConcreteModelObjects<model::RefrigerationSystem>().size());
  } else {
    EXPECT_EQ(shownTopology(), topology(*current));
  }
}

// clang-format off
const DropCase dropCases[] = {
  {Source::Library, Target::Condenser, "Air Condenser",
   "condenser:VT_Refrigeration_Condenser_AirCooled compressors:0 cases:0 walkins:0 mech:0 shx:0 loads:0 systems:2"},
  {Source::Library, Target::Condenser, "Cascade Condenser",
   "condenser:VT_Refrigeration_Condenser_Cascade compressors:0 cases:0 walkins:0 mech:0 shx:0 loads:0 systems:2"},
  {Source::Library, Target::Condenser, "Evaporative Condenser",
   "condenser:VT_Refrigeration_Condenser_EvaporativeCooled compressors:0 cases:0 walkins:0 mech:0 shx:0 loads:0 systems:2"},
  {Source::Library, Target::Condenser, "Water Condenser",
   "condenser:VT_Refrigeration_Condenser_WaterCooled compressors:0 cases:0 walkins:0 mech:0 shx:0 loads:0 systems:2"},
  {Source::Library, Target::Condenser, "Compressor", unchanged},
  {Source::Library, Target::Condenser, "Air Condenser", unchanged, Qt::MoveAction},
  {Source::Library, Target::Compressor, "Compressor", "condenser:none compressors:1 cases:0 walkins:0 mech:0 shx:0 loads:0 systems:2"},
  {Source::Library, Target::Compressor, "Case", unchanged},
  {Source::Library, Target::SubCooler, "Mechanical Sub Cooler",
   "condenser:none compressors:0 cases:0 walkins:0 mech:1 shx:0 loads:0 systems:2"},
  {Source::Library, Target::SubCooler, "Liquid Suction HX", unchanged},
  {Source::Library, Target::SHX, "Liquid Suction HX",
   "condenser:none compressors:0 cases:0 walkins:0 mech:0 shx:1 loads:0 systems:2"},
  {Source::Library, Target::SHX, "Mechanical Sub Cooler", unchanged},
  {Source::Library, Target::Cases, "Case",
   "condenser:none compressors:0 cases:1 walkins:0 mech:0 shx:0 loads:0 systems:2"},
  {Source::Library, Target::Cases, "Walk-in",
   "condenser:none compressors:0 cases:0 walkins:1 mech:0 shx:0 loads:0 systems:2"},
  {Source::Library, Target::Cases, "Compressor", unchanged},
  {Source::Library, Target::Secondary, "Free Cascade System",
   "condenser:none compressors:0 cases:0 walkins:0 mech:0 shx:0 loads:1 systems:3"},
  {Source::Library, Target::Secondary, "Bare System",
   "condenser:none compressors:0 cases:0 walkins:0 mech:0 shx:0 loads:1 systems:3"},
  {Source::Library, Target::Secondary, "Air System", unchanged},
  {Source::Library, Target::Secondary, "Loaded Cascade System", unchanged},
  {Source::Library, Target::Secondary, "Cascade Condenser", unchanged},
  {Source::Library, Target::Grid, "Air System",
   "condenser:none compressors:0 cases:0 walkins:0 mech:0 shx:0 loads:0 systems:3"},
  {Source::Library, Target::Grid, "Compressor", unchanged},
  {Source::Library, Target::Grid, "Bare System", unchanged, Qt::MoveAction},
  {Source::Model, Target::Condenser, "Air Condenser", unchanged},
  {Source::Model, Target::Compressor, "Compressor", unchanged},
  {Source::Model, Target::SubCooler, "Mechanical Sub Cooler", unchanged},
  {Source::Model, Target::SHX, "Liquid Suction HX", unchanged},
  {Source::Model, Target::Cases, "Case", unchanged},
  {Source::Model, Target::Cases, "Walk-in", unchanged},
  {Source::Model, Target::Secondary, "Spare",
   "condenser:none compressors:0 cases:0 walkins:0 mech:0 shx:0 loads:1 systems:2"},
  {Source::Model, Target::Secondary, "Current", unchanged},
  {Source::Model, Target::Secondary, "Compressor", unchanged},
  {Source::Model, Target::Grid, "Spare", unchanged},
  {Source::Online, Target::Condenser, "Air Condenser", unchanged},
  {Source::Online, Target::Cases, "Case", unchanged},
  {Source::Online, Target::Secondary, "Free Cascade System", unchanged},
  {Source::Online, Target::Grid, "Air System", unchanged},
  {Source::Foreign, Target::Condenser, "text", unchanged},
  {Source::Foreign, Target::Compressor, "text", unchanged},
  {Source::Foreign, Target::Secondary, "text", unchanged},
  {Source::Foreign, Target::Grid, "text", unchanged},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(EachSourceTargetAndObject, RefrigerationDropTest, testing::ValuesIn(dropCases));

}  // namespace
