// A column's field declared once: the shapes of its getter and setter choose
// the column kind, and its extras reach every row's cell.

#include "src/shared_gui_components/BoundEditorSupport.hpp"
#include "src/shared_gui_components/GridControllerSupport.hpp"

#include <shared_gui_components/grid/VTGridController.hpp>

#include <roriruveru/model/core/Model.hpp>
#include <roriruveru/model/geometry/Space.hpp>
#include <roriruveru/model/geometry/SpaceType.hpp>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace vantora;
using model::Space;

namespace {

// A grid whose columns each test declares itself.
class DeclaringController : public VTGridController
{
 public:
  explicit DeclaringController(const model::Model& model)
    : VTGridController(false, test::freshSettingsKey("ColumnField"), IddObjectType::VT_Space, model, {}) {}

  void refreshModelObjects() override {}
  void addColumns(const QString& /*category*/, std::vector<QString>& /*fields*/) override {}
  void onItemDropped(const VTItemId& /*itemId*/) override {}

  using VTGridController::addCheckBoxColumn;
  using VTGridController::addComboBoxColumn;
  using VTGridController::addDropZoneColumn;
  using VTGridController::addQuantityEditColumn;
  using VTGridController::addValueEditColumn;

  // Borrowed pointer to the column declared last; the grid keeps the column. At least one must
  // have been declared, since back() of an empty container is undefined.
  BaseConcept* last() const { return m_baseConcepts.back().data(); }
};

class ColumnFieldTest : public ::testing::Test
{
 protected:
  ColumnFieldTest() { space.setName("Office"); }

  ConceptProxy row() const { return ConceptProxy(model::ModelObject(space)); }

  model::Model model;
  Space space{model};
  DeclaringController grid{model};
};

// The std::function types spell the shapes out. All the getters read the same field and all the
// setters write it, so a difference in the resulting column can come only from the return type.
const std::function<double(Space*)> plainX = [](Space* s) { return s->xOrigin(); };
// Holds a value on every call: the declared return type marks the column as optional, not an empty
// answer at run time.
const std::function<std::optional<double>(Space*)> optionalX = [](Space* s) {
  return std::optional<double>(s->xOrigin());
};
const std::function<bool(Space*, double)> verdictX = [](Space* s, double value) { return s->setXOrigin(value); };
const std::function<void(Space*, double)> voidX = [](Space* s, double value) { s->setXOrigin(value); };

// A dynamic_cast also accepts subclasses of Kind, so a true here does not rule out the other
// kinds; the table test therefore also counts how many match.
template <typename Kind>
bool isKind(BaseConcept* column) {
  return dynamic_cast<Kind*>(column) != nullptr;
}

// Declares one column per shape on a shared grid and checks the newest column's dynamic type. A
// plain or optional getter crossed with a bool or void setter gives four value kinds; three such
// pairs are tried for quantities.
TEST_F(ColumnFieldTest, theGetterAndSetterShapesChooseTheColumnKind) {
  using Check = bool (*)(BaseConcept*);
  // Exactly one of value and quantity is set in each row; the null one tells the loop which family
  // of kinds to count.
  struct Case
  {
    const char* name;
    std::function<void()> declare;
    Check value;
    Check quantity;
  };
  const std::vector<Case> cases = {
    {"value, verdict", [&] { grid.addValueEditColumn<double, Space>(Heading("X"), {plainX, verdictX}); },
     &isKind<ValueEditConcept<double>>, nullptr},
    {"value, void", [&] { grid.addValueEditColumn<double, Space>(Heading("X"), {plainX, voidX}); },
     &isKind<ValueEditVoidReturnConcept<double>>, nullptr},
    {"optional, verdict", [&] { grid.addValueEditColumn<double, Space>(Heading("X"), {optionalX, verdictX}); },
     &isKind<OptionalValueEditConcept<double>>, nullptr},
    {"optional, void", [&] { grid.addValueEditColumn<double, Space>(Heading("X"), {optionalX, voidX}); },
     &isKind<OptionalValueEditVoidReturnConcept<double>>, nullptr},
    {"quantity value, verdict",
     [&] { grid.addQuantityEditColumn<Space>(Heading("X"), "m", "m", "ft", false, {plainX, verdictX}); }, nullptr,
     &isKind<QuantityEditConcept<double>>},
    {"quantity optional, verdict",
     [&] { grid.addQuantityEditColumn<Space>(Heading("X"), "m", "m", "ft", false, {optionalX, verdictX}); }, nullptr,
     &isKind<OptionalQuantityEditConcept<double>>},
    {"quantity value, void",
     [&] { grid.addQuantityEditColumn<Space>(Heading("X"), "m", "m", "ft", false, {plainX, voidX}); }, nullptr,
     &isKind<QuantityEditVoidReturnConcept<double>>},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.declare();
    BaseConcept* made = grid.last();
    if (c.value != nullptr) {
      EXPECT_TRUE(c.value(made));
      // Each kind is its own: a column of one shape is none of the others.
      EXPECT_EQ(isKind<ValueEditConcept<double>>(made) + isKind<ValueEditVoidReturnConcept<double>>(made)
                  + isKind<OptionalValueEditConcept<double>>(made)
                  + isKind<OptionalValueEditVoidReturnConcept<double>>(made),
                1);
    } else {
      EXPECT_TRUE(c.quantity(made));
      EXPECT_EQ(isKind<QuantityEditConcept<double>>(made) + isKind<QuantityEditVoidReturnConcept<double>>(made)
                  + isKind<OptionalQuantityEditConcept<double>>(made),
                1);
    }
  }

  // The adapted setter returns bool, which picks the bool-return kind; the lambda in the next
  // column wraps the same setter, returns nothing and gets the plain one.
  grid.addCheckBoxColumn<Space>(Heading("Part"), "", {NullAdapter(&Space::partofTotalFloorArea),
                                                      NullAdapter(&Space::setPartofTotalFloorArea)});
  EXPECT_TRUE(isKind<CheckBoxConceptBoolReturn>(grid.last()));
  grid.addCheckBoxColumn<Space>(Heading("Part"), "", {NullAdapter(&Space::partofTotalFloorArea),
                                                      [](Space* s, bool value) { s->setPartofTotalFloorArea(value); }});
  EXPECT_TRUE(isKind<CheckBoxConcept>(grid.last()));
}

TEST_F(ColumnFieldTest, theDeclaredExtrasReachEveryRowsCell) {
  grid.addValueEditColumn<double, Space>(
    Heading("X Origin"),
    {NullAdapter(&Space::xOrigin),
     NullAdapter(&Space::setXOrigin),
     {.reset = NullAdapter(&Space::resetXOrigin), .isDefaulted = NullAdapter(&Space::isXOriginDefaulted)}});
  auto* column = dynamic_cast<FieldConcept<double>*>(grid.last());
  ASSERT_NE(column, nullptr);

  // Binds the column's getter, setter and extras to this one row, so the cell's functions below
  // take no row argument.
  FieldAccess<double> cell = column->access(row());
  ASSERT_TRUE(cell.set.has_value());
  EXPECT_TRUE((*cell.set)(3.0));
  EXPECT_EQ(cell.get(), 3.0);
  ASSERT_TRUE(cell.isDefaulted.has_value());
  EXPECT_FALSE((*cell.isDefaulted)());
  ASSERT_TRUE(cell.reset.has_value());
  (*cell.reset)();
  // Checked on the space and then through the cell: isDefaulted asks the model on each call, false
  // after the write of 3.0 and true after the reset, rather than keeping the answer from binding
  // time.
  EXPECT_TRUE(space.isXOriginDefaulted());
  EXPECT_TRUE((*cell.isDefaulted)());

  // An optional value's cells bind no reset, whatever the column declares.
  grid.addValueEditColumn<double, Space>(Heading("X Origin"),
                                         {optionalX, verdictX, {.reset = NullAdapter(&Space::resetXOrigin)}});
  FieldAccess<double> optionalCell = dynamic_cast<FieldConcept<double>*>(grid.last())->access(row());
  EXPECT_FALSE(optionalCell.reset.has_value());
  EXPECT_FALSE(optionalCell.isDefaulted.has_value());
}

TEST_F(ColumnFieldTest, aDropZoneTakesEveryShapeAndItsExtras) {
  model::SpaceType type(model);
  std::vector<std::string> calls;
  grid.addDropZoneColumn<model::SpaceType, Space>(
    Heading("Space Type"),
    {NullAdapter(&Space::spaceType),
     // A setter without a verdict: the value counts as taken.
     [&calls](Space* s, const model::SpaceType& value) {
       calls.push_back("set");
       s->setSpaceType(value);
     },
     {.reset = [&calls](Space* /*s*/) { calls.push_back("reset"); },
      .isDefaulted = [](Space* /*s*/) { return true; },
      .otherObjects = [type](Space* /*s*/) { return std::vector<model::ModelObject>{type}; }}});
  auto* zone = dynamic_cast<DropZoneConcept*>(grid.last());
  ASSERT_NE(zone, nullptr);

  // The setter returns void, yet set() answers true because the value had the right class and was
  // handed on.
  EXPECT_TRUE(zone->set(row(), type));
  EXPECT_EQ(zone->get(row()), std::optional<model::ModelObject>(type));
  // This reset only logs and leaves the space type in place; isDefaulted is likewise a constant
  // true, so these lines show that the extras are reached, not that the model changed.
  zone->reset(row());
  EXPECT_TRUE(zone->isDefaulted(row()));
  EXPECT_EQ(zone->otherObjects(row()), std::vector<model::ModelObject>{type});
  // One entry each: neither reading the value nor asking for the other objects ran the setter or
  // the reset again.
  EXPECT_EQ(calls, (std::vector<std::string>{"set", "reset"}));
  // Still no write of another class.
  EXPECT_FALSE(zone->set(row(), space));

  // A plain getter counts as one that may answer nothing.
  grid.addDropZoneColumn<model::SpaceType, Space>(
    Heading("Space Type"), {[type](Space* /*s*/) { return type; }, NullAdapter(&Space::setSpaceType)});
  // The getter returns a SpaceType, not an optional, and the zone wraps it into a filled optional
  // of the base class.
  EXPECT_EQ(dynamic_cast<DropZoneConcept*>(grid.last())->get(row()), std::optional<model::ModelObject>(type));
}

TEST_F(ColumnFieldTest, aComboBoxIsOptionalByItsGetterAndTakesEitherChoiceList) {
  const std::function<std::string(const std::string&)> text = [](const std::string& value) { return value; };
  std::vector<std::string> askedFor;

  // The choice list takes no argument, so it does not depend on the row, and nameString() returns
  // a plain string, which makes the choice required. setName() answers with an optional, hence
  // has_value() to form the verdict.
  grid.addComboBoxColumn<std::string, Space>(
    Heading("Name"), text, [] { return std::vector<std::string>{"A", "B"}; },
    {[](Space* s) { return s->nameString(); },
     [](Space* s, std::string value) { return s->setName(value).has_value(); }});
  EXPECT_TRUE((isKind<ComboBoxRequiredChoiceImpl<std::string, Space>>(grid.last())));

  // Here the list function receives the row's space and name() returns an optional, which selects
  // the optional kind. The final true makes the box editable.
  grid.addComboBoxColumn<std::string, Space>(
    Heading("Name"), text,
    [&askedFor](Space* s) {
      askedFor.push_back(s->nameString());
      return std::vector<std::string>{"A"};
    },
    {[](Space* s) { return s->name(); }, [](Space* s, std::string value) { return s->setName(value).has_value(); }},
    std::nullopt, true);
  auto* optional = dynamic_cast<ComboBoxOptionalChoiceImpl<std::string, Space>*>(grid.last());
  ASSERT_NE(optional, nullptr);
  const std::shared_ptr<ChoiceConcept> choices = optional->choiceConcept(row());
  EXPECT_TRUE(choices->editable());
  // The list gave just "A"; the optional kind puts an empty entry in front of it.
  EXPECT_EQ(choices->choices(), (std::vector<std::string>{"", "A"}));
  // One call, with this row's space: the list was asked for "Office" and not fetched twice.
  EXPECT_EQ(askedFor, std::vector<std::string>{"Office"});
}

}  // namespace
